#pragma once
// Ellipse shape: drawn inside its rectangle, inset by half the border so the outline stays in.

#include "objects/RectangleObject.h"

class TEllipseObject : public TRectangleObject {
public:
  static constexpr uint16_t StreamId = 2012;

  explicit TEllipseObject(TObjectHost* host) : TEllipseObject(host, "Ellipse") {}
  explicit TEllipseObject(TStream& s) : TRectangleObject(s) {}

  void DrawShape(TDC& dc, const TRect& rect) override;

protected:
  TEllipseObject(TObjectHost* host, const QString& description) : TRectangleObject(host, description) {}
};
