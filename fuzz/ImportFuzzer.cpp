// Import data files: the bytes as an ASCII delimited file, its separator and quote taken from the
// first two bytes, and as a dBASE table; every record and every field of each read, as a print
// job reads them, and the first record as the field chooser reads it.
#include "FuzzProgram.h"

#include "import/ImportFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// Reads the file to its end; the end stays the end.
void ReadAll(const TImportSource& source) {
  QString message;
  auto file = TImportFile::Open(source, &message);
  FirstRecordFields(source);
  if (!file) {
    FuzzCheck(!source.IsAscii || message == TImportFile::CannotOpenText(), "a refused ASCII file says so");
    return;
  }
  const int tableFields = file->FieldCount();
  while (file->NextRecord()) {
    const int count = file->FieldCount();
    FuzzCheck(count >= 0, "a record has no negative field count");
    FuzzCheck(source.IsAscii || count == tableFields, "every record of a table has its fields");
    QString field;
    for (int n = 0; n <= count + 1; ++n) {
      file->GetField(n, field);
      FuzzCheck(field.size() <= TImportFile::MaxFieldLength || !source.IsAscii, "an ASCII field is cut");
    }
    file->Fields();
  }
  FuzzCheck(!file->NextRecord(), "the end of the data stays the end");
}

QString FirstCharacter(const uint8_t* data, size_t size, size_t at) {
  return at < size && data[at] ? QString(QChar(data[at] & 0x7F)) : QString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A zip archive is a spreadsheet whatever the kind: fuzz_Sheet reads those.
  const auto zipAt = [&](size_t at) { return size >= at + 4 && QByteArrayView(data + at, 4) == "PK\x03\x04"; };
  if (zipAt(0) || zipAt(2)) return 0;
  const size_t skip = size < 2 ? size : 2;
  TImportSource ascii;
  ascii.FileName = WriteFuzzFile("input.txt", data + skip, size - skip);
  ascii.Separator = FirstCharacter(data, size, 0);
  ascii.Quote = FirstCharacter(data, size, 1);
  ReadAll(ascii);
  TImportSource table;
  table.FileName = WriteFuzzFile("input.dbf", data, size);
  table.IsAscii = false;
  ReadAll(table);
  return 0;
}
