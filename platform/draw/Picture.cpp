/*
 * Turns file contents or images into one picture value and draws it on a device context. Bytes
 * pass through a chain of readers, and each yields either a picture with its kind set or an empty
 * one carrying only an error; that error decides whether the next reader gets a turn. Screen and
 * paper painting each work out the target twice, in logical and in device coordinates, because
 * metafiles are placed by the device rectangle and the other kinds by the logical one.
 */
#include "platform/draw/Picture.h"

#include "platform/draw/DC.h"
#include "platform/draw/MetaFilePlayer.h"
#include "platform/draw/MulDiv.h"
#include "platform/draw/SvgText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

bool IsDrawingName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  return suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
}

// Qt's readers, with the size checked before the pixels are allocated. Photos are turned upright.
QImage ReadWithQt(const QByteArray& bytes, bool& tooLarge) {
  // The limit is in megabytes at 4 bytes a pixel, so 1048576 pixels come to 4. It is a static
  // setting of Qt's and holds for every image reader in the process.
  QImageReader::setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)));
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // The size comes from the header and is invalid when the format cannot tell it beforehand; such
  // images are checked after decoding instead.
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
  if (!file.open(QIODevice::ReadOnly)) return Failed(TPictureError::Missing);
  // Tested before readAll, so an oversized file is never pulled into memory.
  if (file.size() > MaxPictureFileBytes) return Failed(TPictureError::TooLarge);
  return FromBytes(file.readAll(), path);
}

// The program's own readers first, as the old program read its pictures; then Qt's. Too large or cut
// short are verdicts on a picture of the program's own kinds; its other refusals are of kinds Qt reads.
TPicture TPicture::FromBytes(const QByteArray& bytes, const QString& fileName) {
  if (TMetaFile::Recognise(bytes)) {
    const TMetaFile metaFile = TMetaFile::FromBytes(bytes);
    if (metaFile.Error == TMetaFileError::Truncated) return Failed(TPictureError::Damaged);
    // A recognised metafile that is null for another reason than truncation falls through to the
    // readers below.
    if (!metaFile.IsNull()) return FromMetaFile(metaFile);
  }
  TPicture picture = FromBitmapFile(bytes);
  if (!picture.IsNull() || picture.Problem != TPictureError::Unreadable) return picture;
  // Only the name leads here, but a failure is not final: a PNG misnamed .svg still reaches Qt's
  // readers.
  if (IsDrawingName(fileName)) {
    picture = FromDrawing(bytes);
    if (!picture.IsNull()) return picture;
  }
  return FromImageBytes(bytes);
}

TPicture TPicture::Failed(TPictureError error) {
  TPicture picture;
  picture.Problem = error;
  return picture;
}

TPicture TPicture::FromBitmapFile(const QByteArray& bytes) {
  const TDib dib = TBmpReader::ReadFileBytes(bytes);
  // These two errors must be told apart before the null test, since Unreadable makes FromBytes try
  // the next reader.
  if (dib.Error == TBmpError::TooLarge) return Failed(TPictureError::TooLarge);
  if (dib.Error == TBmpError::Truncated) return Failed(TPictureError::Damaged);
  if (dib.IsNull()) return Failed(TPictureError::Unreadable);
  TPicture picture;
  picture.Kind = TPictureKind::Bitmap;
  picture.Pixels = dib.Image;
  picture.Bits = dib.BitsPerPixel;
  return picture;
}

TPicture TPicture::FromDrawing(const QByteArray& bytes) {
  auto svg = std::make_shared<QSvgRenderer>(WithPositionedSvgSpans(bytes));
  if (!svg->isValid()) return Failed(TPictureError::Unreadable);
  TPicture picture;
  picture.Kind = TPictureKind::Drawing;
  picture.Svg = std::move(svg);
  return picture;
}

TPicture TPicture::FromImageBytes(const QByteArray& original) {
  // The checks, the decoding and the alpha repair all work on these bytes, not on the original
  // ones.
  const QByteArray bytes = TBmpReader::ForQt(original);
  if (!TBmpReader::WholeFile(bytes)) return Failed(TPictureError::Damaged);
  bool tooLarge = false;
  QImage image = ReadWithQt(bytes, tooLarge);
  if (image.isNull()) return Failed(tooLarge ? TPictureError::TooLarge : TPictureError::Unreadable);
  TBmpReader::MendShortAlpha(image, bytes);
  return FromImage(image);
}

TPicture TPicture::FromImage(const QImage& image) {
  if (image.isNull()) return Failed(TPictureError::Unreadable);
  TPicture picture;
  // The kind also picks the stretching in Draw. Only 8-bit indexed images count as bitmaps; a
  // 1-bit QImage becomes an Image and is stretched smoothly.
  picture.Kind = image.format() == QImage::Format_Indexed8 ? TPictureKind::Bitmap : TPictureKind::Image;
  picture.Pixels = image;
  picture.Bits = image.depth();
  return picture;
}

TPicture TPicture::FromMetaFile(const TMetaFile& metaFile) {
  if (metaFile.IsNull()) return Failed(TPictureError::Unreadable);
  TPicture picture;
  picture.Kind = TPictureKind::MetaFile;
  picture.Meta = metaFile;
  return picture;
}

TPicture TPicture::FromDib(const QByteArray& dib) {
  TPicture picture = FromImage(TBmpReader::DecodeDib(dib));
  // An indexed image reports a depth of 8 even when the DIB had 1 or 4 bits a pixel, so the count
  // is taken from the header, at byte 14 of a BITMAPINFOHEADER.
  if (picture.Kind == TPictureKind::Bitmap) picture.Bits = TByteView(dib).U16(14);
  return picture;
}

QSize TPicture::PixelSize() const {
  switch (Kind) {
    case TPictureKind::Bitmap:
    case TPictureKind::Image: return Pixels.size();
    case TPictureKind::MetaFile: return Meta.NaturalSize(ScreenPixelsPerInchX(), ScreenPixelsPerInchY());
    case TPictureKind::Drawing: {
      const QSize size = Svg->defaultSize();
      // A drawing without a usable width or height gets a square box, so callers have a size to
      // work with.
      return size.isEmpty() ? QSize(DefaultMetaFileBox, DefaultMetaFileBox) : size;
    }
    default: return {};
  }
}

void TPicture::Paint(TDC& dc, const TRect& area) const {
  // Both corners are mapped, not just one and a size, so a mapping that flips an axis gives a
  // reversed rectangle, which the metafile player mirrors.
  const QPoint a = dc.LPtoDP(QPoint(area.Left, area.Top));
  const QPoint b = dc.LPtoDP(QPoint(area.Right, area.Bottom));
  Draw(dc, TRect{a.x(), a.y(), b.x(), b.y()}, area.Left, area.Top, area.Width(), area.Height());
}

void TPicture::Print(TDC& dc, const TRect& printRect) const {
  if (IsNull()) return;
  const int saved = dc.SaveDC();
  // With MM_TEXT one logical unit is one pixel, so w and h serve both as logical sizes and as
  // device sizes below. Only the position still needs LPtoDP, which applies the origins.
  dc.SetMapMode(MM_TEXT);
  const int px = dc.GetDeviceCaps(LOGPIXELSX);
  const int py = dc.GetDeviceCaps(LOGPIXELSY);
  // An inch has 254 tenths of a millimetre: 508 at 600 pixels per inch gives 1200 pixels. Each
  // axis uses its own resolution.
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
      // The previous mode is kept and put back, since Paint does not save the context's state
      // around this call.
      const int mode = dc.SetStretchBltMode(Kind == TPictureKind::Bitmap ? COLORONCOLOR : HALFTONE);
      dc.StretchImage(x, y, width, height, Pixels);
      dc.SetStretchBltMode(mode);
      break;
    }
    case TPictureKind::MetaFile: TMetaFilePlayer::PlayInto(dc, Meta, deviceTarget); break;
    case TPictureKind::Drawing:
      // The callback holds its own share of the renderer, so the renderer lives as long as the
      // callback does, even if this picture goes first.
      dc.PaintPicture(x, y, width, height,
                      [svg = Svg](QPainter& painter, const QRectF& target) { svg->render(&painter, target); });
      break;
    default: break;
  }
}
