/*
 * Computes new places for a set of rectangles without touching any object. ArrangedAreas copies
 * the areas and either aligns each one to the common bounds or distributes them all along one
 * axis; sizes do not change. The command tests rely on the commands' numeric order, with the
 * aligning ones before the two distributing ones.
 */
#include "document/Arrangement.h"

#include "objects/Commands.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

QRect Bounds(const std::vector<QRect>& areas) {
  // A default QRect is null and adds nothing to a union, so the first area is taken as it is.
  QRect bounds;
  for (const QRect& area : areas) bounds |= area;
  return bounds;
}

QRect Aligned(QRect area, const QRect& bounds, int command) {
  switch (command) {
    case cmAlignObjectsLeft: area.moveLeft(bounds.left()); break;
    case cmAlignObjectsRight: area.moveRight(bounds.right()); break;
    // In bounds from 0 with width 100, an area 30 wide gets left 35.
    case cmAlignObjectsCentres: area.moveLeft(bounds.left() + (bounds.width() - area.width()) / 2); break;
    case cmAlignObjectsTop: area.moveTop(bounds.top()); break;
    case cmAlignObjectsBottom: area.moveBottom(bounds.bottom()); break;
    case cmAlignObjectsMiddles: area.moveTop(bounds.top() + (bounds.height() - area.height()) / 2); break;
    default: break;
  }
  return area;
}

// Along one axis: start and length of each area; each start placed so that the gaps are equal,
// rounded once from the exact place so that no gap differs from another by more than a pixel.
void Distribute(std::vector<QRect>& areas, bool across) {
  const auto start = [across](const QRect& r) { return across ? r.left() : r.top(); };
  const auto length = [across](const QRect& r) { return across ? r.width() : r.height(); };
  std::vector<size_t> order(areas.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Stable, so areas with the same start keep the order given.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return start(areas[a]) < start(areas[b]); });
  const QRect& first = areas[order.front()];
  const QRect& last = areas[order.back()];
  long long occupied = 0;
  for (const QRect& area : areas) occupied += length(area);
  // Needs at least two areas, which ArrangedAreas ensures. Starts 0, 15 and 50 with lengths of 10
  // span 60 and occupy 30, so the gap is 15 and the starts become 0, 25 and 50. The gap is
  // negative when the areas take more room than the span.
  const double gap = double(start(last) + length(last) - start(first) - occupied) / double(areas.size() - 1);
  double at = start(first);
  for (size_t i : order) {
    QRect& area = areas[i];
    const int place = int(std::lround(at));
    across ? area.moveLeft(place) : area.moveTop(place);
    at += length(area) + gap;
  }
}

}  // namespace

bool IsArrangeCommand(int command) { return command >= cmAlignObjectsLeft && command <= cmDistributeDown; }

int ObjectsToArrange(int command) { return command >= cmDistributeAcross ? 3 : 2; }

std::vector<QRect> ArrangedAreas(const std::vector<QRect>& areas, int command) {
  std::vector<QRect> arranged = areas;
  if (!IsArrangeCommand(command) || int(areas.size()) < ObjectsToArrange(command)) return arranged;
  if (command == cmDistributeAcross || command == cmDistributeDown) {
    Distribute(arranged, command == cmDistributeAcross);
    return arranged;
  }
  // Taken from the untouched input, so each area is aligned to the same rectangle.
  const QRect bounds = Bounds(areas);
  for (QRect& area : arranged) area = Aligned(area, bounds, command);
  return arranged;
}
