// Figures of TDC beyond the plain shapes: arcs, pies and chords, poly-polygons, pattern fills, bitmap
// transfers by raster operation, and vector pictures.
#include "platform/draw/DC.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

Qt::FillRule TDC::FillRule() const { return State.PolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill; }

void TDC::PolyPolygon(const std::vector<QPolygon>& polygons) {
  if (!IsValid()) return;
  QPainterPath path;
  path.setFillRule(FillRule());
  for (const QPolygon& points : polygons) {
    if (points.size() < 2) continue;
    QPolygonF device;
    for (const QPoint& p : points) device << QPointF(LPtoDP(p)) + QPointF(0.5, 0.5);
    path.addPolygon(device);
    path.closeSubpath();
  }
  if (!path.isEmpty()) PaintShape(path, path, Qt::MiterJoin);
}

namespace {

// The angle in degrees, counter-clockwise as seen on the device, of the point of the ellipse that the
// ray from its centre through p meets: the angle Qt's arcs take, which count on the unit circle.
double EllipseAngle(const QRectF& ellipse, QPointF p) {
  const QPointF d = p - ellipse.center();
  if (d.isNull()) return 0;
  const double rx = std::max(ellipse.width() / 2, 0.5);
  const double ry = std::max(ellipse.height() / 2, 0.5);
  return std::atan2(-d.y() / ry, d.x() / rx) * 180.0 / std::numbers::pi;
}

}  // namespace

// args: the bounding rectangle, then the start and end points, all logical.
QPainterPath TDC::ArcPath(TArcKind kind, const int (&args)[8]) const {
  const QRectF ellipse = OutlineRect(DeviceRect(args[0], args[1], args[2], args[3]));
  const QPointF centre(0.5, 0.5);
  const double start = EllipseAngle(ellipse, QPointF(LPtoDP(QPoint(args[4], args[5]))) + centre);
  double sweep = EllipseAngle(ellipse, QPointF(LPtoDP(QPoint(args[6], args[7]))) + centre) - start;
  if (sweep <= 0) sweep += 360;
  QPainterPath path;
  if (kind == TArcKind::Pie)
    path.moveTo(ellipse.center());
  else
    path.arcMoveTo(ellipse, start);
  path.arcTo(ellipse, start, sweep);
  if (kind != TArcKind::Arc) path.closeSubpath();
  return path;
}

void TDC::PaintArc(TArcKind kind, const int (&args)[8]) {
  if (!IsValid() || DeviceRect(args[0], args[1], args[2], args[3]).isEmpty()) return;
  const QPainterPath path = ArcPath(kind, args);
  if (kind != TArcKind::Arc) {
    PaintShape(path, path, Qt::RoundJoin);
  } else if (State.Pen.Style != PS_NULL) {
    PreparePen(DevicePenWidth() == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
    PainterPtr->drawPath(path);
  }
}

void TDC::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  PaintArc(TArcKind::Arc, {left, top, right, bottom, startX, startY, endX, endY});
}

void TDC::Pie(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  PaintArc(TArcKind::Pie, {left, top, right, bottom, startX, startY, endX, endY});
}

void TDC::Chord(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  PaintArc(TArcKind::Chord, {left, top, right, bottom, startX, startY, endX, endY});
}

namespace {

// The third byte of an operation is its truth table over pattern, source and destination: it needs the
// source when the results for a set and a clear source bit differ.
bool UsesSource(uint32_t rop) {
  const uint32_t table = (rop >> 16) & 0xFF;
  return ((table >> 2) & 0x33) != (table & 0x33);
}

// The picture with the pixels of one colour made transparent, so that the destination shows through.
QImage WithoutColour(const QImage& image, QRgb colour) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF)) line[x] = 0;
  }
  return result;
}

}  // namespace

void TDC::StretchBlt(int x, int y, int width, int height, const QImage& image, const QRect& source, uint32_t rop) {
  if (!UsesSource(rop)) return PatBlt(x, y, width, height, rop);
  const QRect part = source.isNull() ? image.rect() : source.intersected(image.rect());
  if (part.isEmpty()) return;
  switch (rop) {
    case NOTSRCCOPY: {
      QImage inverted = image.copy(part).convertToFormat(QImage::Format_RGB32);
      inverted.invertPixels();
      return StretchImage(x, y, width, height, inverted);
    }
    case SRCAND: return StretchImage(x, y, width, height, WithoutColour(image.copy(part), 0xFFFFFF));
    case SRCPAINT:
    case SRCINVERT: return StretchImage(x, y, width, height, WithoutColour(image.copy(part), 0));
    default: return StretchImage(x, y, width, height, image, part);
  }
}

void TDC::PatBlt(int x, int y, int width, int height, uint32_t rop) {
  const QRect rect = DeviceRect(x, y, x + width, y + height);
  if (!IsValid() || rect.isEmpty()) return;
  const bool combines = PainterPtr->paintEngine() && PainterPtr->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
  switch (rop) {
    case PATCOPY: {
      QPainterPath area;
      area.addRect(QRectF(rect));
      return FillBrush(area, State.Brush);
    }
    case BLACKNESS: return PainterPtr->fillRect(rect, Qt::black);
    case WHITENESS: return PainterPtr->fillRect(rect, Qt::white);
    case DSTINVERT:
    case PATINVERT:
      if (!combines) return;
      PainterPtr->setCompositionMode(rop == DSTINVERT ? QPainter::RasterOp_NotDestination
                                                      : QPainter::RasterOp_SourceXorDestination);
      PainterPtr->fillRect(rect, ToQColor(State.Brush.Color));
      PainterPtr->setCompositionMode(QPainter::CompositionMode_SourceOver);
      return;
    default: return;
  }
}

void TDC::PaintPicture(int x, int y, int width, int height, const TPicturePainter& paint) {
  const QPoint a = LPtoDP(QPoint(x, y));
  const QPoint b = LPtoDP(QPoint(x + width, y + height));
  if (!IsValid() || a.x() == b.x() || a.y() == b.y() || !paint) return;
  QTransform frame;
  frame.translate(a.x(), a.y());
  frame.scale(b.x() < a.x() ? -1 : 1, b.y() < a.y() ? -1 : 1);
  PainterPtr->save();
  PainterPtr->setWorldTransform(frame * Base);
  PainterPtr->setRenderHint(QPainter::Antialiasing, true);
  paint(*PainterPtr, QRectF(0, 0, std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
  PainterPtr->restore();
}
