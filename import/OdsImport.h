#pragma once
// An OpenDocument spreadsheet (.ods) as an import file: the rows of one table of content.xml,
// read as a stream. Each cell gives the text the spreadsheet shows, which the file stores with
// the cell's value; repeated rows and cells count as often as they are repeated.

#include "import/SheetImport.h"

#include <QXmlStreamReader>

// A repeated row counts MaxRows times at most.
class TOdsImport : public TSheetImport {
public:
  static std::unique_ptr<TSheetImport> Open(std::shared_ptr<TZipArchive> zip, const QString& sheet, QString& reason);
  static std::optional<QStringList> SheetNames(const TZipArchive& zip, QString& reason);

protected:
  std::optional<QStringList> ReadRow() override;

private:
  bool FindTable(const QString& sheet);
  void ReadCells(QStringList& row);
  QString CellText();

  std::shared_ptr<TZipArchive> Zip;
  std::unique_ptr<QIODevice> Stream;
  QXmlStreamReader Xml;
  QStringList Repeated;  // a row given again RepeatsLeft more times
  qint64 RepeatsLeft = 0;
};
