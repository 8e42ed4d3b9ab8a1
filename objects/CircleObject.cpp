/*
 * Routes size changes through KeepSquare, handing it LastArea and the ellipse's handler.
 */
#include "objects/CircleObject.h"

#include "objects/KeepSquare.h"

void TCircleObject::WMSize() {
  KeepSquare(*this, LastArea, [this] { TEllipseObject::WMSize(); });
}
