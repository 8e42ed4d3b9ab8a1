/*
 * Reads one sheet of an OpenDocument spreadsheet from its content.xml, forward only, so that rows
 * are taken as they are asked for. Open leaves the XML reader on the start of the chosen table,
 * and each ReadRow goes on from where the last stopped. The helpers must therefore consume exactly
 * the element they were called on, up to its end tag; otherwise the callers' loops lose their
 * place.
 */
#include "import/OdsImport.h"
#include <QCoreApplication>

namespace {

// A missing or unreadable count converts to 0 and is raised to 1, the meaning of an absent
// attribute; most keeps a huge count from filling memory.
qint64 Repeats(const QXmlStreamReader& xml, QLatin1StringView attribute, qint64 most) {
  const qint64 n = xml.attributes().value(attribute).toLongLong();
  return std::clamp<qint64>(n, 1, most);
}

// The text of a paragraph: its characters, spaces written as <text:s text:c="n"/>, tabs and line
// breaks; notes and annotations are not shown in the cell.
void ParagraphText(QXmlStreamReader& xml, QString& text) {
  // The reader stands on the paragraph's start tag, which is the first depth. Spans and links add
  // a depth, so their text is gathered too; skipped elements take their own end tag with them and
  // leave depth alone.
  for (int depth = 1; depth > 0 && !xml.atEnd();) {
    xml.readNext();
    if (xml.isCharacters()) text += xml.text();
    if (xml.isEndElement()) --depth;
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"annotation" || xml.name() == u"note") {
      xml.skipCurrentElement();
    } else if (xml.name() == u"s") {
      text += QString(Repeats(xml, QLatin1StringView("text:c"), 1024), ' ');
      xml.skipCurrentElement();
    } else if (xml.name() == u"tab" || xml.name() == u"line-break") {
      text += xml.name() == u"tab" ? '\t' : '\n';
      xml.skipCurrentElement();
    } else {
      ++depth;
    }
  }
}

}  // namespace

std::optional<QStringList> TOdsImport::SheetNames(const TZipArchive& zip, QString& reason) {
  const std::unique_ptr<QIODevice> stream = zip.Stream("content.xml");
  if (!stream) reason = "its content cannot be read";
  if (!stream) return std::nullopt;
  QStringList names;
  for (QXmlStreamReader xml(stream.get()); !xml.atEnd();) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"table") {
      names.append(xml.attributes().value("table:name").toString());
      // Jumps over the rows, so a table nested in a cell is not listed as a sheet.
      xml.skipCurrentElement();
    }
  }
  if (names.isEmpty()) reason = "it holds no sheet";
  if (names.isEmpty()) return std::nullopt;
  return names;
}

std::unique_ptr<TSheetImport> TOdsImport::Open(std::shared_ptr<TZipArchive> zip, const QString& sheet,
                                               QString& reason) {
  std::unique_ptr<TOdsImport> file(new TOdsImport);
  file->Zip = std::move(zip);
  file->Stream = file->Zip->Stream("content.xml");
  if (!file->Stream) {
    reason = "its content cannot be read";
    return nullptr;
  }
  // The XML reader does not own its device, so the stream is kept in the object beside it.
  file->Xml.setDevice(file->Stream.get());
  if (!file->FindTable(sheet)) {
    reason = sheet.isEmpty() ? QCoreApplication::translate("Message", "it holds no sheet")
                             : QCoreApplication::translate("Message", "it has no sheet named %1").arg(sheet);
    return nullptr;
  }
  return file;
}

// An empty name takes the first table. Tables that do not match are skipped whole.
bool TOdsImport::FindTable(const QString& sheet) {
  while (!Xml.atEnd()) {
    Xml.readNext();
    if (!Xml.isStartElement() || Xml.name() != u"table") continue;
    if (sheet.isEmpty() || Xml.attributes().value("table:name") == sheet) return true;
    Xml.skipCurrentElement();
  }
  return false;
}

// Rows stand in the table directly or in row groups and header rows; the table's end ends them.
std::optional<QStringList> TOdsImport::ReadRow() {
  // One row element can stand for several records: with a repeat count of 3 the row is returned at
  // once and RepeatsLeft is 2, for two more copies without touching the XML.
  if (RepeatsLeft > 0) {
    --RepeatsLeft;
    return Repeated;
  }
  while (!Xml.atEnd()) {
    Xml.readNext();
    // Cells and skipped elements are consumed whole, so this end tag is the sheet's own and not
    // that of a nested table.
    if (Xml.isEndElement() && Xml.name() == u"table") return std::nullopt;
    if (!Xml.isStartElement()) continue;
    if (Xml.name() == u"table-row") {
      const qint64 repeats = Repeats(Xml, QLatin1StringView("table:number-rows-repeated"), MaxRows);
      QStringList row;
      ReadCells(row);
      Repeated = row;
      RepeatsLeft = repeats - 1;
      return row;
    }
    // Groups are entered rather than skipped, so their rows come up in later turns of this loop.
    if (Xml.name() != u"table-row-group" && Xml.name() != u"table-header-rows" && Xml.name() != u"table-rows")
      Xml.skipCurrentElement();
  }
  // atEnd() is also true after a parse error, so damaged content is told from a plain end here.
  if (Xml.hasError())
    Fail(QCoreApplication::translate("Message", "its content is damaged (%1)").arg(Xml.errorString()));
  return std::nullopt;
}

// Empty cells are only added when a cell with text follows them, so that a row's thousands of
// repeated empty cells cost nothing.
void TOdsImport::ReadCells(QStringList& row) {
  qint64 emptyCells = 0;
  while (Xml.readNextStartElement()) {
    // A covered cell lies under a merged one but still takes its column; passing it over would
    // move the later fields to the left.
    if (Xml.name() != u"table-cell" && Xml.name() != u"covered-table-cell") {
      Xml.skipCurrentElement();
      continue;
    }
    const qint64 repeats = Repeats(Xml, QLatin1StringView("table:number-columns-repeated"), MaxColumns);
    const QString text = CellText();
    if (text.isEmpty()) {
      emptyCells += repeats;
      continue;
    }
    // With "A", an empty cell repeated 3 times and "B", emptyCells is 3 when B comes: turns 0 to 2
    // add empty texts and turn 3 adds B, making it field 5. Empty cells at the end of a row are
    // never added.
    for (qint64 i = 0; i < emptyCells + repeats && row.size() < MaxColumns; ++i)
      row.append(i < emptyCells ? QString() : text);
    emptyCells = 0;
  }
}

// Only the cell's own paragraphs count, joined by line breaks; other children, such as
// annotations, are skipped. The loop stops on the cell's end tag, where ReadCells looks for the
// next cell.
QString TOdsImport::CellText() {
  QStringList paragraphs;
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"p") {
      QString text;
      ParagraphText(Xml, text);
      paragraphs.append(text);
    } else {
      Xml.skipCurrentElement();
    }
  }
  return paragraphs.join('\n');
}
