#pragma once
// Rounded rectangle: inset as the ellipse, with corners half the shorter side.

#include "objects/RectangleObject.h"

class TRoundRectObject : public TRectangleObject {
public:
  static constexpr uint16_t StreamId = 2013;

  explicit TRoundRectObject(TObjectHost* host) : TRectangleObject(host, "Rounded Rectangle") {}
  explicit TRoundRectObject(TStream& s) : TRectangleObject(s) {}

  void DrawShape(TDC& dc, const TRect& rect) override;
};
