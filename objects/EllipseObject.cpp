/*
 * Replaces the rectangle's drawing with an ellipse and inherits the rest.
 */
#include "objects/EllipseObject.h"

#include "platform/draw/DC.h"

void TEllipseObject::DrawShape(TDC& dc, const TRect& rect) {
  const TRect r = InsetTowardsCentre(rect, BorderWidth / 2);
  dc.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
}
