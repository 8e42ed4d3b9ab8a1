/*
 * Tells the two spreadsheet formats apart by a part inside the zip and gives the matching reader's
 * rows out as records. Open() builds the reader, and NextRecord() then pulls rows from its
 * ReadRow(). Row is the current record, from which GetField() answers; Ahead and PendingEmptyRows
 * keep what was read beyond it to learn whether data follows a run of empty rows. Once Fail() has
 * set Error, no further row is read.
 */
#include "import/SheetImport.h"
#include <QCoreApplication>

#include "import/OdsImport.h"
#include "import/XlsxImport.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString Message(const QString& fileName, const QString& reason) {
  return QCoreApplication::translate("Message", "Cannot read the spreadsheet %1: %2").arg(fileName, reason);
}

}  // namespace

// A stream is never opened here: opening a FIFO to look at it would take its data.
bool TSheetImport::IsSpreadsheet(const QString& fileName) {
  if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return false;
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}

std::unique_ptr<TImportFile> TSheetImport::Open(const QString& fileName, const QString& sheet, QString* message) {
  const auto fail = [&](const QString& reason) -> std::unique_ptr<TImportFile> {
    if (message) *message = Message(fileName, reason);
    return nullptr;
  };
  if (const qint64 size = QFileInfo(fileName).size(); size > MaxFileBytes)
    return fail(QCoreApplication::translate("Message", "it is %1 MB, more than the %2 MB a spreadsheet may have")
                    .arg(size / (1024 * 1024))
                    .arg(MaxFileBytes / (1024 * 1024)));
  QString reason;
  std::shared_ptr<TZipArchive> zip = TZipArchive::Open(fileName, &reason);
  if (!zip) return fail(reason);
  std::unique_ptr<TSheetImport> file;
  if (zip->Has("xl/workbook.xml"))
    file = TXlsxImport::Open(zip, sheet, reason);
  else if (zip->Has("content.xml"))
    file = TOdsImport::Open(zip, sheet, reason);
  else
    reason = "it is neither an .ods nor an .xlsx file";
  if (!file) return fail(reason);
  // Set only after the format's reader has opened, so a fault during that reader's Open() is
  // reported through reason, not Fail().
  file->FileName = fileName;
  return file;
}

std::optional<QStringList> TSheetImport::SheetNames(const QString& fileName, QString* message) {
  QString reason;
  std::shared_ptr<TZipArchive> zip = TZipArchive::Open(fileName, &reason);
  std::optional<QStringList> names;
  if (zip && zip->Has("xl/workbook.xml")) names = TXlsxImport::SheetNames(*zip, reason);
  if (zip && zip->Has("content.xml")) names = TOdsImport::SheetNames(*zip, reason);
  if (zip && !names && reason.isEmpty()) reason = "it is neither an .ods nor an .xlsx file";
  if (!names && message) *message = Message(fileName, reason);
  return names;
}

bool TSheetImport::NextRecord() {
  // Rows read earlier go out first, the empty ones before Ahead, to keep the sheet's order.
  if (PendingEmptyRows > 0) {
    --PendingEmptyRows;
    Row = QStringList();
    return true;
  }
  if (Ahead) {
    Row = std::move(Ahead);
    // A moved-from optional still holds a value; without the reset the next call would give it out
    // as a row.
    Ahead.reset();
    return true;
  }
  Row = Error.isEmpty() ? ReadRow() : std::nullopt;
  if (!Row || !Row->isEmpty()) return Row.has_value();
  // Empty rows: count them up to the next row with data; none at all ends the data.
  qint64 empty = 1;
  for (Ahead = ReadRow(); Ahead && Ahead->isEmpty(); Ahead = ReadRow()) ++empty;
  if (!Ahead) {
    Row.reset();
    return false;
  }
  // Row is itself the first empty row, given out by this call. For two empty rows before data,
  // empty is 2 and one stays pending.
  PendingEmptyRows = empty - 1;
  return true;
}

// Fields count from 1; a number outside the row gives an empty dest and false, as an empty cell
// does.
bool TSheetImport::GetField(int fieldNo, QString& dest) {
  dest = Row && fieldNo >= 1 && fieldNo <= Row->size() ? Row->at(fieldNo - 1) : QString();
  return !dest.isEmpty();
}

void TSheetImport::Fail(const QString& reason) {
  if (Error.isEmpty()) Error = Message(FileName, reason);
}
