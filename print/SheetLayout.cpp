/*
 * Works out where each label of a stock lies on its sheet and puts into words what does not fit.
 * The constructor takes the measurements over once, both rounded and exact; the methods only read
 * them and derive positions from the exact ones. Lengths inside are tenths of a millimetre while
 * page sizes come in as millimetres, hence the factors of ten. OverrunText joins the searches for
 * the first column and row past the page with the overruns of the last ones.
 */
#include "print/SheetLayout.h"
#include <QCoreApplication>

#include "stock/LabelType.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Nearest, an exact half to the even neighbour (the default rounding mode). Values a hair off a
// half from the arithmetic of inches (25.4 has no exact binary form) count as the half.
int32_t Nearest(double v) { return int32_t(std::nearbyint(std::round(v * 1e6) / 1e6)); }

// Left unrounded, so that an edge can be summed up first and go through Nearest once.
double Tenths(const TLabelType& type, TMeasurement m) { return type.Millimetres(m) * 10; }

// A run of columns or rows for a sentence: "column 3", "rows 7 to 8".
QString Span(const QString& one, const QString& many, int first, int count) {
  // first counts from 0 and count is the number of all columns or rows, not the run's length:
  // first 6 of count 8 gives "rows 7 to 8".
  if (first == count - 1) return QStringLiteral("%1 %2").arg(one).arg(first + 1);
  return QStringLiteral("%1 %2 to %3").arg(many).arg(first + 1).arg(count);
}

QString Millimetres(double tenths) { return QString::number(tenths / 10.0, 'f', 1); }

// Several columns or rows overrun by different amounts and tenths is that of the last one, hence
// "up to".
QString Overrun(const QString& span, bool single, double tenths, const QString& edge) {
  const QString verb = single ? QStringLiteral("runs") : QStringLiteral("run up to");
  return QStringLiteral("%1 %2 %3 mm past its %4 edge").arg(span, verb, Millimetres(tenths), edge);
}

}  // namespace

// Negative counts become 0, the one value the methods test for before they divide or look for a
// last column or row.
TSheetLayout::TSheetLayout(const TLabelType& type)
    : Across(std::max<int>(0, type.LabelsAcross)), Down(std::max<int>(0, type.LabelsDown)),
      LabelWidth(type.Scaled(TMeasurement::LabelWidth, 10)), LabelHeight(type.Scaled(TMeasurement::LabelHeight, 10)),
      TopMargin(type.Scaled(TMeasurement::TopMargin, 10)), LeftMargin(type.Scaled(TMeasurement::LeftMargin, 10)),
      HorizontalGap(type.Scaled(TMeasurement::HorizontalGap, 10)),
      VerticalGap(type.Scaled(TMeasurement::VerticalGap, 10)), ExactWidth(Tenths(type, TMeasurement::LabelWidth)),
      ExactHeight(Tenths(type, TMeasurement::LabelHeight)), ExactTopMargin(Tenths(type, TMeasurement::TopMargin)),
      ExactLeftMargin(Tenths(type, TMeasurement::LeftMargin)),
      ExactHorizontalGap(Tenths(type, TMeasurement::HorizontalGap)),
      ExactVerticalGap(Tenths(type, TMeasurement::VerticalGap)) {}

TLabelOrigin TSheetLayout::Origin(int position, double offsetX, double offsetY) const {
  TLabelOrigin origin;
  if (Across <= 0) return origin;
  // Positions run along a row first: with 3 across, position 7 is row 2, column 1, both counted
  // from 0.
  origin.Row = position / Across;
  origin.Column = position % Across;
  // The offset goes off before the rounding. Rows of a third of an inch (84.67 tenths) without
  // margin or gap put row 3 at 254; adding up a rounded 85 would give 255.
  origin.Top = Nearest(RowTop(origin.Row) - offsetY);
  origin.Left = Nearest(ColumnLeft(origin.Column) - offsetX);
  origin.Bottom = Nearest(RowBottom(origin.Row) - offsetY);
  origin.Right = Nearest(ColumnRight(origin.Column) - offsetX);
  return origin;
}

QPointF TSheetLayout::ExactCorner(int position) const {
  if (Across <= 0) return {};
  return QPointF(ColumnLeft(position % Across), RowTop(position / Across)) / 10;
}

QString TSheetLayout::SkipProblem(int skip) const {
  // With 24 positions a skip of 23 passes and 24 is refused.
  if (skip < Positions() || Positions() <= 0) return QString();
  return QCoreApplication::translate("Message", "A sheet of this stock has %1 positions: skip 0 to %2 of them.")
      .arg(Positions())
      .arg(Positions() - 1);
}

QSizeF TSheetLayout::Extent() const {
  if (Across <= 0 || Down <= 0) return {};
  // The margins before the first label are included, but no gap or margin after the last.
  return QSizeF(ColumnRight(Across - 1), RowBottom(Down - 1)) / 10;
}

double TSheetLayout::RightOverrun(QSizeF pageMm) const {
  if (Across <= 0) return 0;
  // The result is in tenths of a millimetre, as Overrun takes it: a last edge at 2120 on a page
  // 210 mm wide gives 20, shown as "2.0 mm".
  return std::max(0.0, ColumnRight(Across - 1) - pageMm.width() * 10);
}

double TSheetLayout::BottomOverrun(QSizeF pageMm) const {
  if (Down <= 0) return 0;
  return std::max(0.0, RowBottom(Down - 1) - pageMm.height() * 10);
}

int TSheetLayout::FirstColumnPast(QSizeF pageMm) const {
  int column = 0;
  while (column < Across && ColumnRight(column) <= pageMm.width() * 10) ++column;
  return column;
}

int TSheetLayout::FirstRowPast(QSizeF pageMm) const {
  int row = 0;
  while (row < Down && RowBottom(row) <= pageMm.height() * 10) ++row;
  return row;
}

QString TSheetLayout::OverrunText(QSizeF pageMm, const QString& pageName) const {
  QStringList parts;
  const int column = FirstColumnPast(pageMm);
  if (column < Across)
    parts << Overrun(Span("column", "columns", column, Across), column == Across - 1, RightOverrun(pageMm), "right");
  const int row = FirstRowPast(pageMm);
  if (row < Down) parts << Overrun(Span("row", "rows", row, Down), row == Down - 1, BottomOverrun(pageMm), "bottom");
  if (parts.isEmpty()) return QString();
  const QString page =
      QStringLiteral("%1, %2 x %3 mm")
          .arg(pageName, QString::number(pageMm.width(), 'f', 0), QString::number(pageMm.height(), 'f', 0));
  // Both values go in with one call, so that a percent sign in the page's name is not taken for a
  // place to fill.
  return QStringLiteral(
             "This label stock does not fit the printer's page (%1): %2. Labels there will be cut off; "
             "you can still print.")
      .arg(page, parts.join(QStringLiteral(", and ")));
}
