// The command line of --print: the input's lines are the arguments after --print. Whatever is
// accepted holds only counts the print options dialog would take.
#include "FuzzProgram.h"

#include "app/PrintArguments.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList args = QString::fromUtf8(InputBytes(data, size)).split('\n');
  const TParsedArguments parsed = ParsePrintArguments(args);
  if (parsed.Problem != TArgumentsProblem::None) {
    FuzzCheck(!parsed.Message.isEmpty(), "a refused command line says why");
    return 0;
  }
  const TPrintRequest& o = parsed.Arguments.Options;
  FuzzCheck(o.UntilDataEnds() || (o.Count >= 1 && o.Count <= 999), "the count is one the dialog takes");
  FuzzCheck(o.CopiesPerLabel >= 1 && o.CopiesPerLabel <= 99, "copies of each label");
  FuzzCheck(o.CopiesPerPage >= 1 && o.CopiesPerPage <= 99, "copies of each page");
  FuzzCheck(o.Skip >= 0, "no negative skip");
  FuzzCheck(parsed.Arguments.Help || parsed.Arguments.Version || !parsed.Arguments.LabelFile.isEmpty(),
            "a print names its label");
  return 0;
}
