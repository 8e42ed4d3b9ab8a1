// The painter's state under TDC: on a PDF page pens, brushes and text frames set only where they
// differ from what the painter has, and text drawn from glyphs shaped once
// (platform/draw/TextShaper.h). A PDF page writes every change of pen, brush, transform or clip
// out, with the graphics state it implies: on a merge of many labels most of them would restate
// what is already set.
#include "platform/draw/DC.h"

#include "platform/draw/TextShaper.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

// Only a PDF page (a PDF file or a CUPS printer) is spared the changes: Qt's raster painter
// keeps the clip of a fill with its brush, and draws with a stale one unless the brush is set
// again after the clip changed; a recorded page is played on one.
bool TDC::WritesState() const {
  const QPaintEngine* engine = PainterPtr->paintEngine();
  return engine && engine->type() == QPaintEngine::Pdf;
}

void TDC::UsePen(const QPen& pen) const {
  if (PainterPtr->pen() != pen) PainterPtr->setPen(pen);
}

void TDC::UseBrush(const QBrush& brush) const {
  if (!WritesState() || PainterPtr->brush() != brush) PainterPtr->setBrush(brush);
}

// As QPainter::fillRect, without handing the pen and brush back after each fill.
void TDC::FillDeviceRect(const QRectF& rect, const QColor& color) const {
  if (!WritesState()) return PainterPtr->fillRect(rect, color);
  UsePen(Qt::NoPen);
  UseBrush(color);
  PainterPtr->drawRect(rect);
}

void TDC::FillDevicePath(const QPainterPath& area, const QBrush& brush) const {
  if (!WritesState()) return PainterPtr->fillPath(area, brush);
  UsePen(Qt::NoPen);
  UseBrush(brush);
  PainterPtr->drawPath(area);
}

// Turned text gets a frame of its own; unturned text is only moved, in the base transform.
QPointF TDC::TextFrame(QPointF reference, double angle) const {
  if (angle == 0) {
    if (PainterPtr->worldTransform() != Base) PainterPtr->setWorldTransform(Base);
    return reference;
  }
  QTransform frame;
  frame.translate(reference.x(), reference.y());
  frame.rotate(angle);
  PainterPtr->setWorldTransform(frame * Base);
  return QPointF();
}

void TDC::EndTextFrame(double angle) const {
  if (angle != 0) PainterPtr->setWorldTransform(Base);
}

TTextShaper& TDC::Shaper() const {
  if (!Shaping) Shaping = std::make_unique<TTextShaper>(MeasuringDevice());
  return *Shaping;
}

void TDC::DrawShapedText(QPointF baseline, const QString& text, const QFont& font) const {
  // A recorded page (copies of a sheet, the preview) keeps only text given as a string as text;
  // glyphs it would keep as outlines.
  const QPaintEngine* engine = PainterPtr->paintEngine();
  const TShapedText* shaped = engine && engine->type() == QPaintEngine::Picture ? nullptr : Shaper().Shape(text, font);
  if (!shaped) {
    // A font set again is a font looked up again.
    if (PainterPtr->font() != font) PainterPtr->setFont(font);
    PainterPtr->drawText(baseline, text);
    return;
  }
  const QPointF topLeft = baseline - QPointF(0, shaped->Ascent);
  for (const QGlyphRun& run : shaped->Runs) PainterPtr->drawGlyphRun(topLeft, run);
}

// On a PDF page the pen and brush are set once for all of them. Each rectangle stays a fill of
// its own: viewers and printers put the edges of a lone rectangle on device pixels, and blur
// those of a path of many.
void TDC::FillRects(const std::vector<TRect>& rects, const TBrush& brush) {
  if (!IsValid()) return;
  if (brush.Style != BS_SOLID || !WritesState()) {
    for (const TRect& rect : rects) TDC::FillRect(rect, brush);
    return;
  }
  UsePen(Qt::NoPen);
  UseBrush(ToQColor(brush.Color));
  for (const TRect& rect : rects)
    if (const QRect r = DeviceRect(rect.Left, rect.Top, rect.Right, rect.Bottom); !r.isEmpty())
      PainterPtr->drawRect(QRectF(r));
}
