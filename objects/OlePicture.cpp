/*
 * Turns an OLE object's data into a drawable picture and a size. OlePicture tries the stored
 * presentation first, sending old 16-bit bitmaps through DibOfBitmap16, and turns to a picture
 * made from the document only when that yields nothing and the object is not static. OleBounds
 * chooses by whether the presentation states a size, not by whether it can be drawn. Nothing is
 * cached here, so each call that needs the made picture builds it again.
 */
#include "objects/OlePicture.h"

#include "platform/desktop/DesktopServer.h"
#include "platform/desktop/PresentationPicture.h"
#include "platform/draw/BmpReader.h"
#include "platform/draw/ByteView.h"
#include "platform/draw/MetaFile.h"

namespace {

// 2+2+2+2+1+1+4 bytes, the bmBits pointer counted as four; the pixel rows start right behind it.
constexpr int Bitmap16HeaderSize = 14;  // bmType, bmWidth, bmHeight, bmWidthBytes, bmPlanes, bmBitsPixel, bmBits
constexpr int InfoHeaderSize = 40;

// The old display's 16 colours, for 4-bit bitmaps, which carry no colour table of their own.
constexpr QRgb VgaColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The list's length also becomes the header's colour count, so 24-bit pixels, which index no
// table, get an empty one.
QList<QRgb> Bitmap16Palette(int bitsPixel) {
  switch (bitsPixel) {
    case 1: return {0x000000, 0xFFFFFF};
    case 4: return QList<QRgb>(std::begin(VgaColours), std::end(VgaColours));
    case 8: {
      QList<QRgb> grey;
      for (int i = 0; i < 256; ++i) grey << qRgb(i, i, i);
      return grey;
    }
    default: return {};
  }
}

void AppendLE(QByteArray& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray InfoHeader(int width, int height, int bitsPixel, int colours, int imageSize) {
  QByteArray header;
  AppendLE(header, InfoHeaderSize, 4);
  AppendLE(header, uint32_t(width), 4);
  AppendLE(header, uint32_t(height), 4);  // positive: rows bottom-up
  AppendLE(header, 1, 2);
  AppendLE(header, uint32_t(bitsPixel), 2);
  AppendLE(header, 0, 4);  // no compression
  AppendLE(header, uint32_t(imageSize), 4);
  AppendLE(header, 0, 4);
  AppendLE(header, 0, 4);
  AppendLE(header, uint32_t(colours), 4);
  AppendLE(header, 0, 4);
  return header;
}

// What the document is called, for the icon of a kind Qt cannot draw.
QString DocumentName(const TOleData& data) {
  // A linked topic such as C:\docs\plan.bmp gives plan.bmp; backslashes are turned first because
  // section splits at '/' only.
  const QString name =
      data.IsLinked() ? QString(data.TopicName.Text()).replace('\\', '/').section('/', -1) : data.ItemName.Text();
  return name.isEmpty() ? QStringLiteral("Object") : name;
}

TPresentationPicture MadePicture(const TOleData& data) {
  return TPresentationPicture::Make(data.NativeData, TDesktopServer::KindOf(data), DocumentName(data));
}

// A null result for any other format is what sends OlePicture on to the made picture.
TPicture PresentationPicture(const TOlePresentation& p) {
  switch (p.PictureFormat()) {
    case TOlePictureFormat::MetaFile: return TPicture::FromMetaFile(TMetaFile::FromBytes(p.Data));
    case TOlePictureFormat::Dib: return TPicture::FromDib(p.Data);
    case TOlePictureFormat::Bitmap16: return TPicture::FromDib(DibOfBitmap16(p.Data));
    default: return TPicture();
  }
}

}  // namespace

QByteArray DibOfBitmap16(const QByteArray& bitmap) {
  const TByteView b(bitmap);
  if (!b.Has(0, Bitmap16HeaderSize)) return {};
  const int width = b.I16(2), height = b.I16(4), widthBytes = b.I16(6);
  const int planes = b.U8(8), bitsPixel = b.U8(9);
  if (width <= 0 || height <= 0 || planes != 1 || !PictureSizeAllowed(width, height)) return {};
  if (bitsPixel != 1 && bitsPixel != 4 && bitsPixel != 8 && bitsPixel != 24) return {};
  const int64_t rowBytes = (int64_t(width) * bitsPixel + 7) / 8;
  // A row stride shorter than its pixels would make rows overlap; the product is taken in 64 bits
  // so that a large one cannot wrap past the length check.
  if (widthBytes < rowBytes || !b.Has(Bitmap16HeaderSize, int64_t(widthBytes) * height)) return {};
  // DIB rows fill whole 32-bit units: 10 pixels of 4 bits need 5 bytes, stored as 6 in the source
  // and as 8 here.
  const int stride = int((int64_t(width) * bitsPixel + 31) / 32 * 4);
  const QList<QRgb> palette = Bitmap16Palette(bitsPixel);
  QByteArray dib = InfoHeader(width, height, bitsPixel, int(palette.size()), stride * height);
  // qRgb sets the top byte to 255 for the greys; the mask clears it.
  for (const QRgb colour : palette) AppendLE(dib, colour & 0xFFFFFF, 4);  // blue, green, red, 0
  // Copies the last source row first, dropping its word padding and adding zeros up to the DIB
  // stride.
  for (int row = height - 1; row >= 0; --row) {
    dib.append(b.Mid(Bitmap16HeaderSize + int64_t(row) * widthBytes, rowBytes).Bytes());
    dib.append(QByteArray(int(stride - rowBytes), '\0'));
  }
  return dib;
}

TPicture OlePicture(const TOleData& data) {
  const TPicture own = PresentationPicture(data.Presentation);
  // A static object is its picture; any other one still has its document to show.
  if (!own.IsNull() || data.IsStatic()) return own;
  return TPicture::FromImage(MadePicture(data).Image);
}

QSize OleBounds(const TOleData& data) {
  // A picture of a standard kind says its size, even when that size is nothing.
  if (data.Presentation.HasSize() || data.IsStatic()) return data.Presentation.Extent();
  return MadePicture(data).HiMetric;
}
