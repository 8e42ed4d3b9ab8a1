/*
 * Streams an XML catalogue file into a TStockFile, whose root element decides whether it yields
 * templates, paper sizes or categories. Read fetches the bytes within a size limit and hands them
 * to Parse, which runs a reader over them. The element readers start on their element's start tag,
 * and by the time the caller's loop goes on, that element must be consumed to its end tag. A fault
 * in one sheet is noted in that entry, which stays listed; an XML error or an exceeded count
 * empties the whole result.
 */
#include "stock/StockReader.h"

#include "stream/FileBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <cmath>

namespace {

struct TUnitScale {
  const char* Suffix;
  double Points;
  TLengthUnit Unit;
};

// Points must stay first, as ParseLength takes Units[0] for a number without a suffix. Suffixes
// must be two characters long, because it cuts off exactly two.
constexpr TUnitScale Units[] = {{"pt", 1, TLengthUnit::Points},
                                {"in", 72, TLengthUnit::Inches},
                                {"mm", 72 / 25.4, TLengthUnit::Metric},
                                {"cm", 72 / 2.54, TLengthUnit::Metric},
                                {"pc", 12, TLengthUnit::Points}};

constexpr double MaxLength = 72 * 1000;  // points: a sheet a thousand inches long is no sheet

void SetProblem(TStockEntry& entry, const QString& problem) {
  // The first problem wins, since later ones often follow from it: a missing width leaves 0, and
  // "Its labels have no size" must not hide the real reason.
  if (entry.Problem.isEmpty()) entry.Problem = problem;
}

// The label's own element names the shape; unknown shapes are kept, to be listed as such.
TStockShape ShapeOf(QStringView element) {
  if (element == u"Label-rectangle") return TStockShape::Rectangle;
  if (element == u"Label-round") return TStockShape::Round;
  if (element == u"Label-ellipse") return TStockShape::Ellipse;
  if (element == u"Label-cd") return TStockShape::Cd;
  if (element == u"Label-continuous") return TStockShape::Continuous;
  return TStockShape::Unsupported;
}

}  // namespace

// On failure points and unit keep the caller's values. An empty text is a failure, not zero, while
// negative lengths pass within the same limit.
bool TStockReader::ParseLength(QStringView text, double& points, TLengthUnit* unit) {
  text = text.trimmed();
  const TUnitScale* scale = &Units[0];
  for (const TUnitScale& u : Units)
    if (text.endsWith(QLatin1String(u.Suffix), Qt::CaseInsensitive)) {
      scale = &u;
      text = text.chopped(2).trimmed();
      break;
    }
  bool ok = false;
  // The C locale keeps the decimal point whatever the user's settings: "0.5in" gives 0.5 * 72 = 36
  // points.
  const double value = QLocale::c().toDouble(text, &ok) * scale->Points;
  if (!ok || !std::isfinite(value) || std::fabs(value) > MaxLength) return false;
  points = value;
  if (unit) *unit = scale->Unit;
  return true;
}

TStockFile TStockReader::Read(const QString& path) {
  TStockFile empty;
  empty.Path = path;
  QByteArray bytes;
  switch (ReadFileBytes(path, MaxFileSize, &bytes)) {
    case TFileBytes::Ok: return Parse(bytes, path);
    case TFileBytes::Missing: empty.Problem = "the file cannot be opened"; break;
    case TFileBytes::NotAFile: empty.Problem = "not a file"; break;
    case TFileBytes::TooLarge: empty.Problem = "too large for a template file"; break;
  }
  return empty;
}

TStockFile TStockReader::Parse(const QByteArray& bytes, const QString& path) {
  TStockFile file;
  file.Path = path;
  TStockReader(bytes, file).ReadDocument();
  return file;
}

TStockReader::TStockReader(const QByteArray& bytes, TStockFile& file) : Xml(bytes), File(file) {}

void TStockReader::ReadDocument() {
  if (Xml.readNextStartElement()) {
    const QStringView root = Xml.name();
    if (root == u"Glabels-templates")
      ReadTemplates();
    else if (root == u"Glabels-paper-sizes")
      ReadPaperSizes();
    else if (root == u"Glabels-categories")
      ReadCategories();
    else
      Xml.skipCurrentElement();  // another kind of file (the makers' web sites): nothing for us
  }
  // The nested loops do not test for errors: after one, readNextStartElement returns false, so
  // they all unwind to this point.
  if (!Xml.hasError()) return;
  File.Problem = QString("line %1: %2").arg(Xml.lineNumber()).arg(Xml.errorString());
  // What was read before the error is dropped too, so a broken file never shows up as a shorter
  // catalogue.
  File.Entries.clear();
  File.PaperSizes.clear();
  File.Categories.clear();
}

QString TStockReader::Attribute(const char* name) const {
  // An absent attribute and an empty one both come back empty; callers that must tell them apart
  // ask hasAttribute.
  return Xml.attributes().value(QLatin1StringView(name)).toString().trimmed();
}

void TStockReader::ReadTemplates() {
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"Template")
      ReadTemplate();
    else
      Xml.skipCurrentElement();
  }
}

void TStockReader::ReadTemplate() {
  TStockEntry entry;
  entry.Brand = Attribute("brand");
  entry.Part = Attribute("part");
  if (entry.Brand.isEmpty() && entry.Part.isEmpty()) entry.Brand = Attribute("name");  // the oldest files
  entry.Description =
      Xml.attributes().hasAttribute("description") ? Attribute("description") : Attribute("_description");
  entry.PaperId = Attribute("size");
  entry.Equiv = Attribute("equiv");
  entry.File = File.Path;
  // Taken before the child elements are read, as the parser's line moves on with them.
  entry.Line = Xml.lineNumber();
  // Has to come before the label: ReadTape falls back on PaperWidth when the tape gives no width.
  ReadSheetSize(entry);
  QStringList aliases;
  bool hasLabel = false;
  while (Xml.readNextStartElement()) {
    const QStringView name = Xml.name();
    if (name == u"Meta" && !Attribute("category").isEmpty()) entry.Categories << Attribute("category");
    // Both strings are added even when empty, so brand and part stay paired at even and odd
    // indices.
    if (name == u"Alias") aliases << Attribute("brand") << Attribute("part");
    // Raising an error in the XML stream ends the enclosing loops as well and makes ReadDocument
    // discard the file. The limit is doubled because each alias takes two strings.
    if (aliases.size() > 2 * MaxAliases) return Xml.raiseError(QString("more than %1 aliases").arg(MaxAliases));
    // The first label element counts and further ones are skipped. ReadLabel consumes its element
    // itself, so it must not be followed by a skip.
    if (name.startsWith(u"Label-") && !hasLabel) {
      hasLabel = true;
      ReadLabel(entry);
    } else {
      Xml.skipCurrentElement();
    }
  }
  // A part with an equiv may lack a label, since its sheet is that of another part.
  if (!hasLabel && entry.Equiv.isEmpty()) SetProblem(entry, "The template describes no label.");
  // Counted before anything is added: the template itself plus one entry per pair, so two aliases
  // (four strings) need room for 3.
  if (File.Entries.size() + 1 + aliases.size() / 2 > size_t(MaxEntries))
    return Xml.raiseError(QString("more than %1 templates").arg(MaxEntries));
  File.Entries.push_back(entry);
  // An alias is the same sheet sold under another name.
  for (int i = 0; i + 1 < aliases.size(); i += 2) {
    // Copied only now that the entry is complete, so an alias shares its layouts, its source line
    // and also its problem.
    TStockEntry alias = entry;
    alias.Brand = aliases[i].isEmpty() ? entry.Brand : aliases[i];
    alias.Part = aliases[i + 1];
    File.Entries.push_back(alias);
  }
}

void TStockReader::ReadSheetSize(TStockEntry& entry) {
  // With neither given both sides stay 0, which SheetSize takes as unknown and works out from the
  // labels.
  if (!Xml.attributes().hasAttribute("width") && !Xml.attributes().hasAttribute("height")) return;
  // A roll has a width only.
  entry.PaperWidth = Length(entry, "width", false, false);
  // The last argument keeps the paper's units out of the entry's flags, so Metric judges by the
  // lengths of the label itself.
  entry.PaperHeight = Length(entry, "height", false, false);
}

void TStockReader::ReadLabel(TStockEntry& entry) {
  // The shape comes from the attributes of the current start tag, which are gone once the loop
  // below reads on.
  ReadShape(entry);
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"Layout") ReadLayout(entry);
    // Needed after ReadLayout too, which reads attributes only and leaves the reader on the start
    // tag.
    Xml.skipCurrentElement();
  }
  // Tape runs as one label down the roll whether or not the template says so.
  if (entry.Layouts.empty() && entry.Shape == TStockShape::Continuous) entry.Layouts.push_back({1, 1, 0, 0, 0, 0});
  if (entry.Layouts.empty()) SetProblem(entry, "The template places no labels on its sheet.");
}

void TStockReader::ReadShape(TStockEntry& entry) {
  entry.Shape = ShapeOf(Xml.name());
  entry.ShapeElement = Xml.name().toString();
  switch (entry.Shape) {
    case TStockShape::Rectangle:
      entry.Width = Length(entry, "width", true);
      entry.Height = Length(entry, "height", true);
      // Only the drawing uses it: a bad one is no reason to refuse the sheet.
      if (!ParseLength(Attribute("round"), entry.Corner)) entry.Corner = 0;
      break;
    case TStockShape::Ellipse:
      entry.Width = Length(entry, "width", true);
      entry.Height = Length(entry, "height", true);
      break;
    case TStockShape::Round:
      entry.Radius = Length(entry, "radius", true);
      // The bounding box of the circle: a radius of 36 points gives 72 x 72.
      entry.Width = entry.Height = 2 * entry.Radius;
      break;
    case TStockShape::Cd:
      entry.Radius = Length(entry, "radius", true);
      entry.Hole = Length(entry, "hole", false);
      // A CD label may be cut straight at two sides (business-card CDs).
      entry.Width = Xml.attributes().hasAttribute("width") ? Length(entry, "width", true) : 2 * entry.Radius;
      entry.Height = Xml.attributes().hasAttribute("height") ? Length(entry, "height", true) : 2 * entry.Radius;
      break;
    case TStockShape::Continuous: ReadTape(entry); break;
    // Leaves before the size test, so an unsupported shape is not reported as a label without
    // size; ShapeElement keeps its name.
    case TStockShape::Unsupported: return;
  }
  if (entry.Width <= 0 || entry.Height <= 0) SetProblem(entry, "Its labels have no size.");
}

// The tape's width, and the length a label has until its content says otherwise: the template's
// default length, else the longest or shortest it allows, else the tape's width.
void TStockReader::ReadTape(TStockEntry& entry) {
  entry.Width = Xml.attributes().hasAttribute("width") ? Length(entry, "width", true) : entry.PaperWidth;
  for (const char* name : {"default_height", "height", "max_height", "min_height"})
    if (Xml.attributes().hasAttribute(name)) {
      // The first attribute present decides, even when it is malformed: Height is then 0 and
      // becomes the width below, but the entry keeps the problem Length set.
      entry.Height = Length(entry, name, true);
      break;
    }
  if (entry.Height <= 0) entry.Height = entry.Width;
}

void TStockReader::ReadLayout(TStockEntry& entry) {
  TStockLayout layout;
  bool acrossOk = false, downOk = false;
  // toInt clears its flag for an absent or non-numeric count, which the test below reports
  // together with counts under 1.
  layout.Across = Attribute("nx").toInt(&acrossOk);
  layout.Down = Attribute("ny").toInt(&downOk);
  if (!acrossOk || !downOk || layout.Across < 1 || layout.Down < 1)
    SetProblem(entry, "Its layout does not say how many labels go across and down.");
  // Offsets and steps are optional and count as 0 when absent; a grid of one label needs no steps.
  layout.X0 = Length(entry, "x0", false);
  layout.Y0 = Length(entry, "y0", false);
  layout.Dx = Length(entry, "dx", false);
  layout.Dy = Length(entry, "dy", false);
  // Added even when its counts are bad, so ReadLabel does not take the sheet for one without a
  // layout; the problem is already noted.
  entry.Layouts.push_back(layout);
}

// Returns points, or 0 for a value that is absent or malformed. An absent one is a problem only if
// required, a malformed one in either case.
double TStockReader::Length(TStockEntry& entry, const char* name, bool required, bool countsUnits) {
  const QString text = Attribute(name);
  if (text.isEmpty()) {
    if (required) SetProblem(entry, QCoreApplication::translate("Message", "Its %1 is missing.").arg(name));
    return 0;
  }
  double points = 0;
  TLengthUnit unit = TLengthUnit::Points;
  if (!ParseLength(text, points, &unit)) {
    SetProblem(entry,
               QCoreApplication::translate("Message", "Its %1 \"%2\" is not a length.").arg(name, text.left(40)));
    return 0;
  }
  // Points and picas set neither flag, so a template written in those alone leaves the choice to
  // its paper in Metric.
  if (countsUnits && unit == TLengthUnit::Metric) entry.MetricLengths = true;
  if (countsUnits && unit == TLengthUnit::Inches) entry.InchLengths = true;
  return points;
}

void TStockReader::ReadPaperSizes() {
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"Paper-size") {
      TStockEntry scratch;  // a bad size is left out
      // Both sides are required here, so a missing one also marks scratch and the size is passed
      // over below.
      TPaperSize size{Attribute("id"), Attribute("_name"), Length(scratch, "width", true, false),
                      Length(scratch, "height", true, false)};
      if (size.Name.isEmpty()) size.Name = Attribute("name");
      if (scratch.Problem.isEmpty() && !size.Id.isEmpty()) File.PaperSizes.push_back(size);
    }
    // Runs for matching elements as well, since their attributes alone were read and the reader
    // still stands on the start tag.
    Xml.skipCurrentElement();
  }
}

void TStockReader::ReadCategories() {
  while (Xml.readNextStartElement()) {
    if (Xml.name() == u"Category") {
      TStockCategory category{Attribute("id"), Attribute("_name")};
      if (category.Name.isEmpty()) category.Name = Attribute("name");
      // A category without an id is dropped, while one without a name is kept with the name empty.
      if (!category.Id.isEmpty()) File.Categories.push_back(category);
    }
    Xml.skipCurrentElement();
  }
}
