#pragma once
// A device context over QPainter on any paint device (a widget, an image, a printer), used in the old
// terms: selected pen, brush and font, text and background colours, mapping modes, SaveDC/RestoreDC.
//
// Every call takes logical coordinates and is carried out in device pixels, as the old platform did:
// right and bottom edges are exclusive, outlines are centred on the edge, LineTo leaves its end point.
// Text is always drawn with an unflipped transform, so it stays upright and at its size under
// MM_LOMETRIC and any other y-up mapping.

#include "platform/draw/GdiObjects.h"
#include "platform/draw/LogFont.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBrush;
class QColor;
class QPaintDevice;
class QPainter;
class QPainterPath;
class QPen;
class QRectF;
class TTextShaper;

// Draws a picture of its own (a vector drawing) into target, in the painter's coordinates.
using TPicturePainter = std::function<void(QPainter& painter, const QRectF& target)>;

// What GetDeviceCaps reports and the metric mapping modes use.
struct TDeviceInfo {
  int DpiX = 96;
  int DpiY = 96;
  QSize Pixels;       // HORZRES, VERTRES
  QSize Millimetres;  // HORZSIZE, VERTSIZE
  int Technology = DT_RASDISPLAY;
  QSize PhysicalPixels;   // the whole sheet of a printer, else Pixels
  QPoint PhysicalOffset;  // where the device's origin lies on the sheet
};

// Label pixels per inch: 96, the unit label files hold, whatever the screen reports.
int ScreenPixelsPerInchX();
int ScreenPixelsPerInchY();

class TDC {
public:
  // Paints on device with a painter of its own (for an image or a printer).
  explicit TDC(QPaintDevice* device);
  // Paints with a painter that is already active (a widget's paintEvent); the painter is left as found.
  explicit TDC(QPainter* painter);
  // Paints with painter (a page being recorded, to be played on a printer later) but maps,
  // measures and reports as measuredAs would.
  TDC(QPainter* painter, QPaintDevice* measuredAs);
  virtual ~TDC();
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // A context that measures as the screen does and paints nowhere.
  static std::unique_ptr<TDC> ScreenDC();

  bool IsValid() const;
  QPainter* Painter() const { return PainterPtr; }
  const TDeviceInfo& DeviceInfo() const { return Info; }
  // Everything drawn from now on goes through calibration (device pixels to device pixels), in
  // place of one set before: a printer's calibration.
  void SetCalibration(const QTransform& calibration);

  // Objects and attributes; each returns the previous one.
  TPen SelectPen(const TPen& pen);
  TBrush SelectBrush(const TBrush& brush);
  TLogFont SelectFont(const TLogFont& font);
  const TPen& GetPen() const { return State.Pen; }
  const TBrush& GetBrush() const { return State.Brush; }
  const TLogFont& GetFont() const { return State.Font; }
  TColorRef SetTextColor(TColorRef color);
  TColorRef SetBkColor(TColorRef color);
  int SetBkMode(int mode);
  unsigned SetTextAlign(unsigned align);
  int SetStretchBltMode(int mode);
  int SetPolyFillMode(int mode);  // ALTERNATE or WINDING
  TColorRef GetTextColor() const { return State.TextColor; }
  TColorRef GetBkColor() const { return State.BkColor; }
  int GetBkMode() const { return State.BkMode; }
  unsigned GetTextAlign() const { return State.TextAlign; }
  int GetStretchBltMode() const { return State.StretchMode; }
  int GetPolyFillMode() const { return State.PolyFillMode; }

  // State. SaveDC returns the id of the saved state; RestoreDC takes it, or -1 for the last one.
  virtual int SaveDC();
  virtual bool RestoreDC(int saved);

  // Clipping, in logical coordinates.
  virtual int IntersectClipRect(int left, int top, int right, int bottom);
  virtual int ExcludeClipRect(int left, int top, int right, int bottom);
  void RemoveClip();
  TRect GetClipBox() const;

  // Mapping.
  int SetMapMode(int mode);
  int GetMapMode() const { return State.MapMode; }
  QPoint SetWindowOrg(int x, int y);
  QPoint SetViewportOrg(int x, int y);
  QSize SetWindowExt(int x, int y);  // only in MM_ISOTROPIC and MM_ANISOTROPIC
  QSize SetViewportExt(int x, int y);
  QPoint GetWindowOrg() const { return State.WindowOrg; }
  QPoint GetViewportOrg() const { return State.ViewportOrg; }
  QSize GetWindowExt() const { return State.WindowExt; }
  QSize GetViewportExt() const { return State.ViewportExt; }
  QPoint LPtoDP(QPoint logical) const;
  QPoint DPtoLP(QPoint device) const;
  TRect LPtoDP(const TRect& logical) const;
  TRect DPtoLP(const TRect& device) const;

  int GetDeviceCaps(int index) const;
  // The printing offset of a printer, in device units; false for other devices.
  bool GetPrintingOffset(QPoint& offset) const;

  // Drawing.
  virtual TColorRef SetPixel(int x, int y, TColorRef color);
  QPoint MoveTo(int x, int y);  // returns the previous position
  QPoint GetCurrentPosition() const { return State.Position; }
  virtual void LineTo(int x, int y);
  virtual void Polyline(const QPolygon& points);
  virtual void Polygon(const QPolygon& points);
  // Several closed polygons filled as one shape, by the polygon fill mode.
  virtual void PolyPolygon(const std::vector<QPolygon>& polygons);
  virtual void Rectangle(int left, int top, int right, int bottom);
  virtual void Ellipse(int left, int top, int right, int bottom);
  virtual void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  // The part of the ellipse in the rectangle from the ray through (startX, startY) counter-clockwise, as
  // seen on the device, to the ray through (endX, endY); equal rays give the whole ellipse. Arc draws the
  // curve with the pen, Pie adds the two radii and Chord the straight line, both filled with the brush.
  virtual void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
  virtual void Pie(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
  virtual void Chord(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
  virtual void FillRect(const TRect& rect, const TBrush& brush);
  // Rectangles (the modules of a code) filled with brush, its state set once for all of them.
  virtual void FillRects(const std::vector<TRect>& rects, const TBrush& brush);
  virtual void FrameRect(const TRect& rect, const TBrush& brush);
  virtual void TextOut(int x, int y, const QString& text);
  // TextOut with an optional rectangle, filled with the background colour first (ETO_OPAQUE) and clipping
  // the text (ETO_CLIPPED), and optional distances in logical units from each character to the next.
  virtual void ExtTextOut(int x, int y, unsigned options, const TRect* rect, const QString& text,
                          const std::vector<int>& distances = {});
  // Returns the height of the text in logical units. With DT_CALCRECT nothing is drawn and rect becomes
  // the layout: a single line's width, or the rectangle's width for several lines, and their height.
  virtual int DrawText(const QString& text, TRect& rect, unsigned format);
  // StretchDIBits: source (image pixels, top-down; empty for the whole image) stretched to the
  // logical rectangle. A destination that runs against the device's axes mirrors the picture.
  virtual void StretchImage(int x, int y, int width, int height, const QImage& image, const QRect& source = {});
  // BitBlt of an image at 1:1 in MM_TEXT: width x height pixels of image from (sourceX, sourceY).
  void BitBlt(int x, int y, int width, int height, const QImage& image, int sourceX, int sourceY);
  // StretchImage by a raster operation. Copies draw the picture (NOTSRCCOPY inverted); SRCAND leaves the
  // destination under the picture's white, SRCPAINT and SRCINVERT under its black, which is what they do
  // where masks are used, on every device; operations without a source are PatBlt's.
  void StretchBlt(int x, int y, int width, int height, const QImage& image, const QRect& source, uint32_t rop);
  // The logical rectangle (x, y, width, height) with the brush (PATCOPY), black (BLACKNESS), white
  // (WHITENESS), or inverted (DSTINVERT, PATINVERT) on devices that combine pixels; others do nothing.
  virtual void PatBlt(int x, int y, int width, int height, uint32_t rop);
  // A vector picture stretched onto the logical rectangle, mirrored where it runs against the device's axes.
  virtual void PaintPicture(int x, int y, int width, int height, const TPicturePainter& paint);

  // Measuring, in logical units.
  QSize GetTextExtent(const QString& text) const;
  TTextMetric GetTextMetrics() const;

protected:
  // Measures as a device described by info would and paints nowhere.
  explicit TDC(const TDeviceInfo& info);

private:
  struct TState {
    TPen Pen;
    TBrush Brush;
    TLogFont Font;
    TColorRef TextColor = 0;
    TColorRef BkColor = RGB(255, 255, 255);
    int BkMode = OPAQUE;
    unsigned TextAlign = TA_LEFT | TA_TOP;
    int StretchMode = BLACKONWHITE;
    int PolyFillMode = ALTERNATE;
    int MapMode = MM_TEXT;
    QPoint WindowOrg;
    QPoint ViewportOrg;
    QSize WindowExt{1, 1};
    QSize ViewportExt{1, 1};
    QPoint Position;
    std::optional<QRegion> Clip;  // device pixels; none: no clip of our own
  };
  struct TTextLine {
    QString Text;
    int Prefix = -1;               // index of the character a "&" underlines
    std::vector<double> Advances;  // device pixels from each character to the next; empty: the font's
  };
  void Begin();
  void ApplyClip();
  // The painter's pen and brush, set only where they differ from what it has: a PDF page
  // writes every change out.
  bool WritesState() const;
  void UsePen(const QPen& pen) const;
  void UseBrush(const QBrush& brush) const;
  void FillDeviceRect(const QRectF& rect, const QColor& color) const;
  void FillDevicePath(const QPainterPath& area, const QBrush& brush) const;
  // The transform of text drawn from reference at angle degrees on the device; the base
  // transform stays set for unturned text, whose glyphs are moved there instead.
  QPointF TextFrame(QPointF reference, double angle) const;
  void EndTextFrame(double angle) const;
  TTextShaper& Shaper() const;
  // The glyphs of text from a baseline point, in the painter's current frame.
  void DrawShapedText(QPointF baseline, const QString& text, const QFont& font) const;
  QRect DeviceArea() const;
  void AdjustIsotropic();
  double ScaleX() const;
  double ScaleY() const;
  int DevicePenWidth() const;
  void PreparePen(Qt::PenCapStyle cap, Qt::PenJoinStyle join) const;
  void FillBrush(const QPainterPath& area, const TBrush& brush) const;
  bool PlainBrush() const;
  bool PreparePlainPen(Qt::PenJoinStyle join) const;
  void PaintShape(const QPainterPath& fill, const QPainterPath& outline, Qt::PenJoinStyle join) const;
  QRect DeviceRect(int left, int top, int right, int bottom) const;
  QRectF OutlineRect(const QRect& deviceRect) const;
  void StrokeLine(QPoint from, QPoint to) const;
  Qt::FillRule FillRule() const;
  enum class TArcKind { Arc, Pie, Chord };
  QPainterPath ArcPath(TArcKind kind, const int (&args)[8]) const;
  void PaintArc(TArcKind kind, const int (&args)[8]);
  void PaintTextRun(int x, int y, unsigned options, const TRect* rect, const QString& text,
                    const std::vector<int>& distances);
  double BaselineScale() const;
  QPaintDevice* MeasuringDevice() const;
  QFont DeviceFont() const;
  double DeviceAngle() const;
  // width: the line's advance when the caller has measured it already; -1: measured here when the
  // alignment, an opaque background or the caller (needWidth) needs it. Returns the width used.
  double DrawRun(QPointF reference, const TTextLine& line, unsigned align, const QFont& font, double width = -1,
                 bool needWidth = false) const;
  std::vector<TTextLine> BreakLines(const QString& text, unsigned format, int width, const QFont& font) const;

  TDeviceInfo Info;
  std::unique_ptr<QImage> OwnImage;      // the device of a measuring context
  std::unique_ptr<QPainter> OwnPainter;  // when the context made its painter
  QPainter* PainterPtr = nullptr;
  QPaintDevice* MeasuredAs = nullptr;      // measures as this device rather than the painter's
  QTransform Base;                         // the painter's transform when the context began
  std::optional<QTransform> Uncalibrated;  // Base before a calibration was set
  std::optional<QRegion> PainterClip;      // the painter's clip when the context began
  TState State;
  std::vector<TState> Saved;
  // The clip last set on the painter by ApplyClip; unknown after the painter's clip was set otherwise.
  bool ClipKnown = false;
  std::optional<QRegion> AppliedClip;
  mutable std::unique_ptr<TTextShaper> Shaping;
};
