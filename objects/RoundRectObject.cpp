/*
 * Draws the rounded figure; the corner comes from the rectangle before its inset, using absolute
 * sides because printed heights are negative.
 */
#include "objects/RoundRectObject.h"

#include "platform/draw/DC.h"

#include <algorithm>
#include <cstdlib>

void TRoundRectObject::DrawShape(TDC& dc, const TRect& rect) {
  const int corner = std::min(std::abs(rect.Right - rect.Left), std::abs(rect.Bottom - rect.Top)) / 2;
  const TRect r = InsetTowardsCentre(rect, BorderWidth / 2);
  dc.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
}
