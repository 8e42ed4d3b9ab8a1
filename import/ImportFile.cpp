#include "import/ImportFile.h"

#include "import/AsciiImport.h"
#include "import/DBaseFile.h"
#include "import/SheetImport.h"
#include "import/SqlImport.h"

#include <QFileInfo>

std::unique_ptr<TImportFile> TImportFile::Open(const TImportSource& source, QString* message) {
  if (message) message->clear();
  if (TSheetImport::IsSpreadsheet(source.FileName)) return TSheetImport::Open(source.FileName, source.Sheet, message);
  // A file of that name is a file, whatever its name looks like.
  if (const std::optional<TSqlSource> sql = TSqlSource::Parse(source.FileName);
      sql && !QFileInfo::exists(source.FileName))
    return TSqlImport::Open(*sql, source.Password, message);
  if (!source.IsAscii) return TDBaseFile::Open(source.FileName);
  return TAsciiImport::Open(source.FileName, source.Separator, source.Quote, message);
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
