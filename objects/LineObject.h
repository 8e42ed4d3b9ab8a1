#pragma once
// A straight line at any angle: it runs through the middle of its area at Angle and reaches the
// area's edges, so sizing the area makes it longer or shorter and leaves its angle alone. Drawn
// in ForeColor, LineWidth wide (pixels on screen, tenths of a millimetre on paper, as a shape's
// border) with a dash pattern.

#include "objects/LabObjWindow.h"

#include <QLineF>
#include <QRectF>

constexpr uint16_t LineMenuId = 114;

// The line through the middle of rect at angle (tenths of a degree, counter-clockwise with y
// growing upwards when yUp, else as seen on screen), ending on rect's edges.
QLineF LineAcross(const QRectF& rect, int angleTenths, bool yUp);

class TLineObject : public TLabObjWindow {
public:
  static constexpr uint16_t StreamId = 2102;

  explicit TLineObject(TObjectHost* host);
  // A version word, then Angle, LineWidth and DashStyle.
  explicit TLineObject(TStream& s);
  void Store(TStream& s) override;

  int16_t Angle = 0;  // tenths of a degree, 0 to 3599
  int16_t LineWidth = 1;
  int16_t DashStyle = 0;  // PS_SOLID, PS_DASH, PS_DOT or PS_DASHDOT

  QSize MinTrackSize() const override;
  bool FillsArea() const override { return false; }
  void Paint(TDC& dc) override;
  void Print(TDC& dc, TPrintContext& context) override;
  bool Command(int id) override;
  void EditAction() override { Command(cmLineProperties); }

private:
  void Draw(TDC& dc, const QLineF& line);
  void EditProperties();
};
