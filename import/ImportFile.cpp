#include "import/ImportFile.h"

#include "import/AsciiImport.h"
#include "import/DBaseFile.h"

std::unique_ptr<TImportFile> TImportFile::Open(const TImportSource& source, QString* message) {
  if (message) message->clear();
  if (!source.IsAscii) return TDBaseFile::Open(source.FileName);
  auto file = TAsciiImport::Open(source.FileName, source.Separator, source.Quote);
  if (!file && message) *message = CannotOpenText();
  return file;
}

QStringList TImportFile::Fields() {
  QStringList fields;
  const int count = FieldCount();
  for (int k = 1; k <= count; ++k) {
    QString text;
    GetField(k, text);
    fields.append(text);
  }
  return fields;
}

std::optional<QStringList> FirstRecordFields(const TImportSource& source, QString* message) {
  const auto file = TImportFile::Open(source, message);
  if (!file) return std::nullopt;
  return file->NextRecord() ? file->Fields() : QStringList();
}
