/*
 * Works out a stock's title, unit system, sheet size and label rectangles from its fields, and
 * lets an equivalent part take over another part's sheet.
 */
#include "stock/StockEntry.h"

#include <algorithm>

QString TStockEntry::Title() const { return Part.isEmpty() ? Brand : Brand + ' ' + Part; }

bool TStockEntry::Metric() const {
  if (MetricLengths != InchLengths) return MetricLengths;
  // Points only, or both kinds: the paper decides.
  return !PaperId.startsWith("US", Qt::CaseInsensitive);
}

QSizeF TStockEntry::SheetSize() const {
  if (PaperWidth > 0 && PaperHeight > 0) return {PaperWidth, PaperHeight};
  double right = 0, bottom = 0;
  for (const TStockLayout& l : Layouts) {
    const double across = std::max(0, l.Across - 1), down = std::max(0, l.Down - 1);
    // The left margin is assumed again on the right: X0 10, three across, Dx 100 and Width 90 give
    // 20 + 200 + 90 = 310.
    right = std::max(right, 2 * l.X0 + across * l.Dx + Width);
    bottom = std::max(bottom, 2 * l.Y0 + down * l.Dy + Height);
  }
  return {right, bottom};
}

std::vector<QRectF> TStockEntry::Positions(int layout) const {
  std::vector<QRectF> positions;
  if (layout < 0 || layout >= int(Layouts.size())) return positions;
  const TStockLayout& l = Layouts[layout];
  for (int row = 0; row < l.Down; ++row)
    for (int column = 0; column < l.Across; ++column) {
      if (int(positions.size()) >= MaxPositions) return positions;
      positions.emplace_back(l.X0 + column * l.Dx, l.Y0 + row * l.Dy, Width, Height);
    }
  return positions;
}

void TStockEntry::TakeSheet(const TStockEntry& from) {
  // Set aside first, since the whole-struct copy below overwrites them; Problem, shape, paper and
  // layouts do come from the other sheet.
  const QString brand = Brand, part = Part, equiv = Equiv, file = File, description = Description;
  const qint64 line = Line;
  *this = from;
  Brand = brand;
  Part = part;
  Equiv = equiv;
  File = file;
  Line = line;
  if (!description.isEmpty()) Description = description;
}
