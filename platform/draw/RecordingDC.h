#pragma once
// A device context that lists the drawing calls it receives, in the logical coordinates they were given,
// with the objects and colours selected at the time, so that tests can see where a page draws.
// It measures as a chosen device would: at a given resolution, or on an image that it also paints.

#include "platform/draw/DC.h"

#include <QString>
#include <vector>

struct TDCCall {
  QString Op;             // the operation's name: "Rectangle", "TextOut", "DrawText", "LineTo", ...
  std::vector<int> Args;  // its coordinates as passed (LineTo: from x, from y, to x, to y)
  QString Text;
  unsigned Format = 0;  // DrawText flags; the text alignment for TextOut; the options for ExtTextOut
  TPen Pen;
  TBrush Brush;  // the brush argument for FillRect and FrameRect, else the selected one
  TLogFont Font;
  TColorRef TextColor = 0;
  TColorRef BkColor = 0;
  int BkMode = 0;
  int MapMode = 0;
  QSize ImageSize;   // StretchImage
  uint32_t Rop = 0;  // PatBlt
};

class TRecordingDC : public TDC {
public:
  // Measures as a device of pixelsPerInch would; the page is A4 at that resolution unless given.
  explicit TRecordingDC(int pixelsPerInch = 300, QSize pagePixels = {});
  explicit TRecordingDC(const TDeviceInfo& info);
  // Records and paints on device.
  explicit TRecordingDC(QPaintDevice* device);

  const std::vector<TDCCall>& Calls() const { return Recorded; }
  std::vector<TDCCall> CallsOf(const QString& op) const;
  void Clear() { Recorded.clear(); }

  int SaveDC() override;
  bool RestoreDC(int saved) override;
  int IntersectClipRect(int left, int top, int right, int bottom) override;
  int ExcludeClipRect(int left, int top, int right, int bottom) override;
  TColorRef SetPixel(int x, int y, TColorRef color) override;
  void LineTo(int x, int y) override;
  void Polyline(const QPolygon& points) override;
  void Polygon(const QPolygon& points) override;
  // Args: the number of polygons, each one's number of points, then all the points.
  void PolyPolygon(const std::vector<QPolygon>& polygons) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
  void Pie(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
  void Chord(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) override;
  void FillRect(const TRect& rect, const TBrush& brush) override;
  // Listed as a FillRect of each rectangle.
  void FillRects(const std::vector<TRect>& rects, const TBrush& brush) override;
  void FrameRect(const TRect& rect, const TBrush& brush) override;
  void TextOut(int x, int y, const QString& text) override;
  // Args: x, y, then the rectangle when there is one; the distances are not listed.
  void ExtTextOut(int x, int y, unsigned options, const TRect* rect, const QString& text,
                  const std::vector<int>& distances = {}) override;
  int DrawText(const QString& text, TRect& rect, unsigned format) override;
  void StretchImage(int x, int y, int width, int height, const QImage& image, const QRect& source = {}) override;
  void PatBlt(int x, int y, int width, int height, uint32_t rop) override;
  void PaintPicture(int x, int y, int width, int height, const TPicturePainter& paint) override;

private:
  TDCCall& Record(const QString& op, std::vector<int> args);
  static std::vector<int> Flatten(const QPolygon& points);

  std::vector<TDCCall> Recorded;
};
