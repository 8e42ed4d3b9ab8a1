#pragma once
// Rectangle shape, and the base of the other shapes: an outline of BorderWidth in ForeColor,
// filled with BackColor, on screen in pixels and on paper in tenths of a millimetre.

#include "objects/LabObjWindow.h"

constexpr uint16_t ShapeMenuId = 111;

class TRectangleObject : public TLabObjWindow {
public:
  static constexpr uint16_t StreamId = 2011;

  explicit TRectangleObject(TObjectHost* host);
  // A reserved word, then BorderWidth.
  explicit TRectangleObject(TStream& s);
  void Store(TStream& s) override;

  int16_t BorderWidth = 1;  // the outline pen's width

  QSize MinTrackSize() const override;
  bool FillsArea() const override { return false; }
  void Paint(TDC& dc) override;
  void Print(TDC& dc, TPrintContext& context) override;
  bool Command(int id) override;
  // The figure over rect, with the pen and brush already selected.
  virtual void DrawShape(TDC& dc, const TRect& rect);

protected:
  TRectangleObject(TObjectHost* host, const QString& description);

private:
  void Draw(TDC& dc, const TRect& rect);
  void EditBorderWidth();
};

// rect moved inwards by inset on every side, towards its centre whichever way its axes run.
TRect InsetTowardsCentre(const TRect& rect, int inset);
