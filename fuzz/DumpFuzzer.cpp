// The --dump command's reading of any record a file may hold: the JSON it writes must be valid,
// whether the record reads to its end or stops half-way, and deep files must not deepen it.
#include "FuzzProgram.h"

#include "app/Dump.h"
#include "app/JsonDumper.h"
#include "stream/GlobalStream.h"
#include "tests/support/JsonText.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TGlobalStream s(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), GHND, false);
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  QString why;
  DumpRecord(s, out, why);
  FuzzCheck(IsJsonText(out.data()), "the dump is valid JSON");
  FuzzCheck(DeepestIndent(out.data()) <= 2 * TJsonDumper::MaxIndentLevels, "dump indentation stops growing");
  return 0;
}
