/*
 * Carries out GDI-style drawing calls on a QPainter. Logical coordinates are turned into whole
 * device pixels here, from the window and viewport origins and extents, while the painter's own
 * transform holds just Base. Attributes collect in State, which SaveDC stacks as a whole; pen and
 * brush reach the painter when a shape is drawn, but a changed clip goes there at once through
 * ApplyClip. Without an active painter the drawing calls paint nothing, while attributes and
 * mapping still work.
 */
#include "platform/draw/DC.h"

#include "platform/draw/FontMapper.h"
#include "platform/draw/TextShaper.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

int Sign(int v) { return v < 0 ? -1 : 1; }

// A null device leaves the defaults of TDeviceInfo. On a device without pages the physical size
// equals the drawable size; a paged one gets both from its page layout.
TDeviceInfo InfoOf(QPaintDevice* device) {
  TDeviceInfo info;
  if (!device) return info;
  info.DpiX = device->logicalDpiX();
  info.DpiY = device->logicalDpiY();
  info.Pixels = QSize(device->width(), device->height());
  info.Millimetres = QSize(device->widthMM(), device->heightMM());
  info.PhysicalPixels = info.Pixels;
  auto* paged = dynamic_cast<QPagedPaintDevice*>(device);  // a printer or a PDF writer
  if (!paged) return info;
  info.Technology = DT_RASPRINTER;
  const QPageLayout layout = paged->pageLayout();
  const QRect full = layout.fullRectPixels(info.DpiX);
  info.PhysicalPixels = full.size();
  // The painter's origin is the corner of the printable area, unless a printer is in full-page mode.
  auto* printer = dynamic_cast<QPrinter*>(device);
  if (!(printer && printer->fullPage()))
    info.PhysicalOffset = layout.paintRectPixels(info.DpiX).topLeft() - full.topLeft();
  return info;
}

// A style that is neither null nor hatched is painted as a solid colour.
QBrush ToQBrush(const TBrush& brush) {
  if (brush.Style == BS_NULL) return QBrush(Qt::NoBrush);
  if (brush.Style != BS_HATCHED) return QBrush(ToQColor(brush.Color));
  // HS_FDIAGONAL falls to the right (\\), HS_BDIAGONAL rises (//), as Qt's patterns of the same names.
  static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                           Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  // The clamp keeps the index inside the six-entry table: a hatch of -1 gives horizontal lines.
  const int hatch = std::clamp(brush.Hatch, HS_HORIZONTAL, HS_DIAGCROSS);
  return QBrush(ToQColor(brush.Color), hatches[hatch]);
}

// Lengths alternate between dash and gap and count in pen widths, which are pixels here because
// PreparePen applies them to one-pixel pens. An empty list means an unbroken line.
QVector<qreal> DashesOf(int style) {
  switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

int RegionKind(const QRegion& region) {
  if (region.isEmpty()) return NULLREGION;
  return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The label's unit, whatever the screen reports: what label files were made at.
constexpr int LabelDpi = 96;

}  // namespace

int ScreenPixelsPerInchX() { return LabelDpi; }
int ScreenPixelsPerInchY() { return LabelDpi; }

// ---- construction

TDC::TDC(QPaintDevice* device) : Info(InfoOf(device)), OwnPainter(std::make_unique<QPainter>()) {
  // With a null device the painter is never begun, so IsValid() stays false and the context serves
  // for attributes and mapping alone.
  if (device) OwnPainter->begin(device);
  PainterPtr = OwnPainter.get();
  Begin();
}

// The painter is measured as the device it paints on; the other constructor lets the figures come
// from a different device.
TDC::TDC(QPainter* painter) : TDC(painter, painter ? painter->device() : nullptr) {}

TDC::TDC(QPainter* painter, QPaintDevice* measuredAs)
    : Info(InfoOf(measuredAs)), PainterPtr(painter), MeasuredAs(measuredAs) {
  // The painter belongs to the caller: its state is saved before Begin() changes hints and
  // transform, and the destructor restores it. Its transform becomes Base and its clip an outer
  // limit that the clipping methods here start from.
  if (IsValid()) {
    PainterPtr->save();
    Base = PainterPtr->worldTransform();
    if (PainterPtr->hasClipping()) PainterClip = PainterPtr->clipRegion();
  }
  Begin();
}

// A context made from figures alone still needs an active painter, so it opens one on an image of
// a single pixel. The image gets the same resolution in dots per metre: 96 dpi is about 3780.
TDC::TDC(const TDeviceInfo& info)
    : Info(info), OwnImage(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      OwnPainter(std::make_unique<QPainter>()) {
  OwnImage->setDotsPerMeterX(GdiRound(info.DpiX / 0.0254));
  OwnImage->setDotsPerMeterY(GdiRound(info.DpiY / 0.0254));
  OwnPainter->begin(OwnImage.get());
  PainterPtr = OwnPainter.get();
  Begin();
}

TDC::~TDC() {
  // If the caller has already ended a borrowed painter, there is nothing left to restore.
  if (!IsValid()) return;
  if (OwnPainter)
    OwnPainter->end();
  else
    PainterPtr->restore();
}

// Gives the screen's size in pixels and millimetres but a fixed 96 dpi, so label measures do not
// vary with the monitor. Without a screen 640 by 480 pixels is assumed. Drawing on this context
// lands on its one-pixel image, not on the screen.
std::unique_ptr<TDC> TDC::ScreenDC() {
  TDeviceInfo info;
  info.DpiX = ScreenPixelsPerInchX();
  info.DpiY = ScreenPixelsPerInchY();
  info.Pixels = QSize(640, 480);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    info.Pixels = screen->geometry().size();
    info.Millimetres = screen->physicalSize().toSize();
  }
  info.PhysicalPixels = info.Pixels;
  return std::unique_ptr<TDC>(new TDC(info));
}

void TDC::Begin() {
  // The font is set before the validity test, so a context without a painter has one too.
  State.Font = StockFont(SYSTEM_FONT);
  if (!IsValid()) return;
  // Shapes come out with the hard edges of the old platform; text stays smooth.
  PainterPtr->setRenderHint(QPainter::Antialiasing, false);
  PainterPtr->setRenderHint(QPainter::TextAntialiasing, true);
  PainterPtr->setWorldTransform(Base);
}

void TDC::SetCalibration(const QTransform& calibration) {
  // The first Base is kept aside, so a second call replaces the earlier calibration instead of
  // multiplying onto it. In Qt's order the left factor acts first: calibration, then the original
  // transform.
  if (!Uncalibrated) Uncalibrated = Base;
  Base = calibration * *Uncalibrated;
  if (IsValid()) PainterPtr->setWorldTransform(Base);
}

bool TDC::IsValid() const { return PainterPtr && PainterPtr->isActive(); }

// ---- objects and attributes

TPen TDC::SelectPen(const TPen& pen) { return std::exchange(State.Pen, pen); }
TBrush TDC::SelectBrush(const TBrush& brush) { return std::exchange(State.Brush, brush); }
TLogFont TDC::SelectFont(const TLogFont& font) { return std::exchange(State.Font, font); }
TColorRef TDC::SetTextColor(TColorRef color) { return std::exchange(State.TextColor, color); }
TColorRef TDC::SetBkColor(TColorRef color) { return std::exchange(State.BkColor, color); }

int TDC::SetBkMode(int mode) {
  // A refused mode changes nothing and returns 0, which is neither of the two valid modes and so
  // cannot be mistaken for the previous one.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(State.BkMode, mode);
}

unsigned TDC::SetTextAlign(unsigned align) { return std::exchange(State.TextAlign, align); }

int TDC::SetStretchBltMode(int mode) {
  // The range test relies on the four stretch modes being consecutive numbers.
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return std::exchange(State.StretchMode, mode);
}

int TDC::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return std::exchange(State.PolyFillMode, mode);
}

// ---- state and clipping

int TDC::SaveDC() {
  // The whole state is copied, with mapping, clip and current position. The level returned counts
  // from 1 and can be handed to RestoreDC.
  Saved.push_back(State);
  return int(Saved.size());
}

bool TDC::RestoreDC(int saved) {
  const int count = int(Saved.size());
  // Negative numbers count back from the newest level: with three saved, -1 means 3 and -3 means
  // 1. Zero and anything outside 1 to 3 is refused without a change.
  const int target = saved < 0 ? count + 1 + saved : saved;
  if (target < 1 || target > count) return false;
  State = Saved[size_t(target - 1)];
  // The restored level goes too, along with those above it: restoring level 1 of three empties the
  // stack.
  Saved.resize(size_t(target - 1));
  // The painter still has the clip of the state just dropped. Pen and brush need no such step,
  // since each shape sets its own.
  ApplyClip();
  return true;
}

// The device's pixels taken back through Base, into the coordinates the painter is given. Under a
// rotation this is the bounding rectangle.
QRect TDC::DeviceArea() const { return Base.inverted().mapRect(QRect(QPoint(0, 0), Info.Pixels)); }

// Only a clip that differs from the one set is set again: every object restores the context,
// and a PDF page writes each new clip out with the pen and brush again.
void TDC::ApplyClip() {
  if (!IsValid()) return;
  // State.Clip can stand in for PainterClip without widening it, because the methods that build it
  // begin with the painter's clip.
  const std::optional<QRegion>& clip = State.Clip ? State.Clip : PainterClip;
  // Until the first call has gone through, the painter's clip is not known, so an equal
  // AppliedClip alone is not enough to skip the work.
  if (ClipKnown && AppliedClip == clip && WritesState()) return;
  if (clip) PainterPtr->setClipRegion(*clip);
  // NoClip, not setClipping(false): a region set after disabling the clip would still meet the old one.
  else
    PainterPtr->setClipRegion(QRegion(), Qt::NoClip);
  ClipKnown = true;
  AppliedClip = clip;
}

int TDC::IntersectClipRect(int left, int top, int right, int bottom) {
  // The clip is kept in device pixels, so a later change of mapping does not move it. An empty
  // intersection is stored as an empty region, which differs from having no clip.
  QRegion region(DeviceRect(left, top, right, bottom));
  if (State.Clip)
    region &= *State.Clip;
  else if (PainterClip)
    region &= *PainterClip;
  State.Clip = region;
  ApplyClip();
  return RegionKind(region);
}

int TDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  // Something must exist to subtract from, so without any clip the whole device area is the start.
  QRegion region = State.Clip ? *State.Clip : PainterClip ? *PainterClip : QRegion(DeviceArea());
  region -= QRegion(DeviceRect(left, top, right, bottom));
  State.Clip = region;
  ApplyClip();
  return RegionKind(region);
}

void TDC::RemoveClip() {
  // This falls back to the clip a borrowed painter came with, if it had one.
  State.Clip.reset();
  ApplyClip();
}

TRect TDC::GetClipBox() const {
  const QRect box = State.Clip ? State.Clip->boundingRect() : PainterClip ? PainterClip->boundingRect() : DeviceArea();
  const QPoint topLeft = DPtoLP(box.topLeft());
  // The corner is worked out from the size because QRect::bottomRight() lies one pixel short of
  // the exclusive edge a TRect needs.
  const QPoint bottomRight = DPtoLP(box.topLeft() + QPoint(box.width(), box.height()));
  return TRect{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

// ---- mapping

int TDC::SetMapMode(int mode) {
  const auto metric = [this](int unitsPerInch) {
    State.WindowExt = QSize(unitsPerInch, unitsPerInch);
    // The negative height makes logical y run upwards. In MM_LOMETRIC at 96 dpi, 254 units are 96
    // pixels, so y = 254 lands 96 pixels above the origin.
    State.ViewportExt = QSize(Info.DpiX, -Info.DpiY);
  };
  switch (mode) {
    case MM_TEXT: State.WindowExt = State.ViewportExt = QSize(1, 1); break;
    case MM_LOMETRIC: metric(254); break;
    case MM_HIMETRIC: metric(2540); break;
    case MM_LOENGLISH: metric(100); break;
    case MM_HIENGLISH: metric(1000); break;
    case MM_TWIPS: metric(1440); break;
    case MM_ISOTROPIC: metric(254); break;
    case MM_ANISOTROPIC: break;  // keeps the extents of the mode before
    default: return 0;
  }
  return std::exchange(State.MapMode, mode);
}

QPoint TDC::SetWindowOrg(int x, int y) { return std::exchange(State.WindowOrg, QPoint(x, y)); }
QPoint TDC::SetViewportOrg(int x, int y) { return std::exchange(State.ViewportOrg, QPoint(x, y)); }

QSize TDC::SetWindowExt(int x, int y) {
  const QSize previous = State.WindowExt;
  // Extents can be changed in the two free modes alone. A zero is refused because ScaleX() and
  // ScaleY() divide by the window extent, and DPtoLP divides by the scale.
  if ((State.MapMode != MM_ISOTROPIC && State.MapMode != MM_ANISOTROPIC) || x == 0 || y == 0) return previous;
  State.WindowExt = QSize(x, y);
  // The adjustment overwrites the viewport extent and the unshrunk value is not kept, so in
  // isotropic mode the order of the two extent calls can change the result: window first, then
  // viewport.
  AdjustIsotropic();
  return previous;
}

QSize TDC::SetViewportExt(int x, int y) {
  const QSize previous = State.ViewportExt;
  if ((State.MapMode != MM_ISOTROPIC && State.MapMode != MM_ANISOTROPIC) || x == 0 || y == 0) return previous;
  State.ViewportExt = QSize(x, y);
  AdjustIsotropic();
  return previous;
}

// Isotropic mode keeps one unit equally long on both axes by shrinking the larger viewport extent.
void TDC::AdjustIsotropic() {
  if (State.MapMode != MM_ISOTROPIC) return;
  QSize& viewport = State.ViewportExt;
  // With a window of 100 by 100 and a viewport of 200 by -50 the scales are 2 and 0.5, so the
  // width shrinks to 50 and the viewport becomes 50 by -50. Signs survive, which keeps the axis
  // directions, and the minimum of 1 keeps the scale from reaching zero.
  const double ax = std::abs(double(viewport.width()) / State.WindowExt.width());
  const double ay = std::abs(double(viewport.height()) / State.WindowExt.height());
  if (ax > ay)
    viewport.setWidth(Sign(viewport.width()) * std::max(1, GdiRound(std::abs(State.WindowExt.width()) * ay)));
  else if (ay > ax)
    viewport.setHeight(Sign(viewport.height()) * std::max(1, GdiRound(std::abs(State.WindowExt.height()) * ax)));
}

double TDC::ScaleX() const { return double(State.ViewportExt.width()) / State.WindowExt.width(); }
double TDC::ScaleY() const { return double(State.ViewportExt.height()) / State.WindowExt.height(); }

// Scaling and origin are added up as doubles and rounded once. In MM_TWIPS at 96 dpi, x = 1440
// gives 96 and y = 1440 gives -96, with both origins at zero.
QPoint TDC::LPtoDP(QPoint p) const {
  return QPoint(GdiRound((p.x() - State.WindowOrg.x()) * ScaleX() + State.ViewportOrg.x()),
                GdiRound((p.y() - State.WindowOrg.y()) * ScaleY() + State.ViewportOrg.y()));
}

// Not an exact inverse of LPtoDP: where 15 twips share a pixel, the way there and back can return
// a neighbouring value.
QPoint TDC::DPtoLP(QPoint p) const {
  return QPoint(GdiRound((p.x() - State.ViewportOrg.x()) / ScaleX() + State.WindowOrg.x()),
                GdiRound((p.y() - State.ViewportOrg.y()) / ScaleY() + State.WindowOrg.y()));
}

// The corners are mapped one by one and not sorted, so Top can exceed Bottom when y runs upwards.
// DeviceRect gives the sorted form.
TRect TDC::LPtoDP(const TRect& r) const {
  const QPoint a = LPtoDP(QPoint(r.Left, r.Top));
  const QPoint b = LPtoDP(QPoint(r.Right, r.Bottom));
  return TRect{a.x(), a.y(), b.x(), b.y()};
}

TRect TDC::DPtoLP(const TRect& r) const {
  const QPoint a = DPtoLP(QPoint(r.Left, r.Top));
  const QPoint b = DPtoLP(QPoint(r.Right, r.Bottom));
  return TRect{a.x(), a.y(), b.x(), b.y()};
}

// A logical rectangle in device pixels, whichever way the axes run.
QRect TDC::DeviceRect(int left, int top, int right, int bottom) const {
  const QPoint a = LPtoDP(QPoint(left, top));
  const QPoint b = LPtoDP(QPoint(right, bottom));
  // Right and bottom edges are exclusive: 10 to 20 covers ten pixels. Since edges are rounded
  // rather than sizes, rectangles that share a logical edge meet without a gap or overlap.
  return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

int TDC::GetDeviceCaps(int index) const {
  switch (index) {
    case LOGPIXELSX: return Info.DpiX;
    case LOGPIXELSY: return Info.DpiY;
    case HORZRES: return Info.Pixels.width();
    case VERTRES: return Info.Pixels.height();
    case HORZSIZE: return Info.Millimetres.width();
    case VERTSIZE: return Info.Millimetres.height();
    case TECHNOLOGY: return Info.Technology;
    // The colour answers are constants for 24-bit colour, whatever the device; -1 stands for more
    // colours than a palette would count.
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB;
    case PHYSICALWIDTH: return Info.PhysicalPixels.width();
    case PHYSICALHEIGHT: return Info.PhysicalPixels.height();
    case PHYSICALOFFSETX: return Info.PhysicalOffset.x();
    case PHYSICALOFFSETY: return Info.PhysicalOffset.y();
    default: return 0;
  }
}

bool TDC::GetPrintingOffset(QPoint& offset) const {
  // When this returns false, offset is left as it was.
  if (Info.Technology != DT_RASPRINTER) return false;
  offset = Info.PhysicalOffset;
  return true;
}

// ---- pens and brushes

int TDC::DevicePenWidth() const {
  // A width of zero means one pixel under any mapping. Others scale with the x axis alone: 30
  // twips at 96 dpi make 2 pixels.
  if (State.Pen.Width <= 0) return 1;
  // Qt ignores pens of 2^15 pixels and more; a wider one from an extreme mapping is as good as that.
  return std::clamp(GdiRound(State.Pen.Width * std::abs(ScaleX())), 1, 32767);
}

void TDC::PreparePen(Qt::PenCapStyle cap, Qt::PenJoinStyle join) const {
  const int width = DevicePenWidth();
  QPen pen(ToQColor(State.Pen.Color));
  pen.setWidth(width);
  pen.setCapStyle(cap);
  pen.setJoinStyle(join);
  const QVector<qreal> dashes = DashesOf(State.Pen.Style);
  // Dash styles take effect on one-pixel pens; a wider pen draws unbroken.
  if (width == 1 && !dashes.isEmpty()) pen.setDashPattern(dashes);
  UsePen(pen);
  // The brush is cleared so that stroking an outline does not fill it as well. A caller that wants
  // a fill has to set its brush after this.
  UseBrush(Qt::NoBrush);
}

void TDC::FillBrush(const QPainterPath& area, const TBrush& brush) const {
  if (brush.Style == BS_NULL) return;
  // A hatch shows the background colour between its lines unless the mode is transparent.
  if (brush.Style == BS_HATCHED && State.BkMode == OPAQUE) FillDevicePath(area, ToQColor(State.BkColor));
  FillDevicePath(area, ToQBrush(brush));
}

// Solid and null brushes need no path: the painter's own shape calls are several times faster.
bool TDC::PlainBrush() const { return State.Brush.Style == BS_SOLID || State.Brush.Style == BS_NULL; }

// The pen for an outline and the brush for its inside, set together; false when there is no outline.
bool TDC::PreparePlainPen(Qt::PenJoinStyle join) const {
  const bool outline = State.Pen.Style != PS_NULL;
  if (outline)
    PreparePen(Qt::SquareCap, join);
  else
    UsePen(Qt::NoPen);
  // This has to come after PreparePen, which has just cleared the brush.
  UseBrush(State.Brush.Style == BS_SOLID ? QBrush(ToQColor(State.Brush.Color)) : QBrush(Qt::NoBrush));
  return outline;
}

void TDC::PaintShape(const QPainterPath& fill, const QPainterPath& outline, Qt::PenJoinStyle join) const {
  // The inside goes first so that the pen lies on top of it. The two paths may differ because a
  // rectangle's fill covers whole pixels while its outline runs through their centres.
  FillBrush(fill, State.Brush);
  if (State.Pen.Style == PS_NULL) return;
  PreparePen(Qt::SquareCap, join);
  PainterPtr->drawPath(outline);
}

// The path of an outline through the centres of the edge pixels, so that a one-pixel pen covers exactly
// the rectangle and a wider one lies centred on its edge (inside it for PS_INSIDEFRAME).
QRectF TDC::OutlineRect(const QRect& r) const {
  // For x = 10 and a width of 20 the path runs from 10.5 to 29.5, and a one-pixel pen on it covers
  // exactly 10 to 30.
  QRectF path(r.x() + 0.5, r.y() + 0.5, r.width() - 1.0, r.height() - 1.0);
  if (State.Pen.Style == PS_INSIDEFRAME) {
    // A pen of 5 pixels moves the path in by 2: from 10.5 to 12.5, so the stroke spans 10 to 15
    // and stays inside the edge.
    const double inset = (DevicePenWidth() - 1) / 2.0;
    path.adjust(inset, inset, -inset, -inset);
  }
  return path;
}

// ---- drawing

TColorRef TDC::SetPixel(int x, int y, TColorRef color) {
  // The pixel is a filled rectangle of one device pixel, even where a logical unit is larger.
  if (IsValid()) FillDeviceRect(QRect(LPtoDP(QPoint(x, y)), QSize(1, 1)), ToQColor(color));
  return color;
}

QPoint TDC::MoveTo(int x, int y) { return std::exchange(State.Position, QPoint(x, y)); }

void TDC::StrokeLine(QPoint from, QPoint to) const {
  if (from == to || State.Pen.Style == PS_NULL) return;
  if (DevicePenWidth() == 1) {
    // A flat cap leaves out the end point, as LineTo does, but only on lines that run towards
    // larger coordinates: a line the other way is drawn as the same pixels turned round.
    PreparePen(Qt::FlatCap, Qt::MiterJoin);
    const QPoint d = to - from;
    // The longer axis decides the direction. From (10,5) to (4,5) the step is (-1,0) and the line
    // is drawn from (5,5) to (11,5): with 11 left out, pixels 5 to 10 remain, so the start is
    // painted and the end is not.
    const bool xMajor = std::abs(d.x()) >= std::abs(d.y());
    if (xMajor ? d.x() < 0 : d.y() < 0) {
      // An exact diagonal steps on both axes, any other line on its longer axis alone: (-6,-6)
      // gives (-1,-1), (3,-6) gives (0,-1).
      const int sx = std::abs(d.x()) == std::abs(d.y()) || xMajor ? (d.x() > 0) - (d.x() < 0) : 0;
      const int sy = std::abs(d.x()) == std::abs(d.y()) || !xMajor ? (d.y() > 0) - (d.y() < 0) : 0;
      const QPoint step(sx, sy);
      PainterPtr->drawLine(to - step, from - step);
    } else {
      PainterPtr->drawLine(from, to);
    }
    return;
  }
  PreparePen(Qt::RoundCap, Qt::RoundJoin);
  // Wide lines run between pixel centres. Their round caps cover both end points and close the
  // corners between segments that Polyline strokes one at a time.
  const QPointF centre(0.5, 0.5);
  PainterPtr->drawLine(QPointF(from) + centre, QPointF(to) + centre);
}

void TDC::LineTo(int x, int y) {
  // The position is stored in logical units and mapped now, so a mapping changed since MoveTo
  // applies to the start as well. It advances even when nothing can be drawn.
  const QPoint from = LPtoDP(State.Position);
  State.Position = QPoint(x, y);
  if (IsValid()) StrokeLine(from, LPtoDP(State.Position));
}

void TDC::Polyline(const QPolygon& points) {
  if (!IsValid()) return;
  // The end point a one-pixel segment omits is the start of the next, so just the last point of
  // the chain stays unpainted. The current position is neither used nor moved, and a dash pattern
  // begins anew at each segment.
  for (int i = 1; i < points.size(); ++i) StrokeLine(LPtoDP(points[i - 1]), LPtoDP(points[i]));
}

void TDC::Polygon(const QPolygon& points) { PolyPolygon({points}); }

void TDC::Rectangle(int left, int top, int right, int bottom) {
  const QRect rect = DeviceRect(left, top, right, bottom);
  if (!IsValid() || rect.isEmpty()) return;
  if (PlainBrush()) {
    // On a PDF page an unbroken outline covers the edge pixels the brush would miss: one shape
    // does both. Elsewhere the brush fills exactly the rectangle's pixels first.
    const bool unbroken = State.Pen.Style == PS_SOLID || State.Pen.Style == PS_INSIDEFRAME;
    if (State.Brush.Style == BS_SOLID && !(unbroken && WritesState()))
      FillDeviceRect(rect, ToQColor(State.Brush.Color));
    // Without a pen the fill above has done all the work. With one, drawRect paints the inside
    // too, in the same colour as that fill.
    if (PreparePlainPen(Qt::MiterJoin)) PainterPtr->drawRect(OutlineRect(rect));
    return;
  }
  QPainterPath fill;
  fill.addRect(QRectF(rect));
  QPainterPath outline;
  outline.addRect(OutlineRect(rect));
  PaintShape(fill, outline, Qt::MiterJoin);
}

void TDC::Ellipse(int left, int top, int right, int bottom) {
  const QRect rect = DeviceRect(left, top, right, bottom);
  if (!IsValid() || rect.isEmpty()) return;
  if (PlainBrush()) {
    // The result is not needed: even without a pen, drawEllipse has to run because it does the
    // filling.
    PreparePlainPen(Qt::RoundJoin);
    PainterPtr->drawEllipse(OutlineRect(rect));
    return;
  }
  QPainterPath path;
  path.addEllipse(OutlineRect(rect));
  PaintShape(path, path, Qt::RoundJoin);
}

void TDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  const QRect rect = DeviceRect(left, top, right, bottom);
  if (!IsValid() || rect.isEmpty()) return;
  // The arguments are full axes of the corner ellipse while Qt takes radii, hence the half: 20 at
  // scale 1 gives 10. The absolute value is for axes that run backwards.
  const double radiusX = std::abs(ellipseWidth * ScaleX()) / 2;
  const double radiusY = std::abs(ellipseHeight * ScaleY()) / 2;
  if (PlainBrush()) {
    PreparePlainPen(Qt::MiterJoin);
    PainterPtr->drawRoundedRect(OutlineRect(rect), radiusX, radiusY);
    return;
  }
  QPainterPath path;
  path.addRoundedRect(OutlineRect(rect), radiusX, radiusY);
  PaintShape(path, path, Qt::MiterJoin);
}

void TDC::FillRect(const TRect& rect, const TBrush& brush) {
  const QRect device = DeviceRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
  if (!IsValid() || device.isEmpty()) return;
  // The brush comes from the caller and State.Brush stays as it is; no outline is drawn. A solid
  // colour skips the path.
  if (brush.Style == BS_SOLID) return FillDeviceRect(device, ToQColor(brush.Color));
  QPainterPath area;
  area.addRect(QRectF(device));
  FillBrush(area, brush);
}

// A border one logical unit wide (at least a pixel) inside the rectangle.
void TDC::FrameRect(const TRect& rect, const TBrush& brush) {
  const QRect device = DeviceRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
  if (!IsValid() || device.isEmpty()) return;
  // In MM_LOENGLISH at 300 dpi a unit is 3 pixels, so the border is 3 wide; in MM_TWIPS it would
  // be a fraction and becomes 1. The border is never thicker than the rectangle.
  const int bx = std::min(device.width(), std::max(1, GdiRound(std::abs(ScaleX()))));
  const int by = std::min(device.height(), std::max(1, GdiRound(std::abs(ScaleY()))));
  QPainterPath frame;
  frame.addRect(QRectF(device));
  frame.addRect(QRectF(device.adjusted(bx, by, -bx, -by)));
  // The odd-even rule turns the inner rectangle into a hole, so just the border is filled.
  frame.setFillRule(Qt::OddEvenFill);
  FillBrush(frame, brush);
}

void TDC::StretchImage(int x, int y, int width, int height, const QImage& image, const QRect& source) {
  if (!IsValid() || image.isNull()) return;
  const QPoint a = LPtoDP(QPoint(x, y));
  const QPoint b = LPtoDP(QPoint(x + width, y + height));
  const QRect target = DeviceRect(x, y, x + width, y + height);
  // A null source rectangle stands for the whole image.
  const QRect part = source.isNull() ? image.rect() : source.intersected(image.rect());
  if (target.isEmpty() || part.isEmpty()) return;
  QImage picture = part == image.rect() ? image : image.copy(part);
  // DeviceRect has sorted the corners and lost their direction, so it is read from the unsorted
  // ones. A negative width, or a y axis that runs upwards with a positive height, mirrors the
  // picture.
  const bool mirrorX = b.x() < a.x();
  const bool mirrorY = b.y() < a.y();
  if (mirrorX || mirrorY) picture = picture.mirrored(mirrorX, mirrorY);
  // COLORONCOLOR and the other dropping modes take the nearest pixel; HALFTONE averages.
  PainterPtr->setRenderHint(QPainter::SmoothPixmapTransform, State.StretchMode == HALFTONE);
  PainterPtr->drawImage(target, picture);
}

void TDC::BitBlt(int x, int y, int width, int height, const QImage& image, int sourceX, int sourceY) {
  // The size counts as image pixels in the source and as logical units in the target, so pixels
  // map one to one in MM_TEXT and are stretched under another scale.
  StretchImage(x, y, width, height, image, QRect(sourceX, sourceY, width, height));
}
