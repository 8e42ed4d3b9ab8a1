#include "document/LabRulerWindow.h"

#include "document/FrameServices.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/DC.h"
#include "platform/windows/NextTick.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr double MetricStep = 2;        // millimetres
constexpr double InchStep = 0.0625;     // a sixteenth
const QColor Workspace(128, 128, 128);  // what shows before the strip is painted

// Marks closer together than this are left out, the finer ones first, when the label is zoomed out.
constexpr double LeastMarkSpacing = 4;

// How many steps apart the marks of a length lie: every step, every fifth (10 mm), every fourth,
// eighth or sixteenth (quarter, half and whole inches).
int StepsBetween(int markLength, bool metric) {
  if (metric) return markLength == 10 ? 5 : 1;
  return markLength == 14 ? 16 : markLength == 10 ? 8 : markLength == 8 ? 4 : 1;
}

bool Shown(int markLength, bool metric, double stepPixels) {
  return StepsBetween(markLength, metric) * stepPixels >= LeastMarkSpacing;
}

// The numbers beside the centimetre or inch marks: 1, 2, 3, ... from the origin, every one that
// has room, else every second, fifth or tenth.
class TRulerNumbers {
public:
  TRulerNumbers(TDC& dc, bool metric, double stepPixels) : DC(dc), Metric(metric) {
    DC.SelectFont(NumberFont());
    DC.SetBkMode(TRANSPARENT);
    DC.SetTextColor(RGB(0, 0, 0));
    DC.SetTextAlign(TA_LEFT | TA_TOP);
    const double unitPixels = stepPixels * (metric ? 5 : 16);
    const int room = DC.GetTextExtent("00").width() + 4;
    for (int every : {1, 2, 5, 10})
      if (every * unitPixels >= room || every == 10) {
        Every = every;
        break;
      }
  }
  void Mark(int p, int markLength, bool horizontal) {
    if (markLength != (Metric ? 10 : 14)) return;
    ++Count;
    if (Count % Every != 0) return;
    // Beside the mark, clear of the shorter marks that follow it.
    if (horizontal)
      DC.TextOut(p + 2, 0, QString::number(Count));
    else
      DC.TextOut(1, p + 1, QString::number(Count));
  }

private:
  static TLogFont NumberFont() {
    TLogFont font;
    font.lfHeight = -10;
    font.SetFaceName("Arial");
    return font;
  }

  TDC& DC;
  bool Metric;
  int Every = 1;
  int Count = 0;
};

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
  if (!LabelWindow->Canvas) return;
  const QRect canvas = LabelWindow->CanvasScreenRect();
  setGeometry(canvas.x(), canvas.y() - 19, canvas.width(), 20);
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
  const QPoint offset = LabelWindow->CanvasScreenRect().topLeft() - pos();
  area = FromQRect(LabelWindow->ToScreen(canvas->SelectionBounds()).translated(offset));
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
  const int pixelsPerInch = horizontal ? ScreenPixelsX : ScreenPixelsY;
  const double step = metric ? MetricStep : InchStep;
  TTickRun run(metric, step, pixelsPerInch);
  if (!run.Advances()) return;
  const double scale = LabelWindow->Scale();
  const double stepPixels = step * pixelsPerInch / (metric ? 25.4 : 1.0) * scale;
  const int w = ClientSize().width();
  const int h = ClientSize().height();
  const int far = horizontal ? w : h;
  TRulerNumbers numbers(dc, metric, stepPixels);
  int p = 0;
  do {
    const TTick tick = run.Next();
    // The marks sit on label pixels, as the objects do at this zoom.
    p = int(std::lround(tick.Pixel * scale));
    if (!Shown(tick.MarkLength, metric, stepPixels)) continue;
    if (horizontal)
      AxisLine(dc, p, h - 2, p, h - tick.MarkLength);
    else
      AxisLine(dc, w - 1, p, w - tick.MarkLength, p);
    numbers.Mark(p, tick.MarkLength, horizontal);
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
