#include "document/LabRulerWindow.h"

#include "document/FrameServices.h"
#include "document/LabWindow.h"
#include "platform/NextTick.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/DC.h"
#include "platform/ProgramFiles.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr double MetricStep = 2;        // millimetres
constexpr double InchStep = 0.0625;     // a sixteenth
const QColor Workspace(128, 128, 128);  // what shows before the strip is painted

// A line from (x1, y1) to (x2, y2), the end left out, as MoveTo and LineTo draw it.
void AxisLine(TDC& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

}  // namespace

TLabRulerWindow::TLabRulerWindow(TLabWindow* window) : QWidget(window->Client()), LabelWindow(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabRulerWindow::Reposition() {
  const TPasteWindow* canvas = LabelWindow->Canvas.get();
  if (!canvas) return;
  setGeometry(canvas->Attr.X, canvas->Attr.Y - 19, canvas->Attr.W, 20);
}

void TLabRulerWindow::Paint(TDC& dc) {
  PaintBackground(dc, true);
  PaintMarks(dc, true);
}

bool TLabRulerWindow::CanPaint() const { return !FrameServices()->ShuttingDown() && LabelWindow->Canvas; }

bool TLabRulerWindow::SelectedArea(TRect& area) const {
  const TPasteWindow* canvas = LabelWindow->Canvas.get();
  if (!canvas || !canvas->Selected) return false;
  // Canvas and ruler are siblings; each client area lies one border pixel inside its window.
  const QPoint offset = QPoint(canvas->Attr.X, canvas->Attr.Y) - pos();
  area = FromQRect(canvas->SelectionBounds().translated(offset));
  return true;
}

void TLabRulerWindow::PaintBackground(TDC& dc, bool horizontal) {
  if (!CanPaint()) return;
  TRect area;
  const bool selected = SelectedArea(area);
  const int w = ClientSize().width();
  const int h = ClientSize().height();
  const TPen pen = dc.GetPen();
  const TBrush brush = dc.SelectBrush(StockBrush(LTGRAY_BRUSH));
  dc.Rectangle(0, 0, w, h);
  // Light along the top and left, shadow along the right and bottom: the strip looks raised.
  dc.SelectPen(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  AxisLine(dc, 0, 0, w - 1, 0);
  AxisLine(dc, 0, 0, 0, h - 1);
  dc.SelectPen(CreatePen(PS_SOLID, 1, RGB(128, 128, 128)));
  AxisLine(dc, w - 1, 0, w - 1, h - 1);
  AxisLine(dc, w - 1, h - 1, 1, h - 1);
  AxisLine(dc, w - 2, 1, w - 2, h - 1);
  AxisLine(dc, w - 2, h - 1, 2, h - 1);
  if (selected) {
    const TRect band = horizontal ? TRect{area.Left, 1, area.Right, h - 1} : TRect{1, area.Top, w - 1, area.Bottom};
    dc.FillRect(band, StockBrush(WHITE_BRUSH));
    dc.SelectPen(CreatePen(PS_SOLID, 1, RGB(32, 32, 32)));
    AxisLine(dc, band.Left, band.Top, band.Right - 1, band.Top);
    AxisLine(dc, band.Left, band.Top, band.Left, band.Bottom - 1);
  }
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
}

void TLabRulerWindow::PaintMarks(TDC& dc, bool horizontal) {
  if (!CanPaint()) return;
  const bool metric = LabelWindow->MetricRulers;
  TTickRun run(metric, metric ? MetricStep : InchStep, horizontal ? ScreenPixelsX : ScreenPixelsY);
  if (!run.Advances()) return;
  const int w = ClientSize().width();
  const int h = ClientSize().height();
  const int far = horizontal ? w : h;
  int p = 0;
  do {
    const TTick tick = run.Next();
    p = tick.Pixel;
    if (horizontal)
      AxisLine(dc, p, h - 2, p, h - tick.MarkLength);
    else
      AxisLine(dc, w - 1, p, w - tick.MarkLength, p);
  } while (p <= far);
}

void TLabRulerWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Workspace);
  TDC dc(&painter);
  dc.FrameRect(TRect{0, 0, width(), height()}, StockBrush(BLACK_BRUSH));
  const QSize client = ClientSize();
  dc.SetViewportOrg(1, 1);
  dc.IntersectClipRect(0, 0, client.width(), client.height());
  Paint(dc);
}

void TLabRulerWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }
