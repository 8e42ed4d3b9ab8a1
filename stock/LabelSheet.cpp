/*
 * Turns a label type into a sheet with a single layout, measured in points, and chooses the paper
 * for it.
 */
#include "stock/LabelSheet.h"

#include "stock/LabelType.h"

#include <algorithm>

namespace {

constexpr double PointsPerInch = 72;
constexpr double PointsPerMillimetre = 72 / 25.4;

}  // namespace

TStockEntry LabelSheet(const TLabelType& type) {
  const double unit = type.Metric ? PointsPerMillimetre : PointsPerInch;
  // A negative measurement becomes 0, and so does NaN, because std::max returns its first argument
  // when the comparison fails.
  const auto points = [&](TMeasurement m) { return std::max(0.0, type.Value(m) * unit); };
  TStockEntry sheet;
  sheet.Width = points(TMeasurement::LabelWidth);
  sheet.Height = points(TMeasurement::LabelHeight);
  TStockLayout layout;
  layout.Across = std::clamp<int>(type.LabelsAcross, 0, 99);
  layout.Down = std::clamp<int>(type.LabelsDown, 0, 99);
  layout.X0 = points(TMeasurement::LeftMargin);
  layout.Y0 = points(TMeasurement::TopMargin);
  // The step from one label to the next, not the gap: 2 inches wide with a 0.125 inch gap gives
  // 144 + 9 = 153 points.
  layout.Dx = sheet.Width + points(TMeasurement::HorizontalGap);
  layout.Dy = sheet.Height + points(TMeasurement::VerticalGap);
  sheet.Layouts.push_back(layout);
  const QSizeF needed = sheet.SheetSize();  // sized around the labels
  const QSizeF paper = type.Metric ? QSizeF(210 * PointsPerMillimetre, 297 * PointsPerMillimetre)
                                   : QSizeF(8.5 * PointsPerInch, 11 * PointsPerInch);
  // Half a point of slack keeps rounding from rejecting labels that fill the paper exactly.
  if (needed.width() <= paper.width() + 0.5 && needed.height() <= paper.height() + 0.5) {
    sheet.PaperWidth = paper.width();
    sheet.PaperHeight = paper.height();
  }
  return sheet;
}
