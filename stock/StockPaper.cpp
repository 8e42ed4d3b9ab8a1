/*
 * Turns a paper choice into millimetres, a display name and a settings text, and finds a paper
 * from such a text, from the extent of the labels or from a catalogue sheet. The standard sizes
 * come from one table that the lookups share; a custom size carries its own millimetres, and the
 * printer's paper has no size. Holding and FromCatalogue fall back on the printer's paper when
 * nothing fits, while Parse returns false and leaves its output untouched.
 */
#include "stock/StockPaper.h"
#include <QCoreApplication>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TPaperRow {
  TPaperKind Kind;
  const char* Text;
  const char* Name;
  QSizeF Mm;
};

// Name and Text count on a row for each kind but Printer and Custom, so a new standard kind needs
// one here.
const TPaperRow Rows[] = {
    {TPaperKind::A4, "A4", "A4", {210, 297}},
    {TPaperKind::Letter, "Letter", "US Letter", {215.9, 279.4}},
    {TPaperKind::Legal, "Legal", "US Legal", {215.9, 355.6}},
    {TPaperKind::A5, "A5", "A5", {148, 210}},
};

const TPaperRow* RowOf(TPaperKind kind) {
  for (const TPaperRow& row : Rows)
    if (row.Kind == kind) return &row;
  return nullptr;
}

// Two decimals at most, without trailing zeros: 101.6 stays "101.6" and 100 gives "100". Eight
// digits are enough for the 10000 mm limit with its decimals.
QString Number(double mm) { return QString::number(std::round(mm * 100) / 100, 'g', 8); }

// A custom size within what a page can be: positive and at most 10 m a side.
bool Plausible(QSizeF mm) {
  return std::isfinite(mm.width()) && std::isfinite(mm.height()) && mm.width() > 0 && mm.height() > 0 &&
         mm.width() <= 10000 && mm.height() <= 10000;
}

// A little slack: a stock that reaches exactly to the paper's edge holds on it.
bool Holds(QSizeF paper, QSizeF extent) {
  constexpr double slack = 0.05;
  return extent.width() <= paper.width() + slack && extent.height() <= paper.height() + slack;
}

}  // namespace

const TPaperKind TStockPaper::Standard[4] = {TPaperKind::A4, TPaperKind::Letter, TPaperKind::Legal, TPaperKind::A5};

QSizeF TStockPaper::SizeMm() const {
  if (Kind == TPaperKind::Custom) return CustomMm;
  const TPaperRow* row = RowOf(Kind);
  // The printer's paper has no row and gives a default QSizeF, for which isEmpty() is true.
  return row ? row->Mm : QSizeF();
}

QString TStockPaper::Name() const {
  if (Kind == TPaperKind::Printer) return QCoreApplication::translate("Message", "The printer's paper");
  if (Kind == TPaperKind::Custom)
    return QStringLiteral("%1 x %2 mm").arg(Number(CustomMm.width()), Number(CustomMm.height()));
  return QString::fromLatin1(RowOf(Kind)->Name);
}

QString TStockPaper::Text() const {
  if (Kind == TPaperKind::Printer) return QStringLiteral("Printer");
  if (Kind == TPaperKind::Custom)
    return QStringLiteral("%1x%2mm").arg(Number(CustomMm.width()), Number(CustomMm.height()));
  return QString::fromLatin1(RowOf(Kind)->Text);
}

bool TStockPaper::Parse(const QString& text, TStockPaper& paper) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("Printer"), Qt::CaseInsensitive) == 0) {
    paper = TStockPaper{};
    return true;
  }
  // Compared with Text, not Name, so "US Letter" is not accepted here.
  for (const TPaperRow& row : Rows)
    if (t.compare(QLatin1String(row.Text), Qt::CaseInsensitive) == 0) {
      paper = TStockPaper{row.Kind, {}};
      return true;
    }
  // The unit is required and applies to both sides: "4x6in" is captured as 4, 6 and in, giving
  // 101.6 x 152.4 mm.
  static const QRegularExpression size(R"(^(\d+(?:\.\d+)?)\s*[x×]\s*(\d+(?:\.\d+)?)\s*(mm|in)$)",
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = size.match(t);
  if (!m.hasMatch()) return false;
  const double unit = m.captured(3).compare(QLatin1String("in"), Qt::CaseInsensitive) == 0 ? 25.4 : 1;
  const QSizeF mm(m.captured(1).toDouble() * unit, m.captured(2).toDouble() * unit);
  if (!Plausible(mm)) return false;
  paper = TStockPaper{TPaperKind::Custom, mm};
  return true;
}

TStockPaper TStockPaper::Holding(QSizeF extentMm) {
  std::vector<const TPaperRow*> bySize;
  for (const TPaperRow& row : Rows) bySize.push_back(&row);
  // By area the order is A5, Letter, A4, Legal. An extent of 205 x 290 mm is too tall for Letter
  // and so gets A4.
  std::sort(bySize.begin(), bySize.end(), [](const TPaperRow* a, const TPaperRow* b) {
    return a->Mm.width() * a->Mm.height() < b->Mm.width() * b->Mm.height();
  });
  for (const TPaperRow* row : bySize)
    if (Holds(row->Mm, extentMm)) return TStockPaper{row->Kind, {}};
  return TStockPaper{};
}

TStockPaper TStockPaper::FromCatalogue(const QString& paperId, QSizeF sizePoints) {
  static const std::pair<const char*, TPaperKind> ids[] = {{"A4", TPaperKind::A4},
                                                           {"US-Letter", TPaperKind::Letter},
                                                           {"US-Legal", TPaperKind::Legal},
                                                           {"A5", TPaperKind::A5}};
  for (const auto& [id, kind] : ids)
    if (paperId.compare(QLatin1String(id), Qt::CaseInsensitive) == 0) return TStockPaper{kind, {}};
  // 288 x 432 points become 101.6 x 152.4 mm. A sheet of unknown size, 0 x 0, fails the test below
  // and gets the printer's paper.
  const QSizeF mm = sizePoints * (25.4 / 72);
  if (!Plausible(mm)) return TStockPaper{};
  // Rounded to a hundredth, as the label type's own lengths are.
  return TStockPaper{TPaperKind::Custom,
                     QSizeF(std::round(mm.width() * 100) / 100, std::round(mm.height() * 100) / 100)};
}

bool TStockPaper::operator==(const TStockPaper& other) const {
  // CustomMm has no meaning for the other kinds, so a leftover value there does not make two
  // papers differ.
  return Kind == other.Kind && (Kind != TPaperKind::Custom || CustomMm == other.CustomMm);
}
