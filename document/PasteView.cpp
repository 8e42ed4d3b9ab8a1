#include "document/PasteView.h"

#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/DC.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr TColorRef FrameFill = RGB(192, 192, 192);
constexpr TColorRef HandleFill = RGB(96, 96, 96);

bool Has(int hit, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), hit) != codes.end(); }
bool SizesLeft(int hit) { return Has(hit, {HTLEFT, HTTOPLEFT, HTBOTTOMLEFT}); }
bool SizesRight(int hit) { return Has(hit, {HTRIGHT, HTTOPRIGHT, HTBOTTOMRIGHT}); }
bool SizesTop(int hit) { return Has(hit, {HTTOP, HTTOPLEFT, HTTOPRIGHT}); }
bool SizesBottom(int hit) { return Has(hit, {HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT}); }

Qt::CursorShape CursorFor(int hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
  }
}

int16_t Coordinate(int v) {
  return int16_t(std::clamp(v, int(std::numeric_limits<int16_t>::min()), int(std::numeric_limits<int16_t>::max())));
}

// One edge of a sizing drag: the moving edge follows the pointer, the size stays at least least.
void SizeEdges(int& low, int& high, int delta, bool movesLow, bool movesHigh, int least) {
  if (movesLow) low = std::min(low + delta, high - least);
  if (movesHigh) high = std::max(high + delta, low + least);
}

// Paints in the canvas's client coordinates, clipped to the drawing area.
void InClient(TDC& dc, const QRect& client, const std::function<void(TDC&)>& paint) {
  const int saved = dc.SaveDC();
  dc.SetViewportOrg(client.left(), client.top());
  dc.IntersectClipRect(0, 0, client.width(), client.height());
  paint(dc);
  dc.RestoreDC(saved);
}

}  // namespace

// The press that started a move or a size, and what the object looked like then.
struct TPasteView::TTracking {
  TLabObjWindow* Obj = nullptr;
  std::weak_ptr<void> Alive;
  int Hit = HTNOWHERE;
  QPoint Start;
  QRect StartRect;
};

TPasteView::TPasteView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

TPasteView::~TPasteView() {
  if (Shown && Shown->View == this) Shown->View = nullptr;
}

void TPasteView::SetCanvas(TPasteWindow* canvas) {
  if (Shown && Shown->View == this) Shown->View = nullptr;
  Tracking.reset();
  Shown = canvas;
  if (Shown) Shown->View = this;
  SyncGeometry();
  update();
}

void TPasteView::SyncGeometry() {
  if (!Shown || !Shown->HasWindow()) {
    hide();
    return;
  }
  setGeometry(Shown->Attr.X, Shown->Attr.Y, Shown->Attr.W, Shown->Attr.H);
  show();
}

// ---- painting

void TPasteView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TDC dc(&painter);
  PaintCanvas(dc);
}

void TPasteView::PaintCanvas(TDC& dc) const {
  const int width = Shown ? Shown->Attr.W : this->width();
  const int height = Shown ? Shown->Attr.H : this->height();
  const TPen pen = dc.SelectPen(StockPen(BLACK_PEN));
  const TBrush brush = dc.SelectBrush(StockBrush(WHITE_BRUSH));
  dc.Rectangle(0, 0, width, height);
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  if (!Shown || !dc.IsValid()) return;
  const QRect client(1, 1, Shown->ClientWidth(), Shown->ClientHeight());
  InClient(dc, client, [this](TDC& inside) { Shown->Paint(inside); });
  // Each object on a context of its own, clipped to its area; then the frames over them all.
  for (TWindowsObject* window : Shown->StackingOrder())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(window)) PaintObject(*dc.Painter(), *obj, client);
  InClient(dc, client, [this](TDC& inside) {
    for (TWindowsObject* window : Shown->StackingOrder())
      if (auto* obj = dynamic_cast<TLabObjWindow*>(window); obj && obj->FrameShown) PaintFrame(inside, *obj);
  });
}

void TPasteView::PaintObject(QPainter& painter, TLabObjWindow& obj, const QRect& client) const {
  // Painting reaches the area only, as a window's painting reaches its client area.
  const QRect area = obj.Area().translated(client.topLeft());
  const QRect clip = area & client;
  if (clip.isEmpty()) return;
  painter.save();
  painter.setClipRect(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  painter.fillRect(clip, Qt::white);  // the window colour, where the kind does not paint
  painter.translate(area.topLeft());
  {
    TDC dc(&painter);
    obj.Paint(dc);
  }
  painter.restore();
}

void TPasteView::PaintFrame(TDC& dc, const TLabObjWindow& obj) const {
  const QRect outer = obj.OuterRect();
  const QRect area = obj.Area();
  const int l = outer.left(), t = outer.top(), r = outer.left() + outer.width(), b = outer.top() + outer.height();
  const TBrush fill = CreateSolidBrush(FrameFill);
  dc.FillRect(TRect{l, t, r, area.top()}, fill);
  dc.FillRect(TRect{l, area.top() + area.height(), r, b}, fill);
  dc.FillRect(TRect{l, area.top(), area.left(), area.top() + area.height()}, fill);
  dc.FillRect(TRect{area.left() + area.width(), area.top(), r, area.top() + area.height()}, fill);
  // The corners, as far as they size both ways, stand out from the edges.
  const int reach = 2 * std::max(obj.ShownFrameX(), obj.ShownFrameY());
  if (reach > 2) {
    const TBrush handle = CreateSolidBrush(HandleFill);
    for (const int x : {l, r - reach})
      for (const int y : {t, b - reach}) {
        dc.FillRect(TRect{x, y, x + reach, y + obj.ShownFrameY()}, handle);
        dc.FillRect(TRect{x, y, x + obj.ShownFrameX(), y + reach}, handle);
        dc.FillRect(TRect{x, y + reach - obj.ShownFrameY(), x + reach, y + reach}, handle);
        dc.FillRect(TRect{x + reach - obj.ShownFrameX(), y, x + reach, y + reach}, handle);
      }
  }
  dc.FrameRect(TRect{l, t, r, b}, StockBrush(BLACK_BRUSH));
}

// ---- mouse

TLabObjWindow* TPasteView::ObjectAt(QPoint p) const {
  return Shown ? dynamic_cast<TLabObjWindow*>(Shown->ChildWindowFromPoint(p.x(), p.y())) : nullptr;
}

void TPasteView::mousePressEvent(QMouseEvent* event) {
  if (!Shown) return;
  const QPoint p = ToCanvas(event->position().toPoint());
  TLabObjWindow* obj = ObjectAt(p);
  if (event->button() == Qt::RightButton) {
    if (obj) obj->RightButtonDown(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (!obj) {
    Shown->Select(nullptr);
    return;
  }
  const int hit = obj->HitTest(p);
  const std::weak_ptr<void> alive = obj->LifeToken();
  obj->LeftButtonDown();
  if (!alive.expired() && hit != HTCLIENT) StartTracking(*obj, hit, p);
}

void TPasteView::StartTracking(TLabObjWindow& obj, int hit, QPoint p) {
  Tracking = std::make_unique<TTracking>();
  Tracking->Obj = &obj;
  Tracking->Alive = obj.LifeToken();
  Tracking->Hit = hit;
  Tracking->Start = p;
  Tracking->StartRect = obj.OuterRect();  // with the frame the press has just shown
}

void TPasteView::Track(QPoint p) {
  if (Tracking->Alive.expired()) {
    Tracking.reset();
    return;
  }
  TLabObjWindow& obj = *Tracking->Obj;
  const QPoint delta = p - Tracking->Start;
  const QRect start = Tracking->StartRect;
  int left = start.left(), top = start.top();
  int right = left + start.width(), bottom = top + start.height();
  const int hit = Tracking->Hit;
  if (hit == HTCAPTION) {
    left += delta.x(), right += delta.x(), top += delta.y(), bottom += delta.y();
  } else {
    const QSize least = obj.MinTrackSize();
    SizeEdges(left, right, delta.x(), SizesLeft(hit), SizesRight(hit), std::max(1, least.width()));
    SizeEdges(top, bottom, delta.y(), SizesTop(hit), SizesBottom(hit), std::max(1, least.height()));
  }
  obj.MoveWindow(Coordinate(left), Coordinate(top), Coordinate(right - left), Coordinate(bottom - top));
}

void TPasteView::UpdateCursor(QPoint p) {
  const TLabObjWindow* obj = ObjectAt(p);
  setCursor(CursorFor(obj ? obj->HitTest(p) : HTNOWHERE));
}

void TPasteView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = ToCanvas(event->position().toPoint());
  if (Tracking && (event->buttons() & Qt::LeftButton))
    Track(p);
  else
    UpdateCursor(p);
}

void TPasteView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Tracking) return;
  if (event->buttons() == Qt::NoButton) Track(ToCanvas(event->position().toPoint()));
  Tracking.reset();
}

void TPasteView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!Shown || event->button() != Qt::LeftButton) return;
  if (TLabObjWindow* obj = ObjectAt(ToCanvas(event->position().toPoint()))) obj->EditAction();
}
