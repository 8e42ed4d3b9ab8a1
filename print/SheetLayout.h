#pragma once
// Where the labels of a stock sit on the sheet: the corners of its positions in tenths of a
// millimetre, row by row from the top left, computed in 32 bits so that no sheet wraps around.

#include <QSizeF>
#include <QString>
#include <cstdint>

class TLabelType;

struct TLabelOrigin {
  int Row = 0;
  int Column = 0;
  int32_t Top = 0;   // from the sheet's top edge, down
  int32_t Left = 0;  // from the sheet's left edge, right
};

class TSheetLayout {
public:
  explicit TSheetLayout(const TLabelType& type);

  int Across = 0;
  int Down = 0;
  // The measurements, scaled to tenths of a millimetre.
  int32_t LabelWidth = 0;
  int32_t LabelHeight = 0;
  int32_t TopMargin = 0;
  int32_t LeftMargin = 0;
  int32_t HorizontalGap = 0;
  int32_t VerticalGap = 0;

  int Positions() const { return Across * Down; }
  // Position i's corner less the printing offset (the printable area's corner on the sheet, in
  // tenths of a millimetre, each rounded half to even).
  TLabelOrigin Origin(int position, double offsetX = 0, double offsetY = 0) const;

  // How far the last column and row reach past a page of that size in millimetres (0: they fit).
  double RightOverrun(QSizeF pageMm) const;
  double BottomOverrun(QSizeF pageMm) const;
  // The first column and row that run past the page (Across, Down: none).
  int FirstColumnPast(QSizeF pageMm) const;
  int FirstRowPast(QSizeF pageMm) const;
  // Plain words for a user when labels run past the page (pageName: "A4"); empty when all fit.
  QString OverrunText(QSizeF pageMm, const QString& pageName) const;

private:
  int32_t ColumnRight(int column) const { return LeftMargin + column * (LabelWidth + HorizontalGap) + LabelWidth; }
  int32_t RowBottom(int row) const { return TopMargin + row * (LabelHeight + VerticalGap) + LabelHeight; }
};
