// The label window's zoom: the canvas's size and place on screen, and zooming about a point.
#include "document/FrameServices.h"
#include "document/LabWindow.h"
#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "platform/desktop/ProgramFiles.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// An outer size on screen: the drawing area scaled, the border one pixel on each side.
int ScreenExtent(int outer, double scale) { return outer <= 2 ? outer : int(std::lround((outer - 2) * scale)) + 2; }

int ScreenPixel(int labelPixel, double scale) { return int(std::lround(labelPixel * scale)); }

}  // namespace

// Must stay in ascending order for the binary searches in NextZoom, with MinZoom first and MaxZoom
// last.
const std::vector<int>& TLabWindow::ZoomLevels() {
  static const std::vector<int> levels{25, 50, 75, 100, 150, 200, 300, 400, 600, 800};
  return levels;
}

int TLabWindow::NextZoom(int percent, int direction) {
  const std::vector<int>& levels = ZoomLevels();
  // Percent need not be a level itself: up, both 100 and 110 give 150; down, 110 gives 100 and 100
  // gives 75. At the ends the limit is returned.
  if (direction > 0) {
    const auto next = std::upper_bound(levels.begin(), levels.end(), percent);
    return next == levels.end() ? MaxZoom : *next;
  }
  const auto below = std::lower_bound(levels.begin(), levels.end(), percent);
  return below == levels.begin() ? MinZoom : *(below - 1);
}

bool TLabWindow::ZoomCommand(int id) {
  switch (id) {
    case cmZoomIn: SetZoom(NextZoom(ZoomPercent, 1)); return true;
    case cmZoomOut: SetZoom(NextZoom(ZoomPercent, -1)); return true;
    case cmZoomActualSize: SetZoom(100); return true;
    default: return false;
  }
}

void TLabWindow::SetZoom(int percent, std::optional<QPoint> anchor) {
  percent = std::clamp(percent, MinZoom, MaxZoom);
  if (percent == ZoomPercent) return;
  // The label point under the anchor, in label pixels of the drawing area.
  const QSize client = ClientSize();
  const QPoint at = anchor.value_or(QPoint(client.width() / 2, client.height() / 2));
  // Scrolling, the canvas's corner and its one-pixel border are taken off before dividing. This
  // must precede the change of ZoomPercent, which Scale() reads. With the corner at 25, no
  // scrolling and scale 1, an anchor at 226 is label pixel 200; at scale 2 that lies at 426, so
  // the window scrolls to 200.
  const QPointF label = QPointF(at + ScrollPosition() - CanvasScreenRect().topLeft() - QPoint(1, 1)) / Scale();
  ZoomPercent = percent;
  if (Canvas) Canvas->Reposition();
  // The new ranges must be set before ScrollTo, which can go only as far as they allow.
  UpdateScrollRange();
  const QPointF shown = QPointF(CanvasScreenRect().topLeft() + QPoint(1, 1)) + label * Scale();
  ScrollTo((shown - QPointF(at)).toPoint());
  Client()->update();
  InvalidateRulers();
  FrameServices()->ZoomChanged(ZoomPercent);
}

double TLabWindow::ScreenScale() const {
  // A screen of 144 dots per inch gives 1.5; without a usable value the scale is 1.
  const int dpi = logicalDpiX();
  return dpi > 0 ? dpi / double(LabelPixelsPerInch) : 1.0;
}

QSize TLabWindow::ScreenCanvasSize() const {
  if (!Canvas) return QSize();
  return QSize(ScreenExtent(Canvas->Attr.W, Scale()), ScreenExtent(Canvas->Attr.H, Scale()));
}

QSize TLabWindow::sizeHint() const {
  if (!Canvas) return QWidget::sizeHint();
  // Empty sizes leave no spare room, so CentredPlace returns its least margin, which is then
  // allowed on both sides.
  const QPoint corner = CentredPlace(QSize(), QSize(), ShowRulers);
  return ScreenCanvasSize() + QSize(2 * corner.x(), 2 * corner.y());
}

QRect TLabWindow::CanvasScreenRect() const {
  const QSize size = ScreenCanvasSize();
  return QRect(CentredPlace(size, ClientSize(), ShowRulers), size);
}

QRect TLabWindow::ToScreen(const QRect& r) const {
  // Both edges are rounded, not the width, so neighbouring rectangles meet without gap or overlap.
  const int left = ScreenPixel(r.left(), Scale());
  const int top = ScreenPixel(r.top(), Scale());
  return QRect(left, top, ScreenPixel(r.left() + r.width(), Scale()) - left,
               ScreenPixel(r.top() + r.height(), Scale()) - top);
}

QPoint TLabWindow::CentredPlace(QSize canvas, QSize client, bool rulers) {
  // With rulers, a canvas of 600 in a client width of 800 starts at (200 + 15) / 2 = 107.
  const int d = rulers ? 15 : -5;
  const int least = rulers ? 25 : 5;
  return QPoint(std::max((client.width() - canvas.width() + d) / 2, least),
                std::max((client.height() - canvas.height() + d) / 2, least));
}
