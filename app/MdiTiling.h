#pragma once
// Arranging the windows of an MDI workspace as the old system did: tiling side by side or one
// above the other, and the minimized windows in rows along the bottom.

#include <QRect>
#include <vector>

class QMdiArea;

// The tiles for n windows in area: rows := floor(sqrt(n)) and columns := n / rows (swapped when
// one above the other); the last column takes the windows left over. Filled column by column.
std::vector<QRect> TileRects(int n, const QRect& area, bool sideBySide);

// Tiles the visible windows that are not minimized, the front one first, above the row of
// minimized windows; a maximized window is restored first.
void TileSubWindows(QMdiArea& area, bool sideBySide);
// Cascades the visible windows that are not minimized, back to front, each step below and right
// of the one before: each as large as the room the cascade leaves, never smaller than what it
// shows (its size hint) and never larger than the workspace, which it never leaves. A window
// that would reach past the workspace starts the cascade again at the top-left corner.
void CascadeSubWindows(QMdiArea& area, int step);
// The minimized windows left to right along the bottom, further rows above.
void ArrangeMinimized(QMdiArea& area);
