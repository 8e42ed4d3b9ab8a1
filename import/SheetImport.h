#pragma once
// A sheet of a spreadsheet file read as an import file, one row a record, each cell as the
// spreadsheet shows it. Empty rows are records only when a row with data follows them. The
// readers of the file formats give the rows; this class hands them out.

#include "import/ImportFile.h"
#include "import/ZipArchive.h"

#include <QStringList>
#include <memory>
#include <optional>

class TSheetImport : public TImportFile {
public:
  // Columns read of a row at most: what the largest spreadsheets hold.
  static constexpr int MaxColumns = 16384;
  // Rows a sheet has at most.
  static constexpr qint64 MaxRows = 1 << 20;
  // Parts of the file held whole while reading (the shared strings, the styles, the list of
  // sheets) may be at most this large, uncompressed; the sheet itself is read as a stream.
  static constexpr qint64 MaxHeldPartBytes = 256 * 1024 * 1024;
  // The spreadsheet file itself.
  static constexpr qint64 MaxFileBytes = 1024 * 1024 * 1024;

  // Opens an .ods or .xlsx file (told by its content) at the sheet named sheet, the first one
  // when it is empty. Null with a message naming the file and the reason when it cannot be read.
  static std::unique_ptr<TImportFile> Open(const QString& fileName, const QString& sheet, QString* message);
  // Whether the file is a zip archive, the container of both formats.
  static bool IsSpreadsheet(const QString& fileName);
  // The names of the sheets, in the file's order; nothing when the file cannot be read.
  static std::optional<QStringList> SheetNames(const QString& fileName, QString* message = nullptr);

  bool NextRecord() override;
  bool GetField(int fieldNo, QString& dest) override;
  int FieldCount() override { return Row ? int(Row->size()) : 0; }
  QString ReadError() const override { return Error; }

protected:
  // The next row of the sheet, cells as shown, empty cells at its end dropped; nothing at the end
  // of the sheet or after a fault (Fail() says which).
  virtual std::optional<QStringList> ReadRow() = 0;
  void Fail(const QString& reason);

  QString FileName;

private:
  std::optional<QStringList> Row;
  std::optional<QStringList> Ahead;  // the row with data behind PendingEmptyRows empty ones
  qint64 PendingEmptyRows = 0;
  QString Error;
};
