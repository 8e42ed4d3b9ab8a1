/*
 * Reads one sheet of an .xlsx file row by row. Open() finds the sheet's part through the workbook
 * and its relationships, loads the shared strings and cell styles whole, and only then starts
 * streaming the sheet, because cells refer to both tables by index. ReadRow() collects a row
 * through ReadCell(), whose CellText() turns the stored value into the shown text. Rows the file
 * leaves out are made up as empty ones from the row numbers.
 */
#include "import/XlsxImport.h"
#include <QCoreApplication>

#include <algorithm>

namespace {

// The text of an element holding runs of text (<t>, <r><t>), phonetic runs left out; the reader
// stands on its start and ends on its end.
QString RunText(QXmlStreamReader& xml) {
  QString text;
  const QStringView element = xml.name();
  // A copy, because the view from name() does not outlive the next read.
  const QString end = element.toString();
  while (xml.readNext() != QXmlStreamReader::Invalid && !(xml.isEndElement() && xml.name() == end)) {
    if (xml.isStartElement() && (xml.name() == u"rPh" || xml.name() == u"phoneticPr"))
      xml.skipCurrentElement();
    else if (xml.isStartElement() && xml.name() == u"t")
      text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
  }
  return text;
}

// The column (from 0) of a reference such as "C7"; -1 when there is none.
int ColumnOf(QStringView reference) {
  // Letters are digits in base 26 with A as 1: AB3 gives 1 * 26 + 2 = 28, so column 27. The limit
  // in the loop stops a long run of letters from overflowing the int; XFD, the last column within
  // MaxColumns, still comes out as 16383.
  int column = 0;
  qsizetype i = 0;
  for (; i < reference.size() && reference[i].isLetter() && column <= TSheetImport::MaxColumns; ++i)
    column = column * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
  return i == 0 ? -1 : column - 1;
}

QString PartPath(QString target) {
  // A target with a leading slash counts from the archive's root, any other from xl/:
  // worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml.
  if (target.startsWith('/')) return target.mid(1);
  return "xl/" + target;
}

}  // namespace

std::optional<QByteArray> TXlsxImport::Part(const QString& name, QString& reason) const {
  std::optional<QByteArray> bytes = Zip->Read(name, MaxHeldPartBytes);
  if (!bytes)
    reason = QCoreApplication::translate("Message", "its part %1 is missing or larger than %2 MB")
                 .arg(name)
                 .arg(MaxHeldPartBytes >> 20);
  return bytes;
}

std::optional<std::vector<TXlsxImport::TSheetEntry>> TXlsxImport::Sheets(const TZipArchive& zip, QString& reason,
                                                                         bool* date1904) {
  const std::optional<QByteArray> workbook = zip.Read("xl/workbook.xml", MaxHeldPartBytes);
  const std::optional<QByteArray> rels = zip.Read("xl/_rels/workbook.xml.rels", MaxHeldPartBytes);
  if (!workbook || !rels) {
    reason = "its list of sheets is missing or too large";
    return std::nullopt;
  }
  // The workbook names a sheet and gives a relationship id; the part's path stands in the
  // relationships under that id, so these are read first.
  QHash<QString, QString> targets;
  for (QXmlStreamReader xml(*rels); !xml.atEnd();)
    if (xml.readNextStartElement() && xml.name() == u"Relationship")
      targets.insert(xml.attributes().value("Id").toString(), xml.attributes().value("Target").toString());
  std::vector<TSheetEntry> sheets;
  for (QXmlStreamReader xml(*workbook); !xml.atEnd();) {
    // False here also means that an element ended, so only atEnd() may finish the loop.
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == u"workbookPr" && date1904) {
      const QStringView value = xml.attributes().value("date1904");
      *date1904 = value == u"1" || value == u"true";
    }
    if (xml.name() != u"sheet") continue;
    // The id attribute carries a namespace prefix, so it is looked up by its local name. A sheet
    // whose id has no relationship is left out.
    for (const QXmlStreamAttribute& a : xml.attributes())
      if (a.name() == u"id" && targets.contains(a.value().toString()))
        sheets.push_back({xml.attributes().value("name").toString(), PartPath(targets.value(a.value().toString()))});
  }
  if (sheets.empty()) reason = "it holds no sheet";
  if (sheets.empty()) return std::nullopt;
  return sheets;
}

std::optional<QStringList> TXlsxImport::SheetNames(const TZipArchive& zip, QString& reason) {
  const auto sheets = Sheets(zip, reason);
  if (!sheets) return std::nullopt;
  QStringList names;
  for (const TSheetEntry& s : *sheets) names.append(s.Name);
  return names;
}

std::unique_ptr<TSheetImport> TXlsxImport::Open(std::shared_ptr<TZipArchive> zip, const QString& sheet,
                                                QString& reason) {
  std::unique_ptr<TXlsxImport> file(new TXlsxImport);
  file->Zip = std::move(zip);
  const auto sheets = Sheets(*file->Zip, reason, &file->Date1904);
  if (!sheets) return nullptr;
  // An empty name matches the first entry; otherwise the name must be equal, including case.
  const auto chosen = std::find_if(sheets->begin(), sheets->end(),
                                   [&](const TSheetEntry& s) { return sheet.isEmpty() || s.Name == sheet; });
  if (chosen == sheets->end()) {
    reason = QCoreApplication::translate("Message", "it has no sheet named %1").arg(sheet);
    return nullptr;
  }
  if (!file->ReadSharedStrings(reason) || !file->ReadStyles(reason)) return nullptr;
  file->Stream = file->Zip->Stream(chosen->Part);
  if (!file->Stream) {
    reason = QCoreApplication::translate("Message", "its sheet %1 cannot be read").arg(chosen->Name);
    return nullptr;
  }
  // Xml only borrows the device; Stream keeps it alive.
  file->Xml.setDevice(file->Stream.get());
  return file;
}

bool TXlsxImport::ReadSharedStrings(QString& reason) {
  // A workbook without shared strings is valid: its cells may hold only numbers or inline text.
  if (!Zip->Has("xl/sharedStrings.xml")) return true;
  const std::optional<QByteArray> bytes = Part("xl/sharedStrings.xml", reason);
  if (!bytes) return false;
  // Cells refer to these by position, so an entry without text must be appended too.
  for (QXmlStreamReader xml(*bytes); !xml.atEnd();)
    if (xml.readNextStartElement() && xml.name() == u"si") SharedStrings.append(RunText(xml));
  return true;
}

// The number format of each cell style: custom codes by id, else the built-in ones.
bool TXlsxImport::ReadStyles(QString& reason) {
  if (!Zip->Has("xl/styles.xml")) return true;
  const std::optional<QByteArray> bytes = Part("xl/styles.xml", reason);
  if (!bytes) return false;
  QHash<int, QString> codes;
  bool inCellXfs = false;
  for (QXmlStreamReader xml(*bytes); !xml.atEnd();) {
    xml.readNext();
    // Only the xf elements inside cellXfs are what a cell's style index counts; those in
    // cellStyleXfs would shift it. The flag is set at the start tag and cleared at the end tag.
    if (xml.name() == u"cellXfs") inCellXfs = xml.isStartElement();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == u"numFmt") codes.insert(a.value("numFmtId").toInt(), a.value("formatCode").toString());
    if (xml.name() == u"xf" && inCellXfs) {
      const int id = a.value("numFmtId").toInt();
      Styles.push_back(codes.contains(id) ? TNumberFormat(codes.value(id)) : TNumberFormat::BuiltIn(id));
    }
  }
  return true;
}

std::optional<QStringList> TXlsxImport::ReadRow() {
  // RowNumber is the last row given out and NextRowNumber the place of Held. If row 5 follows row
  // 2 in the file, two calls return empty rows for 3 and 4, and the third finds 4 + 1 = 5 and
  // returns Held.
  if (Held && NextRowNumber == RowNumber + 1) {
    ++RowNumber;
    std::optional<QStringList> row = std::move(Held);
    Held.reset();
    return row;
  }
  if (Held) {  // a gap of empty rows before it
    ++RowNumber;
    return QStringList();
  }
  while (!Xml.atEnd()) {
    Xml.readNext();
    if (Xml.isStartElement() && Xml.name() == u"row") {
      bool numbered = false;
      const qint64 number = Xml.attributes().value("r").toLongLong(&numbered);
      QStringList row;
      while (Xml.readNextStartElement()) {
        if (Xml.name() == u"c")
          ReadCell(row);
        else
          Xml.skipCurrentElement();
      }
      while (!row.isEmpty() && row.back().isEmpty()) row.removeLast();
      // The row is not returned directly, since a gap may come before it. NextRowNumber is set
      // above RowNumber in either case, so the call below ends in one of the two Held branches and
      // does not recurse further.
      Held = std::move(row);
      // A row number past a sheet's last row (a crafted file) would stand for endless empty rows.
      NextRowNumber = numbered && number > RowNumber && number <= MaxRows ? number : RowNumber + 1;
      return ReadRow();
    }
  }
  // atEnd() is true after an XML error as well, so a damaged sheet must be told from a finished
  // one here.
  if (Xml.hasError()) Fail(QCoreApplication::translate("Message", "its sheet is damaged (%1)").arg(Xml.errorString()));
  return std::nullopt;
}

bool TXlsxImport::ReadCell(QStringList& row) {
  const QXmlStreamAttributes a = Xml.attributes();
  // A cell without a reference follows the last one: with three cells in row, it gets column 3.
  const int column = a.hasAttribute("r") ? ColumnOf(a.value("r")) : int(row.size());
  const QString type = a.value("t").toString();
  const int style = a.value("s").toInt();
  QString value;
  // The whole cell is read before its column is checked, so that the reader stands on the cell's
  // end even when the cell is dropped and ReadRow() can go on with the next one.
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"v")
      value = Xml.readElementText();
    else if (Xml.name() == u"is")
      value = RunText(Xml);
    else
      Xml.skipCurrentElement();
  }
  if (column < 0 || column >= MaxColumns) return false;
  while (row.size() <= column) row.append(QString());
  // The row was filled up with empty cells to this column: a D cell after an A cell makes four
  // fields. A second cell for the same column replaces the first.
  row[column] = CellText(type, value, style);
  return true;
}

QString TXlsxImport::CellText(const QString& type, const QString& value, int style) const {
  if (type == "s") {
    // The value is an index into SharedStrings; one that is no number or out of range gives an
    // empty cell.
    bool ok = false;
    const int index = value.toInt(&ok);
    return ok && index >= 0 && index < SharedStrings.size() ? SharedStrings[index] : QString();
  }
  if (type == "b") return value == "1" ? "TRUE" : "FALSE";
  // These types already hold their text, so no number format is applied.
  if (type == "str" || type == "inlineStr" || type == "e" || type == "d") return value;
  bool ok = false;
  const double number = value.toDouble(&ok);
  // A cell with a style but no value ends here as empty text, rather than being formatted as 0.
  if (!ok) return value;
  static const TNumberFormat general;
  // A cell without a style attribute has style 0, the first entry; an index outside Styles falls
  // back to the default format.
  const TNumberFormat& format = style >= 0 && size_t(style) < Styles.size() ? Styles[size_t(style)] : general;
  return format.Show(number, Date1904);
}
