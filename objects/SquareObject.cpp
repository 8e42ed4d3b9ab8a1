/*
 * Routes size changes through KeepSquare, handing it LastArea and the rectangle's own handler.
 */
#include "objects/SquareObject.h"

#include "objects/KeepSquare.h"

void TSquareObject::WMSize() {
  KeepSquare(*this, LastArea, [this] { TRectangleObject::WMSize(); });
}
