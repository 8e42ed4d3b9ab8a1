// The --dump command's reading of any record a file may hold: the JSON it writes must be valid,
// whether the record reads to its end or stops half-way, and deep files must not deepen it.
#include "FuzzProgram.h"

#include "app/Dump.h"
#include "app/JsonDumper.h"
#include "stream/GlobalStream.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace {

// What the JSON text holds, parsed; a bare null (no record read) parses too.
bool IsValidJson(const QByteArray& text) {
  if (text == "null\n") return true;
  QJsonParseError error{};
  QJsonDocument::fromJson(text, &error);
  return error.error == QJsonParseError::NoError;
}

int LongestLine(const QByteArray& text) {
  int longest = 0;
  for (const QByteArray& line : text.split('\n')) longest = std::max(longest, int(line.size()));
  return longest;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TGlobalStream s(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), GHND, false);
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  QString why;
  DumpRecord(s, out, why);
  FuzzCheck(IsValidJson(out.data()), "the dump is valid JSON");
  // Indentation stops growing; the rest of a line is one name and one value from the file.
  FuzzCheck(LongestLine(out.data()) <= 2 * TJsonDumper::MaxIndentLevels + 6 * int(size) + 64,
            "dump lines do not grow with the depth");
  return 0;
}
