// Spreadsheets: the bytes as an .ods or .xlsx file (a zip archive), every row and cell read as a
// print job reads them, and the list of sheets as the import dialog reads it.
#include "FuzzProgram.h"

#include "import/ImportFile.h"
#include "import/SheetImport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TImportSource source;
  source.FileName = WriteFuzzFile("input.xlsx", data, size);
  source.IsAscii = false;
  TSheetImport::SheetNames(source.FileName);
  QString message;
  auto file = TImportFile::Open(source, &message);
  if (!file) return 0;
  while (file->NextRecord()) {
    const int count = file->FieldCount();
    FuzzCheck(count >= 0 && count <= TSheetImport::MaxColumns, "a row has at most the columns a sheet has");
    file->Fields();
  }
  FuzzCheck(!file->NextRecord(), "the end of the data stays the end");
  return 0;
}
