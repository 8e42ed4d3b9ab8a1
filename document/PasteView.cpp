/*
 * Shows a canvas and turns pointer events into selecting, moving and sizing its objects. Painting
 * goes from the white sheet through grid, objects and frames to the rubber band. A left press
 * starts either a band or a tracking record, mouse moves update it, and the release ends it. Hit
 * testing and bands work in label pixels inside the one-pixel border, while a drag keeps widget
 * points and divides the distance by the zoom. SetCanvas links view and canvas both ways, and
 * object pointers kept during a drag are used only while their life token holds.
 */
#include "document/PasteView.h"

#include "document/CanvasAccessible.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"
#include "platform/draw/DC.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr TColorRef FrameFill = RGB(192, 192, 192);
constexpr TColorRef HandleFill = RGB(96, 96, 96);

bool Has(int hit, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), hit) != codes.end();
}
// A corner belongs to two of these four tests: HTTOPLEFT sizes left and top, so one drag changes
// both axes.
bool SizesLeft(int hit) { return Has(hit, {HTLEFT, HTTOPLEFT, HTBOTTOMLEFT}); }
bool SizesRight(int hit) { return Has(hit, {HTRIGHT, HTTOPRIGHT, HTBOTTOMRIGHT}); }
bool SizesTop(int hit) { return Has(hit, {HTTOP, HTTOPLEFT, HTTOPRIGHT}); }
bool SizesBottom(int hit) { return Has(hit, {HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT}); }

// A hit that sizes nothing, HTCAPTION among them, keeps the plain arrow.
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

// Clamps instead of casting alone, because a far drag at a small zoom can leave the 16-bit range:
// 40000 becomes 32767, where a bare cast would wrap to -25536.
int16_t Coordinate(int v) {
  return int16_t(std::clamp(v, int(std::numeric_limits<int16_t>::min()), int(std::numeric_limits<int16_t>::max())));
}

// One edge of a sizing drag: the moving edge follows the pointer, the size stays at least least.
void SizeEdges(int& low, int& high, int delta, bool movesLow, bool movesHigh, int least) {
  // The moving edge stops before the fixed one, so the rectangle never turns inside out. With low
  // 10, high 50, least 8 and delta 60, low becomes min(70, 42) = 42 and high stays 50.
  if (movesLow) low = std::min(low + delta, high - least);
  if (movesHigh) high = std::max(high + delta, low + least);
}

// Paints in the canvas's client coordinates, clipped to the drawing area.
void InClient(TDC& dc, const QRect& client, const std::function<void(TDC&)>& paint) {
  const int saved = dc.SaveDC();
  // The origin moves first, so that the clip rectangle, given from 0, 0, lands on the client area.
  dc.SetViewportOrg(client.left(), client.top());
  dc.IntersectClipRect(0, 0, client.width(), client.height());
  paint(dc);
  dc.RestoreDC(saved);
}

}  // namespace

// The press that started a move or a size, and what the object looked like then; for a move,
// every object that moves with it.
struct TPasteView::TTracking {
  // May be used only while Alive has not expired; the object can be destroyed during the drag.
  TLabObjWindow* Obj = nullptr;
  std::weak_ptr<void> Alive;
  int Hit = HTNOWHERE;
  QPoint Start;  // the widget point pressed
  QRect StartRect;
  // Stays true once the pointer has moved, even if it returns to the start, so such a drag does
  // not count as a click on release.
  bool Moved = false;
  struct TMember {
    TLabObjWindow* Obj;
    std::weak_ptr<void> Alive;
    QRect StartRect;
  };
  // The other selected objects only. The pressed one is left out because Track moves it itself.
  std::vector<TMember> Group;
};

// A rubber band from the press on empty canvas to the pointer.
struct TPasteView::TBand {
  // Both ends are canvas points, and To may lie above or left of From; Band() puts them in order.
  QPoint From;
  QPoint To;
  bool Adds = false;  // Shift: the objects join the selection
};

TPasteView::TPasteView(QWidget* parent) : QWidget(parent) {
  // Without mouse tracking Qt sends moves only while a button is held, and the cursor could not
  // change over a frame.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  InstallCanvasAccessibility();
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

TPasteView::~TPasteView() {
  // The canvas may have been given another view since, so its pointer is cleared only if it still
  // names this one.
  if (Shown && Shown->View == this) Shown->View = nullptr;
}

void TPasteView::SetCanvas(TPasteWindow* canvas) {
  if (Shown && Shown->View == this) Shown->View = nullptr;
  // A drag or band in progress refers to the old canvas and must not carry over to the new one.
  Tracking.reset();
  Banding.reset();
  Shown = canvas;
  if (Shown) Shown->View = this;
  SyncGeometry();
  update();
}

void TPasteView::SyncGeometry() {
  // A canvas without a window keeps the view hidden. TLabelDocument::InstallCanvas calls this
  // again after MakeWindow, and that call brings the view up.
  if (!Shown || !Shown->HasWindow()) {
    hide();
    return;
  }
  if (Shown->LabelWindow)
    setGeometry(Shown->LabelWindow->CanvasScreenRect());
  else
    setGeometry(Shown->Attr.X, Shown->Attr.Y, Shown->Attr.W, Shown->Attr.H);
  show();
}

double TPasteView::Scale() const { return Shown && Shown->LabelWindow ? Shown->LabelWindow->Scale() : 1.0; }

QPoint TPasteView::ToCanvas(QPoint widgetPoint) const {
  // Floor, not truncation, keeps border points outside: at 200 % widget x 0 gives -0.5 and so -1,
  // where truncation would give 0, a point on the canvas.
  const QPointF p = QPointF(widgetPoint - QPoint(1, 1)) / Scale();
  return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// Rounds, so below 100 % it is no exact inverse of ToCanvas: at 50 % canvas x 3 gives 1.5, rounds
// to 2 and becomes widget x 3, which ToCanvas reads as 4.
QPoint TPasteView::FromCanvas(QPoint canvasPoint) const {
  return QPoint(1, 1) + (QPointF(canvasPoint) * Scale()).toPoint();
}

// Leaves the view's border out; a caller that paints in widget coordinates adds 1, 1 itself.
QRect TPasteView::ScreenRect(const QRect& canvasRect) const {
  if (!Shown || !Shown->LabelWindow) return canvasRect;
  return Shown->LabelWindow->ToScreen(canvasRect);
}

// ---- painting

void TPasteView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TDC dc(&painter);
  PaintCanvas(dc);
}

void TPasteView::PaintCanvas(TDC& dc) const {
  QSize outer = size();
  // The size comes from the canvas rather than the widget, since the target may be another device
  // context.
  if (Shown) outer = Shown->LabelWindow ? Shown->LabelWindow->ScreenCanvasSize() : QSize(Shown->Attr.W, Shown->Attr.H);
  const TPen pen = dc.SelectPen(StockPen(BLACK_PEN));
  const TBrush brush = dc.SelectBrush(StockBrush(WHITE_BRUSH));
  dc.Rectangle(0, 0, outer.width(), outer.height());
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  if (!Shown || !dc.IsValid()) return;
  // The grid in screen pixels, so that its dots stay dots at any zoom.
  const double scale = Scale();
  InClient(dc, QRect(1, 1, outer.width() - 2, outer.height() - 2), [&](TDC& inside) { Shown->Paint(inside, scale); });
  // The objects and their frames in label pixels, scaled.
  QPainter& painter = *dc.Painter();
  painter.save();
  painter.translate(1, 1);
  painter.scale(scale, scale);
  const QRect client(0, 0, Shown->ClientWidth(), Shown->ClientHeight());
  // Each object on a context of its own, clipped to its area; then the frames over them all.
  for (TWindowsObject* window : Shown->StackingOrder())
    if (auto* obj = dynamic_cast<TLabObjWindow*>(window)) PaintObject(painter, *obj, client);
  {
    TDC scaled(&painter);
    InClient(scaled, client, [this](TDC& inside) {
      for (TWindowsObject* window : Shown->StackingOrder())
        if (auto* obj = dynamic_cast<TLabObjWindow*>(window); obj && obj->FrameShown) PaintFrame(inside, *obj);
    });
  }
  painter.restore();
  // Drawn after the restore, in widget pixels, so the zoom is applied once, by ScreenRect.
  if (Banding) PaintBand(painter, ScreenRect(Band()).translated(1, 1));
}

void TPasteView::PaintBand(QPainter& painter, const QRect& band) const {
  painter.save();
  painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  // An outline drawn by drawRect reaches one pixel past the rectangle's width and height, hence
  // the one taken off each.
  painter.drawRect(band.adjusted(0, 0, -1, -1));
  painter.restore();
}

void TPasteView::PaintObject(QPainter& painter, TLabObjWindow& obj, const QRect& client) const {
  // Painting reaches the area only, as a window's painting reaches its client area.
  const QRect area = obj.Area().translated(client.topLeft());
  // An object hanging over the canvas's edge is cut there, and one wholly outside is not painted.
  const QRect clip = area & client;
  if (clip.isEmpty()) return;
  painter.save();
  // Set before the translation, as clip is in client coordinates. An existing clip is narrowed,
  // not replaced, so painting stays within what the caller allowed.
  painter.setClipRect(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  if (obj.FillsArea()) painter.fillRect(clip, Qt::white);  // the window colour, where the kind does not paint
  painter.translate(area.topLeft());
  {
    TDC dc(&painter);
    obj.Paint(dc);
  }
  // Comes after the object's own painting, which would otherwise cover the mark.
  if (obj.PrintDidNotFit) PaintDidNotFit(painter, area.size());
  painter.restore();
}

// A frame whose last printed text ran past it (or was shrunk as far as it goes) says so.
void TPasteView::PaintDidNotFit(QPainter& painter, QSize area) const {
  painter.save();
  painter.setPen(QPen(QColor(220, 0, 0), 0, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  // Half a pixel in from the edges, so that the line runs inside the area and the clip does not
  // cut it.
  painter.drawRect(QRectF(0.5, 0.5, area.width() - 1, area.height() - 1));
  painter.restore();
}

void TPasteView::PaintFrame(TDC& dc, const TLabObjWindow& obj) const {
  const QRect outer = obj.OuterRect();
  const QRect area = obj.Area();
  // r and b lie one past the last pixel, as FillRect expects; QRect's own right() and bottom()
  // would be one short.
  const int l = outer.left(), t = outer.top(), r = outer.left() + outer.width(), b = outer.top() + outer.height();
  const TBrush fill = CreateSolidBrush(FrameFill);
  // Four strips around the area, which stays uncovered. The upper two run the full width and the
  // side ones only the area's height, so none overlap.
  dc.FillRect(TRect{l, t, r, area.top()}, fill);
  dc.FillRect(TRect{l, area.top() + area.height(), r, b}, fill);
  dc.FillRect(TRect{l, area.top(), area.left(), area.top() + area.height()}, fill);
  dc.FillRect(TRect{area.left() + area.width(), area.top(), r, area.top() + area.height()}, fill);
  // The corners, as far as they size both ways, stand out from the edges.
  const int reach = Grip(obj);
  if (reach > 2) {
    const TBrush handle = CreateSolidBrush(HandleFill);
    for (const int x : {l, r - reach})
      for (const int y : {t, b - reach}) {
        // Four bars make a ring as thick as the frame. With a reach of 16 and a frame of 4 an 8 by
        // 8 hole shows the object; with a reach of 8 the bars fill the square.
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
  // A child that is no label object counts as empty canvas.
  return Shown ? dynamic_cast<TLabObjWindow*>(Shown->ChildWindowFromPoint(p.x(), p.y())) : nullptr;
}

int TPasteView::Grip(const TLabObjWindow& obj) const {
  if (!obj.FrameShown) return 0;
  // Eight screen pixels are 16 label pixels at 50 % and 4 at 200 %, where the object's default
  // grip wins if it is larger.
  return std::max(obj.DefaultGrip(), int(std::ceil(8 / Scale())));
}

TLabObjWindow* TPasteView::HitObjectAt(QPoint p, int& hit) const {
  if (!Shown) return nullptr;
  const std::vector<TWindowsObject*> stack = Shown->StackingOrder();
  // From the top down, so that of two overlapping frames the upper one is sized.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    auto* obj = dynamic_cast<TLabObjWindow*>(*it);
    if (!obj || !obj->FrameShown) continue;
    hit = obj->HitTest(p, Grip(*obj));
    // Hits that do not size are passed over here, or a framed object lying underneath would take
    // presses meant for the one covering it.
    if (hit != HTNOWHERE && hit != HTCAPTION && hit != HTCLIENT) return obj;
  }
  TLabObjWindow* obj = ObjectAt(p);
  hit = obj ? obj->HitTest(p, Grip(*obj)) : HTNOWHERE;
  return obj;
}

void TPasteView::mousePressEvent(QMouseEvent* event) {
  if (!Shown) return;
  Banding.reset();
  const QPoint p = ToCanvas(event->position().toPoint());
  int hit = HTNOWHERE;
  TLabObjWindow* obj = HitObjectAt(p, hit);
  if (event->button() == Qt::RightButton) {
    // The pop-up menu's command is done by the time the menu has closed.
    if (obj) obj->RightButtonDown(event->globalPosition().toPoint());
    // The menu's command may have taken the canvas away, so Shown is tested again.
    if (Shown) Shown->Checkpoint();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (!obj) {
    if (!shift) Shown->Select(nullptr);
    Banding = std::make_unique<TBand>(TBand{p, p, shift});
    return;
  }
  if (shift) {
    // Shift only changes the selection; no drag starts from such a press.
    Shown->ToggleSelected(obj);
    return;
  }
  // Taken before the call, because LeftButtonDown may destroy the object and obj could not be
  // asked afterwards.
  const std::weak_ptr<void> alive = obj->LifeToken();
  obj->LeftButtonDown();
  if (!alive.expired() && hit != HTCLIENT) StartTracking(*obj, hit, event->position().toPoint());
}

void TPasteView::StartTracking(TLabObjWindow& obj, int hit, QPoint p) {
  Tracking = std::make_unique<TTracking>();
  Tracking->Obj = &obj;
  Tracking->Alive = obj.LifeToken();
  Tracking->Hit = hit;
  Tracking->Start = p;
  Tracking->StartRect = obj.OuterRect();  // with the frame the press has just shown
  // Only a move of a selected object takes the others along; sizing changes the pressed object
  // alone.
  if (hit != HTCAPTION || !Shown->IsSelected(&obj)) return;
  for (TLabObjWindow* member : Shown->Selection())
    if (member != &obj && !member->Locked)
      Tracking->Group.push_back({member, member->LifeToken(), member->OuterRect()});
}

void TPasteView::Track(QPoint widgetPoint) {
  if (Tracking->Alive.expired()) {
    Tracking.reset();
    return;
  }
  TLabObjWindow& obj = *Tracking->Obj;
  // How far the pointer went, in label pixels: 20 screen pixels at 200 % are 10.
  const QPoint delta = (QPointF(widgetPoint - Tracking->Start) / Scale()).toPoint();
  Tracking->Moved = Tracking->Moved || !delta.isNull();
  // Each step starts from the rectangle at the press, not the last one, so rounding does not add
  // up and returning to the start restores the position.
  const QRect start = Tracking->StartRect;
  int left = start.left(), top = start.top();
  int right = left + start.width(), bottom = top + start.height();
  const int hit = Tracking->Hit;
  if (hit == HTCAPTION) {
    MoveTracked(delta);
    left += delta.x(), right += delta.x(), top += delta.y(), bottom += delta.y();
  } else {
    const QSize least = obj.MinTrackSize();
    // A minimum of zero is raised to 1, so an object cannot be sized away to nothing.
    SizeEdges(left, right, delta.x(), SizesLeft(hit), SizesRight(hit), std::max(1, least.width()));
    SizeEdges(top, bottom, delta.y(), SizesTop(hit), SizesBottom(hit), std::max(1, least.height()));
  }
  obj.MoveWindow(Coordinate(left), Coordinate(top), Coordinate(right - left), Coordinate(bottom - top));
}

void TPasteView::MoveTracked(QPoint delta) {
  for (const TTracking::TMember& member : Tracking->Group) {
    if (member.Alive.expired()) continue;
    // Each member moves from its own starting place, which keeps the distances within the group.
    const QRect to = member.StartRect.translated(delta);
    member.Obj->MoveWindow(Coordinate(to.x()), Coordinate(to.y()), Coordinate(to.width()), Coordinate(to.height()));
  }
}

// Both corners count as inside, so a click without a drag gives a band of 1 by 1, which EndBand
// ignores.
QRect TPasteView::Band() const { return Banding ? QRect(Banding->From, Banding->To).normalized() : QRect(); }

void TPasteView::EndBand() {
  const QRect band = Band();
  // Read before the reset, which destroys the band.
  const bool adds = Banding->Adds;
  Banding.reset();
  update();
  // A click without a drag has cleared the selection already.
  if (Shown && band.width() > 1 && band.height() > 1) Shown->SelectWithin(band, adds);
}

void TPasteView::UpdateCursor(QPoint p) {
  int hit = HTNOWHERE;
  HitObjectAt(p, hit);
  setCursor(CursorFor(hit));
}

void TPasteView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = ToCanvas(event->position().toPoint());
  if (Banding && (event->buttons() & Qt::LeftButton)) {
    Banding->To = p;
    update();
  } else if (Tracking && (event->buttons() & Qt::LeftButton)) {
    Track(event->position().toPoint());
  } else {
    UpdateCursor(p);
  }
}

void TPasteView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && Banding) {
    Banding->To = ToCanvas(event->position().toPoint());
    return EndBand();
  }
  if (event->button() != Qt::LeftButton || !Tracking) return;
  // Track drops the record if the object has gone, which is why tracked is tested for null below.
  if (event->buttons() == Qt::NoButton) Track(event->position().toPoint());
  // A click that moved nothing on one of several selected objects chooses it alone.
  const std::unique_ptr<TTracking> tracked = std::move(Tracking);
  if (tracked && Shown && !tracked->Moved && !tracked->Alive.expired() && Shown->Selection().size() > 1)
    Shown->Select(tracked->Obj);
  // One drag, one step for Undo.
  if (Shown) Shown->Checkpoint();
}

void TPasteView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!Shown || event->button() != Qt::LeftButton) return;
  // Asks for the topmost object, without the precedence that HitObjectAt gives to frames.
  if (TLabObjWindow* obj = ObjectAt(ToCanvas(event->position().toPoint()))) obj->EditAction();
  if (Shown) Shown->Checkpoint();
}
