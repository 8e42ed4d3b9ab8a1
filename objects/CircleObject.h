#pragma once
// Circle shape: an ellipse whose area stays square while it is sized.

#include "objects/EllipseObject.h"

class TCircleObject : public TEllipseObject {
public:
  static constexpr uint16_t StreamId = 2014;

  explicit TCircleObject(TObjectHost* host) : TEllipseObject(host, "Circle") {}
  explicit TCircleObject(TStream& s) : TEllipseObject(s) {}

  int32_t LastArea = 0;  // w x h after the last size change; not stored

  void WMSize() override;
};
