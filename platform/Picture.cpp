/*
 * Reads a picture from a file, from bytes, from a metafile or from a DIB, and draws it on a device
 * context. Loading tries one reader after another and leaves a TPicture with either a Kind and its
 * matching data or a Problem. Kind then decides which member holds the picture, how its size is
 * found and how Draw puts it out. Paint takes logical coordinates and Print a physical rectangle;
 * both reduce to the same Draw call.
 */
#include "platform/Picture.h"

#include "platform/DC.h"
#include "platform/MetaFilePlayer.h"
#include "platform/MulDiv.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// SVG is told by the file name's extension, in any case, not by the contents.
bool IsDrawingName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

// Qt's readers, with the size checked before the pixels are allocated. Photos are turned upright.
QImage ReadWithQt(const QByteArray& bytes, bool& tooLarge) {
  // The limit is in megabytes at 4 bytes per pixel, rounded down. It is static in QImageReader and
  // so holds for all readers in the program, not just this one.
  QImageReader::setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The bytes decide the format, so a picture with the wrong extension still loads.
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // Some formats cannot tell their size before decoding and give an invalid one; those pass here
  // and are checked again after the read.
  if (size.isValid() && !PictureSizeAllowed(size.width(), size.height())) {
    tooLarge = true;
    return {};
  }
  QImage image = reader.read();
  if (!image.isNull() && !PictureSizeAllowed(image.width(), image.height())) {
    tooLarge = true;
    return {};
  }
  return image;
}

}  // namespace

TPicture TPicture::Load(const QString& path) {
  QFile file(path);
  TPicture picture;
  if (!file.open(QIODevice::ReadOnly)) {
    picture.Problem = TPictureError::Missing;
    return picture;
  }
  // Checked before readAll, so that a huge file is never brought into memory.
  if (file.size() > MaxPictureFileBytes) {
    picture.Problem = TPictureError::TooLarge;
    return picture;
  }
  return FromBytes(file.readAll(), path);
}

// The program's own readers first, as the old program read its pictures; then Qt's.
TPicture TPicture::FromBytes(const QByteArray& bytes, const QString& fileName) {
  if (TMetaFile::Recognise(bytes)) {
    TPicture picture = FromMetaFile(TMetaFile::FromBytes(bytes));
    // A metafile that is recognised but cannot be read is not final: the bytes go on to the other
    // readers.
    if (!picture.IsNull()) return picture;
  }
  TPicture picture;
  const TDib dib = TBmpReader::ReadFileBytes(bytes);
  if (!dib.IsNull()) {
    picture.Kind = TPictureKind::Bitmap;
    picture.Pixels = dib.Image;
    picture.Bits = dib.BitsPerPixel;
    return picture;
  }
  picture.Problem = dib.Error == TBmpError::TooLarge ? TPictureError::TooLarge : TPictureError::Unreadable;
  // Too large ends the search, as the data is a bitmap and another reader must not load it after
  // all. Unreadable only means that this reader failed.
  if (picture.Problem == TPictureError::TooLarge) return picture;
  if (IsDrawingName(fileName)) {
    auto svg = std::make_shared<QSvgRenderer>(bytes);
    if (svg->isValid()) {
      picture.Kind = TPictureKind::Drawing;
      // The failed bitmap attempt above left Unreadable here, so success must clear it.
      picture.Problem = TPictureError::None;
      picture.Svg = std::move(svg);
      return picture;
    }
  }
  bool tooLarge = false;
  picture.Pixels = ReadWithQt(bytes, tooLarge);
  if (picture.Pixels.isNull()) {
    picture.Problem = tooLarge ? TPictureError::TooLarge : TPictureError::Unreadable;
    return picture;
  }
  picture.Kind = TPictureKind::Image;
  picture.Problem = TPictureError::None;
  picture.Bits = picture.Pixels.depth();
  return picture;
}

TPicture TPicture::FromMetaFile(const TMetaFile& metaFile) {
  TPicture picture;
  if (metaFile.IsNull()) {
    picture.Problem = TPictureError::Unreadable;
    return picture;
  }
  picture.Kind = TPictureKind::MetaFile;
  picture.Meta = metaFile;
  return picture;
}

TPicture TPicture::FromDib(const QByteArray& dib) {
  TPicture picture;
  picture.Pixels = TBmpReader::DecodeDib(dib);
  if (picture.Pixels.isNull()) {
    picture.Problem = TPictureError::Unreadable;
    return picture;
  }
  // A palette picture counts as Bitmap and is stretched by dropping pixels; one decoded to any
  // other format is stretched smoothly.
  picture.Kind = picture.Pixels.format() == QImage::Format_Indexed8 ? TPictureKind::Bitmap : TPictureKind::Image;
  // Read from the DIB's header, so Bits is the depth of the source even where the decoded image
  // uses another.
  picture.Bits = TByteView(dib).U16(14);
  return picture;
}

QSize TPicture::PixelSize() const {
  switch (Kind) {
  case TPictureKind::Bitmap:
  case TPictureKind::Image: return Pixels.size();
  case TPictureKind::MetaFile: return Meta.NaturalSize(ScreenPixelsPerInchX(), ScreenPixelsPerInchY());
  case TPictureKind::Drawing: {
    const QSize size = Svg->defaultSize();
    // A drawing that states no size of its own gets a square box, so callers do not have to deal
    // with an empty size.
    return size.isEmpty() ? QSize(DefaultMetaFileBox, DefaultMetaFileBox) : size;
  }
  default: return {};
  }
}

// Both corners are converted, so the device rectangle follows the scale and direction of the
// current mapping mode.
void TPicture::Paint(TDC& dc, const TRect& area) const {
  const QPoint a = dc.LPtoDP(QPoint(area.Left, area.Top));
  const QPoint b = dc.LPtoDP(QPoint(area.Right, area.Bottom));
  Draw(dc, TRect{a.x(), a.y(), b.x(), b.y()}, area.Left, area.Top, area.Width(), area.Height());
}

// The rectangle is in tenths of a millimetre, 254 to the inch: a width of 508 at 300 pixels per
// inch gives 508 * 300 / 254 = 600 pixels. Each axis uses its own resolution.
void TPicture::Print(TDC& dc, const TRect& printRect) const {
  if (IsNull()) return;
  const int saved = dc.SaveDC();
  // One logical unit is now one pixel, so w and h serve as device sizes unchanged. The position
  // still goes through LPtoDP, because the origin may be shifted. RestoreDC brings the caller's
  // mode back.
  dc.SetMapMode(MM_TEXT);
  const int px = dc.GetDeviceCaps(LOGPIXELSX);
  const int py = dc.GetDeviceCaps(LOGPIXELSY);
  const int x = MulDiv(printRect.Left, px, 254);
  const int y = MulDiv(printRect.Top, py, 254);
  const int w = MulDiv(printRect.Width(), px, 254);
  const int h = MulDiv(printRect.Height(), py, 254);
  const QPoint at = dc.LPtoDP(QPoint(x, y));
  Draw(dc, TRect{at.x(), at.y(), at.x() + w, at.y() + h}, x, y, w, h);
  dc.RestoreDC(saved);
}

// The picture onto the logical rectangle (x, y, width, height), which is deviceTarget on the device.
// Bitmaps drop pixels as the old program stretched them; pictures from Qt's readers (photos, smooth
// logos) are stretched smoothly.
void TPicture::Draw(TDC& dc, const TRect& deviceTarget, int x, int y, int width, int height) const {
  switch (Kind) {
  case TPictureKind::Bitmap:
  case TPictureKind::Image: {
    const int mode = dc.SetStretchBltMode(Kind == TPictureKind::Bitmap ? COLORONCOLOR : HALFTONE);
    dc.StretchImage(x, y, width, height, Pixels);
    // SetStretchBltMode returned the former mode, which is put back so that later drawing by the
    // caller is not affected.
    dc.SetStretchBltMode(mode);
    break;
  }
  case TPictureKind::MetaFile: TMetaFilePlayer::PlayInto(dc, Meta, deviceTarget); break;
  case TPictureKind::Drawing:
    // The capture holds its own share of the renderer, which therefore lives as long as the
    // callback does.
    dc.PaintPicture(x, y, width, height, [svg = Svg](QPainter& painter, const QRectF& target) { svg->render(&painter, target); });
    break;
  default: break;
  }
}
