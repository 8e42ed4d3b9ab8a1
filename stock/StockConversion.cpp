#include "stock/StockConversion.h"
#include <QCoreApplication>

#include "stock/MeasurementText.h"
#include "stream/StoredText.h"

#include <QStringList>
#include <cmath>

namespace {

constexpr int MaxLabels = 99;  // across or down, as the dialogs accept them
const QString Dash = QString::fromUtf8(" \u2014 ");

double RoundedTo(double value, double scale) { return std::round(value * scale) / scale; }

// Lengths as the label type holds them: inches to the five decimals the dialogs show (1/32 in
// is 0.03125); millimetres to a hundredth where that only undoes the rounding of a template
// written in points (107.716 pt for 38 mm), else to a ten-thousandth, so that positions printed
// from them stay within a twentieth of a millimetre of the template's down the whole sheet.
double InUnits(double points, bool metric) {
  if (!metric) return RoundedTo(points / 72, 1e5);
  const double mm = points * 25.4 / 72;
  const double hundredth = RoundedTo(mm, 1e2);
  return std::abs(mm - hundredth) < 5e-4 ? hundredth : RoundedTo(mm, 1e4);
}

QString Shown(double points, bool metric) {
  return MeasurementText(InUnits(points, metric)) + (metric ? " mm" : " in");
}

// What the file would hold.
QString Storable(const QString& text, int limit) { return FromStoredText(ToStoredText(text.left(limit))); }

// One direction of the grid in the label type's units: the label's size along it and the gap to
// the next label. The gap comes from the rounded distance between labels, so that rounding does
// not add up along a row.
struct TAxis {
  double Size = 0;
  double Gap = 0;
  bool Trimmed = false;
};

TAxis Axis(int count, double size, double pitch, bool metric) {
  const double held = InUnits(size, metric);
  if (count < 2) return {held, 0, false};
  const double distance = InUnits(pitch, metric);
  if (distance >= held) return {held, distance - held, false};
  return {distance, 0, true};  // the caller has refused overlaps beyond the tolerance
}

bool RollPaper(const TStockEntry& e) {
  return e.PaperId.compare("roll", Qt::CaseInsensitive) == 0 || (e.PaperWidth > 0 && e.PaperHeight <= 0);
}

// One label on paper of its own size, as label printers' templates describe their labels.
bool LabelSizedPaper(const TStockEntry& e) {
  if (e.Layouts.size() != 1 || e.Layouts[0].Across != 1 || e.Layouts[0].Down != 1) return false;
  const TStockLayout& l = e.Layouts[0];
  return e.PaperWidth > 0 && e.PaperHeight > 0 && std::abs(e.PaperWidth - e.Width - 2 * l.X0) <= 2 * OverlapTolerance &&
         std::abs(e.PaperHeight - e.Height - 2 * l.Y0) <= 2 * OverlapTolerance;
}

// A roll's page holds one row of labels: what lies further down the roll is the next page.
TStockLayout LayoutOf(const TStockEntry& e, int layout) {
  TStockLayout l = e.Layouts[layout];
  if (IsRollStock(e)) {
    l.Down = 1;
    l.Dy = 0;
  }
  return l;
}

QString OverlapProblem(const TStockEntry& e, const TStockLayout& l, bool metric) {
  if (l.Across > 1 && l.Dx < e.Width - OverlapTolerance)
    return QCoreApplication::translate("Message", "Its labels overlap: each is %1 wide, but they are only %2 apart.")
        .arg(Shown(e.Width, metric), Shown(l.Dx, metric));
  if (l.Down > 1 && l.Dy < e.Height - OverlapTolerance)
    return QCoreApplication::translate("Message", "Its labels overlap: each is %1 high, but they are only %2 apart.")
        .arg(Shown(e.Height, metric), Shown(l.Dy, metric));
  return QString();
}

QString LayoutProblem(const TStockEntry& e, int layout, bool metric) {
  if (!e.Problem.isEmpty()) return e.Problem;
  if (e.Shape == TStockShape::Unsupported)
    return QCoreApplication::translate("Message", "Its labels have a shape (%1) that a label type cannot hold.")
        .arg(e.ShapeElement);
  if (layout < 0 || layout >= int(e.Layouts.size()))
    return QCoreApplication::translate("Message", "The template places no labels on its sheet.");
  const TStockLayout l = LayoutOf(e, layout);
  if (l.Across > MaxLabels || l.Down > MaxLabels)
    return QCoreApplication::translate("Message", "It has %1 × %2 labels; a label type holds 1 to %3 across and down.")
        .arg(l.Across)
        .arg(l.Down)
        .arg(MaxLabels);
  if (l.X0 < 0 || l.Y0 < 0) return QCoreApplication::translate("Message", "Its first label starts outside the sheet.");
  return OverlapProblem(e, l, metric);
}

QString ShapeNote(const TStockEntry& e, bool metric) {
  switch (e.Shape) {
    case TStockShape::Round:
      return QString("Round labels %1 across, held as the square around them.").arg(Shown(e.Width, metric));
    case TStockShape::Ellipse:
      return QString("Elliptical labels %1 by %2, held as the rectangle around them.")
          .arg(Shown(e.Width, metric), Shown(e.Height, metric));
    case TStockShape::Cd:
      return QString("CD/DVD labels %1 across with a hole of %2, held as the rectangle around them.")
          .arg(Shown(2 * e.Radius, metric), Shown(2 * e.Hole, metric));
    case TStockShape::Continuous:
      return QString("Continuous tape %1 wide; each label is cut a margin after what it prints.")
          .arg(Shown(e.Width, metric));
    default: return QString();
  }
}

QString PartNote(const TStockEntry& e, int layout, bool metric) {
  if (e.Layouts.size() < 2) return QString();
  const TStockLayout& l = e.Layouts[layout];
  const QString which = l.Across * l.Down == 1
                            ? QString("the label")
                            : QString("the %1 × %2 labels whose first one is").arg(l.Across).arg(l.Down);
  return QString("Part %1 of %2 of the sheet: %3 %4 from the left and %5 from the top.")
      .arg(layout + 1)
      .arg(e.Layouts.size())
      .arg(which, Shown(l.X0, metric), Shown(l.Y0, metric));
}

QString TrimNote(const TAxis& across, const TAxis& down, bool metric) {
  QStringList taken;
  auto shown = [metric](double value) { return MeasurementText(value) + (metric ? " mm" : " in"); };
  if (across.Trimmed) taken << "width as " + shown(across.Size);
  if (down.Trimmed) taken << "height as " + shown(down.Size);
  if (taken.isEmpty()) return QString();
  return QString("The template's labels overlap slightly; label %1, the distance between them.")
      .arg(taken.join(" and "));
}

QString FeedNote(const TStockFeed& feed) {
  if (!feed.IsRoll()) return QString();
  const QString text = feed.Description();
  return text.left(1).toUpper() + text.mid(1) + '.';
}

TStockFeed FeedOf(const TStockEntry& e, bool turned) {
  TStockFeed feed;
  if (!IsRollStock(e)) return feed;
  feed.OnePerPage = true;
  if (e.Shape == TStockShape::Continuous) feed.Tape = TTapeLength::Auto;
  if (turned) feed.Direction = TFeedDirection::Landscape;
  return feed;
}

QString Notes(const TStockEntry& e, int layout, const TAxis& across, const TAxis& down, const TStockFeed& feed,
              bool metric) {
  QStringList notes{ShapeNote(e, metric), FeedNote(feed), PartNote(e, layout, metric), TrimNote(across, down, metric)};
  if (!e.Equiv.isEmpty()) notes << QString("The same sheet as %1 %2.").arg(e.Brand, e.Equiv);
  const QString paper = e.PaperName.isEmpty() ? e.PaperId : e.PaperName;
  if (!paper.isEmpty()) notes << QString("Paper: %1.").arg(paper);
  notes.removeAll(QString());
  return notes.join(' ');
}

bool Fits(const TLabelType& t) {
  for (TMeasurement m : {TMeasurement::LabelWidth, TMeasurement::LabelHeight, TMeasurement::TopMargin,
                         TMeasurement::LeftMargin, TMeasurement::HorizontalGap, TMeasurement::VerticalGap})
    if (!t.ScaledFits(m, 10)) return false;
  return true;
}

// A turned roll label is designed as it lies across the tape: its width runs along the roll.
std::unique_ptr<TLabelType> MakeType(const TStockEntry& e, int layout, const QString& name, const TStockFeed& feed) {
  const bool metric = e.Metric();
  const TStockLayout l = LayoutOf(e, layout);
  const TAxis across = Axis(l.Across, e.Width, l.Dx, metric);
  const TAxis down = Axis(l.Down, e.Height, l.Dy, metric);
  const QString notes = Storable(Notes(e, layout, across, down, feed, metric), TLabelType::NotesLimit);
  if (feed.Direction == TFeedDirection::Landscape)
    return std::make_unique<TLabelType>(name, int16_t(1), int16_t(l.Across), down.Size, across.Size,
                                        InUnits(l.X0, metric), InUnits(l.Y0, metric), 0, across.Gap, notes, metric);
  return std::make_unique<TLabelType>(name, int16_t(l.Across), int16_t(l.Down), across.Size, down.Size,
                                      InUnits(l.Y0, metric), InUnits(l.X0, metric), across.Gap, down.Gap, notes,
                                      metric);
}

}  // namespace

int StockChoiceCount(const TStockEntry& entry) { return std::max(1, int(entry.Layouts.size())); }

bool IsRollStock(const TStockEntry& entry) {
  return entry.Shape == TStockShape::Continuous || RollPaper(entry) || LabelSizedPaper(entry);
}

QString StockTypeName(const TStockEntry& entry, int layout, bool turned) {
  const int parts = int(entry.Layouts.size());
  QString part = parts > 1 ? QString("part %1 of %2").arg(layout + 1).arg(parts) : QString();
  if (turned) part = part.isEmpty() ? QString("turned") : part + ", turned";
  const QString title = entry.Title();
  if (entry.Description.isEmpty() && part.isEmpty()) return Storable(title, TLabelType::NameLimit);
  // The description gives way first, so that the parts of one sheet keep names of their own.
  const qsizetype room = TLabelType::NameLimit - title.size() - Dash.size() - (part.isEmpty() ? 0 : part.size() + 2);
  QStringList pieces{entry.Description.left(std::max<qsizetype>(0, room)).trimmed(), part};
  pieces.removeAll(QString());
  return Storable(title + Dash + pieces.join(", "), TLabelType::NameLimit);
}

TStockConversion ConvertStock(const TStockEntry& entry, int layout, bool turned) {
  TStockConversion c;
  c.Name = StockTypeName(entry, layout, turned);
  c.Problem = LayoutProblem(entry, layout, entry.Metric());
  if (!c.Problem.isEmpty()) return c;
  c.Feed = FeedOf(entry, turned);
  c.Type = MakeType(entry, layout, c.Name, c.Feed);
  if (!Fits(*c.Type)) {
    c.Type.reset();
    c.Problem = "It is too large for a label type.";
  }
  return c;
}
