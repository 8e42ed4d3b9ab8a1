#pragma once
// Where the labels of a stock sit on the sheet: the edges of its positions in tenths of a
// millimetre, row by row from the top left. Each edge is computed from the stock's exact
// measurements and rounded once, so that rounding never adds up along a row or a column (an
// inch stock's pitch is no whole number of tenths); 32 bits, so that no sheet wraps around.

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>

class TLabelType;

struct TLabelOrigin {
  int Row = 0;
  int Column = 0;
  int32_t Top = 0;     // from the sheet's top edge, down
  int32_t Left = 0;    // from the sheet's left edge, right
  int32_t Bottom = 0;  // the label's far edges, rounded on their own
  int32_t Right = 0;
};

class TSheetLayout {
public:
  explicit TSheetLayout(const TLabelType& type);

  int Across = 0;
  int Down = 0;
  // The measurements, scaled to tenths of a millimetre and rounded half to even.
  int32_t LabelWidth = 0;
  int32_t LabelHeight = 0;
  int32_t TopMargin = 0;
  int32_t LeftMargin = 0;
  int32_t HorizontalGap = 0;
  int32_t VerticalGap = 0;

  int Positions() const { return Across * Down; }
  // Position i's edges less the printing offset (the printable area's corner on the sheet, in
  // tenths of a millimetre), each rounded half to even.
  TLabelOrigin Origin(int position, double offsetX = 0, double offsetY = 0) const;
  // Position i's top-left corner on the sheet in millimetres, unrounded.
  QPointF ExactCorner(int position) const;

  // How far the last column and row reach past a page of that size in millimetres (0: they fit).
  double RightOverrun(QSizeF pageMm) const;
  double BottomOverrun(QSizeF pageMm) const;
  // The first column and row that run past the page (Across, Down: none).
  int FirstColumnPast(QSizeF pageMm) const;
  int FirstRowPast(QSizeF pageMm) const;
  // Plain words for a user when labels run past the page (pageName: "A4"); empty when all fit.
  QString OverrunText(QSizeF pageMm, const QString& pageName) const;
  // The far corner of the last position, millimetres: the least paper that holds every label.
  QSizeF Extent() const;
  // Why skipping that many positions of the first sheet is refused (a whole sheet or more would
  // feed an empty one); empty when it is not.
  QString SkipProblem(int skip) const;

private:
  // Exact edges in tenths of a millimetre.
  double ColumnLeft(int column) const { return ExactLeftMargin + column * (ExactWidth + ExactHorizontalGap); }
  double RowTop(int row) const { return ExactTopMargin + row * (ExactHeight + ExactVerticalGap); }
  double ColumnRight(int column) const { return ColumnLeft(column) + ExactWidth; }
  double RowBottom(int row) const { return RowTop(row) + ExactHeight; }

  double ExactWidth = 0;
  double ExactHeight = 0;
  double ExactTopMargin = 0;
  double ExactLeftMargin = 0;
  double ExactHorizontalGap = 0;
  double ExactVerticalGap = 0;
};
