/*
 * Keeps a log of drawing calls while the base device context still carries them out. Each override
 * builds an entry through Record, which copies the selected objects, colours and modes, and passes
 * the same arguments on to TDC. The entry is normally made first, so it shows the state the call
 * started from. Overrides with more to tell, such as a text or a brush argument, fill it in
 * through the reference Record returns.
 */
#include "platform/draw/RecordingDC.h"

#include <cmath>

namespace {

// Describes a printer page for measuring. An empty size, which includes the default QSize, selects
// A4: at 300 pixels per inch that is 2480 x 3508 pixels.
TDeviceInfo PageAt(int pixelsPerInch, QSize pagePixels) {
  TDeviceInfo info;
  info.DpiX = info.DpiY = pixelsPerInch;
  // A4, 210 x 297 mm.
  info.Pixels = pagePixels.isEmpty()
                    ? QSize(int(std::lround(210 / 25.4 * pixelsPerInch)), int(std::lround(297 / 25.4 * pixelsPerInch)))
                    : pagePixels;
  // The millimetres are worked back from the rounded pixels, so a given page size gets matching
  // ones too: 2480 pixels at 300 per inch come to 209.97, rounded to 210.
  info.Millimetres = QSize(int(std::lround(info.Pixels.width() * 25.4 / pixelsPerInch)),
                           int(std::lround(info.Pixels.height() * 25.4 / pixelsPerInch)));
  // The physical page equals the printable one, so this device has no unprintable margin.
  info.PhysicalPixels = info.Pixels;
  info.Technology = DT_RASPRINTER;
  return info;
}

}  // namespace

TRecordingDC::TRecordingDC(int pixelsPerInch, QSize pagePixels) : TDC(PageAt(pixelsPerInch, pagePixels)) {}

TRecordingDC::TRecordingDC(const TDeviceInfo& info) : TDC(info) {}

TRecordingDC::TRecordingDC(QPaintDevice* device) : TDC(device) {}

// Matches the name exactly, case included, and returns copies in call order, which stay valid
// after Clear or further drawing.
std::vector<TDCCall> TRecordingDC::CallsOf(const QString& op) const {
  std::vector<TDCCall> found;
  for (const TDCCall& call : Recorded)
    if (call.Op == op) found.push_back(call);
  return found;
}

// Takes the snapshot of the current state. The returned reference points into the vector, so it
// must be used before the next Record, which may move the entries.
TDCCall& TRecordingDC::Record(const QString& op, std::vector<int> args) {
  TDCCall call;
  call.Op = op;
  call.Args = std::move(args);
  call.Pen = GetPen();
  call.Brush = GetBrush();
  call.Font = GetFont();
  call.TextColor = GetTextColor();
  call.BkColor = GetBkColor();
  call.BkMode = GetBkMode();
  call.MapMode = GetMapMode();
  Recorded.push_back(std::move(call));
  return Recorded.back();
}

std::vector<int> TRecordingDC::Flatten(const QPolygon& points) {
  std::vector<int> args;
  for (const QPoint& p : points) {
    args.push_back(p.x());
    args.push_back(p.y());
  }
  return args;
}

int TRecordingDC::SaveDC() {
  // The base call comes first here because the entry lists the id it returns.
  const int id = TDC::SaveDC();
  Record(QStringLiteral("SaveDC"), {id});
  return id;
}

bool TRecordingDC::RestoreDC(int saved) {
  // Listed before the restore, so the entry holds the pen, brush and colours that are about to be
  // replaced.
  Record(QStringLiteral("RestoreDC"), {saved});
  return TDC::RestoreDC(saved);
}

int TRecordingDC::IntersectClipRect(int left, int top, int right, int bottom) {
  // The rectangle is listed as asked for; the base's return value goes to the caller but not into
  // the entry.
  Record(QStringLiteral("IntersectClipRect"), {left, top, right, bottom});
  return TDC::IntersectClipRect(left, top, right, bottom);
}

int TRecordingDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  Record(QStringLiteral("ExcludeClipRect"), {left, top, right, bottom});
  return TDC::ExcludeClipRect(left, top, right, bottom);
}

TColorRef TRecordingDC::SetPixel(int x, int y, TColorRef color) {
  // The entry has no field for a pixel's colour, so it takes the place of the selected text
  // colour.
  Record(QStringLiteral("SetPixel"), {x, y}).TextColor = color;
  return TDC::SetPixel(x, y, color);
}

void TRecordingDC::LineTo(int x, int y) {
  // The start point has to be read before the base draws the line, because drawing moves the
  // current position to the end point.
  const QPoint from = GetCurrentPosition();
  Record(QStringLiteral("LineTo"), {from.x(), from.y(), x, y});
  TDC::LineTo(x, y);
}

void TRecordingDC::Polyline(const QPolygon& points) {
  Record(QStringLiteral("Polyline"), Flatten(points));
  TDC::Polyline(points);
}

void TRecordingDC::Polygon(const QPolygon& points) {
  Record(QStringLiteral("Polygon"), Flatten(points));
  TDC::Polygon(points);
}

void TRecordingDC::PolyPolygon(const std::vector<QPolygon>& polygons) {
  // The counts come before the points so that a reader can split the flat list again. A triangle
  // and a square give 2, 3, 4 and then 14 coordinates, 17 numbers in all.
  std::vector<int> args{int(polygons.size())};
  for (const QPolygon& points : polygons) args.push_back(int(points.size()));
  for (const QPolygon& points : polygons) {
    const std::vector<int> flat = Flatten(points);
    args.insert(args.end(), flat.begin(), flat.end());
  }
  Record(QStringLiteral("PolyPolygon"), std::move(args));
  TDC::PolyPolygon(polygons);
}

void TRecordingDC::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  // The bounding rectangle comes first, then the start and end points; Pie and Chord use the same
  // order.
  Record(QStringLiteral("Arc"), {left, top, right, bottom, startX, startY, endX, endY});
  TDC::Arc(left, top, right, bottom, startX, startY, endX, endY);
}

void TRecordingDC::Pie(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  Record(QStringLiteral("Pie"), {left, top, right, bottom, startX, startY, endX, endY});
  TDC::Pie(left, top, right, bottom, startX, startY, endX, endY);
}

void TRecordingDC::Chord(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  Record(QStringLiteral("Chord"), {left, top, right, bottom, startX, startY, endX, endY});
  TDC::Chord(left, top, right, bottom, startX, startY, endX, endY);
}

void TRecordingDC::Rectangle(int left, int top, int right, int bottom) {
  Record(QStringLiteral("Rectangle"), {left, top, right, bottom});
  TDC::Rectangle(left, top, right, bottom);
}

void TRecordingDC::Ellipse(int left, int top, int right, int bottom) {
  Record(QStringLiteral("Ellipse"), {left, top, right, bottom});
  TDC::Ellipse(left, top, right, bottom);
}

void TRecordingDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  Record(QStringLiteral("RoundRect"), {left, top, right, bottom, ellipseWidth, ellipseHeight});
  TDC::RoundRect(left, top, right, bottom, ellipseWidth, ellipseHeight);
}

void TRecordingDC::FillRect(const TRect& rect, const TBrush& brush) {
  Record(QStringLiteral("FillRect"), {rect.Left, rect.Top, rect.Right, rect.Bottom}).Brush = brush;
  TDC::FillRect(rect, brush);
}

void TRecordingDC::FillRects(const std::vector<TRect>& rects, const TBrush& brush) {
  // One entry per rectangle lets a reader find fills without caring whether they were drawn singly
  // or together; an empty list leaves no entry.
  for (const TRect& rect : rects)
    Record(QStringLiteral("FillRect"), {rect.Left, rect.Top, rect.Right, rect.Bottom}).Brush = brush;
  TDC::FillRects(rects, brush);
}

void TRecordingDC::FrameRect(const TRect& rect, const TBrush& brush) {
  Record(QStringLiteral("FrameRect"), {rect.Left, rect.Top, rect.Right, rect.Bottom}).Brush = brush;
  TDC::FrameRect(rect, brush);
}

void TRecordingDC::TextOut(int x, int y, const QString& text) {
  TDCCall& call = Record(QStringLiteral("TextOut"), {x, y});
  call.Text = text;
  call.Format = GetTextAlign();
  TDC::TextOut(x, y, text);
}

void TRecordingDC::ExtTextOut(int x, int y, unsigned options, const TRect* rect, const QString& text,
                              const std::vector<int>& distances) {
  std::vector<int> args{x, y};
  // The number of arguments tells the two forms apart: two without a rectangle, six with one.
  if (rect) args.insert(args.end(), {rect->Left, rect->Top, rect->Right, rect->Bottom});
  TDCCall& call = Record(QStringLiteral("ExtTextOut"), std::move(args));
  call.Text = text;
  call.Format = options;
  TDC::ExtTextOut(x, y, options, rect, text, distances);
}

// Measuring (DT_CALCRECT) is answered, not listed.
int TRecordingDC::DrawText(const QString& text, TRect& rect, unsigned format) {
  // The entry is made before the base call, which gets rect by reference and could change it.
  if (!(format & DT_CALCRECT)) {
    TDCCall& call = Record(QStringLiteral("DrawText"), {rect.Left, rect.Top, rect.Right, rect.Bottom});
    call.Text = text;
    call.Format = format;
  }
  return TDC::DrawText(text, rect, format);
}

void TRecordingDC::StretchImage(int x, int y, int width, int height, const QImage& image, const QRect& source) {
  // A null source stands for the whole image, and the entry lists that resolved part, always as
  // eight numbers. The base still receives the source as it was passed.
  const QRect part = source.isNull() ? image.rect() : source;
  Record(QStringLiteral("StretchImage"), {x, y, width, height, part.x(), part.y(), part.width(), part.height()})
      .ImageSize = image.size();
  TDC::StretchImage(x, y, width, height, image, source);
}

void TRecordingDC::PatBlt(int x, int y, int width, int height, uint32_t rop) {
  // The brush that the operation paints with is the selected one, which the snapshot already
  // holds.
  Record(QStringLiteral("PatBlt"), {x, y, width, height}).Rop = rop;
  TDC::PatBlt(x, y, width, height, rop);
}

void TRecordingDC::PaintPicture(int x, int y, int width, int height, const TPicturePainter& paint) {
  // Only the target rectangle is listed; the painter passed in is not kept in the entry.
  Record(QStringLiteral("PaintPicture"), {x, y, width, height});
  TDC::PaintPicture(x, y, width, height, paint);
}
