#pragma once
// Square shape: a rectangle whose area stays square while it is sized.

#include "objects/RectangleObject.h"

class TSquareObject : public TRectangleObject {
public:
  static constexpr uint16_t StreamId = 2015;

  explicit TSquareObject(TObjectHost* host) : TRectangleObject(host, "Square") {}
  explicit TSquareObject(TStream& s) : TRectangleObject(s) {}

  int32_t LastArea = 0;  // w x h after the last size change; not stored

  void WMSize() override;
};
