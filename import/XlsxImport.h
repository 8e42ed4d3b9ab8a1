#pragma once
// An Office Open XML workbook (.xlsx) as an import file: the rows of one worksheet, read as a
// stream, each cell as shown (shared strings, inline strings, numbers through their number
// format, booleans as TRUE and FALSE, formulas by their cached value).

#include "import/NumberFormat.h"
#include "import/SheetImport.h"

#include <QHash>
#include <QXmlStreamReader>
#include <vector>

class TXlsxImport : public TSheetImport {
public:
  static std::unique_ptr<TSheetImport> Open(std::shared_ptr<TZipArchive> zip, const QString& sheet, QString& reason);
  static std::optional<QStringList> SheetNames(const TZipArchive& zip, QString& reason);

protected:
  std::optional<QStringList> ReadRow() override;

private:
  struct TSheetEntry {
    QString Name;
    QString Part;  // the worksheet's entry in the archive
  };
  static std::optional<std::vector<TSheetEntry>> Sheets(const TZipArchive& zip, QString& reason,
                                                        bool* date1904 = nullptr);
  bool ReadSharedStrings(QString& reason);
  bool ReadStyles(QString& reason);
  std::optional<QByteArray> Part(const QString& name, QString& reason) const;
  bool ReadCell(QStringList& row);
  QString CellText(const QString& type, const QString& value, int style) const;

  std::shared_ptr<TZipArchive> Zip;
  std::unique_ptr<QIODevice> Stream;
  QXmlStreamReader Xml;
  QStringList SharedStrings;
  std::vector<TNumberFormat> Styles;  // by cell style index
  bool Date1904 = false;
  qint64 RowNumber = 0;             // the row last handed out (from 1)
  qint64 NextRowNumber = 0;         // the number of the row read ahead, when an empty gap lies before it
  std::optional<QStringList> Held;  // that row
};
