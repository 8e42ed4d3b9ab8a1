/*
 * Computes and applies the places of the windows in an MDI workspace. Windows picks the visible
 * ones, minimized or not, front one first, and the three arranging functions work on that list in
 * viewport coordinates. TileRects is pure arithmetic on rectangles and touches no window.
 */
#include "app/MdiTiling.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cmath>

namespace {

QList<QMdiSubWindow*> Windows(QMdiArea& area, bool minimized) {
  QList<QMdiSubWindow*> found;
  const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)  // front first
    if (!(*it)->isHidden() && (*it)->isMinimized() == minimized) found << *it;
  return found;
}

}  // namespace

std::vector<QRect> TileRects(int n, const QRect& area, bool sideBySide) {
  std::vector<QRect> tiles;
  if (n <= 0) return tiles;
  // With n = 7 this gives 2 rows and 3 columns, filled 2, 2 and 3; swapped, 3 rows and 2 columns,
  // filled 3 and 4. Both numbers are at least 1, so the divisions below hold.
  int rows = std::max(1, int(std::sqrt(double(n))));
  int columns = n / rows;
  if (!sideBySide) std::swap(rows, columns);
  const int width = area.width() / columns;
  int height = area.height() / rows;
  int x = area.left();
  for (int column = 1; column <= columns && int(tiles.size()) < n; ++column) {
    if (column == columns) {
      // The earlier columns hold (columns - 1) * rows windows, so at least one is left here and
      // the height is never divided by zero.
      rows = n - int(tiles.size());
      height = area.height() / rows;
    }
    int y = area.top();
    for (int row = 1; row <= rows && int(tiles.size()) < n; ++row) {
      tiles.emplace_back(x, y, width, height);
      y += height;
    }
    x += width;
  }
  return tiles;
}

void TileSubWindows(QMdiArea& area, bool sideBySide) {
  const QList<QMdiSubWindow*> windows = Windows(area, false);
  if (windows.isEmpty()) return;
  for (QMdiSubWindow* window : windows)
    if (window->isMaximized()) window->showNormal();
  QRect space = area.viewport()->rect();
  // Minimized windows keep their row at the bottom.
  const QList<QMdiSubWindow*> icons = Windows(area, true);
  // Takes one icon's height off the bottom, which leaves room for a single row.
  if (!icons.isEmpty()) space.setBottom(space.bottom() - icons.first()->height());
  const std::vector<QRect> tiles = TileRects(int(windows.size()), space, sideBySide);
  for (size_t i = 0; i < tiles.size(); ++i) windows[qsizetype(i)]->setGeometry(tiles[i]);
}

void CascadeSubWindows(QMdiArea& area, int step) {
  QList<QMdiSubWindow*> windows = Windows(area, false);
  if (windows.isEmpty()) return;
  std::reverse(windows.begin(), windows.end());  // the front one last, on top
  QMdiSubWindow* front = windows.last();
  for (QMdiSubWindow* window : windows)
    if (window->isMaximized()) window->showNormal();
  const QSize room = area.viewport()->size();
  // Four windows at step 20 spread 60, so in a room of 800 by 600 each is 740 by 540 and the last
  // one, at (60, 60), ends exactly at the edge.
  const int spread = step * int(windows.size() - 1);
  const QSize common(room.width() - spread, room.height() - spread);
  QPoint at(0, 0);
  for (QMdiSubWindow* window : windows) {
    // The bound comes last, so the workspace wins over a larger size hint.
    const QSize size = common.expandedTo(window->sizeHint()).boundedTo(room);
    if (at.x() + size.width() > room.width() || at.y() + size.height() > room.height()) at = QPoint(0, 0);
    window->setGeometry(QRect(at, size));
    window->raise();
    at += QPoint(step, step);
  }
  area.setActiveSubWindow(front);
}

void ArrangeMinimized(QMdiArea& area) {
  const QList<QMdiSubWindow*> icons = Windows(area, true);
  const QRect space = area.viewport()->rect();
  int x = space.left();
  // QRect::bottom() and right() name the last pixel inside, hence the + 1 here and below.
  int y = space.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* icon : icons) {
    // The first test lets an icon wider than the workspace stand alone in its row instead of
    // leaving an empty row beneath it.
    if (x > space.left() && x + icon->width() > space.right() + 1) {
      x = space.left();
      y -= rowHeight;
      rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, icon->height());
    icon->move(x, y - icon->height());
    x += icon->width();
  }
}
