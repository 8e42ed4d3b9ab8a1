#pragma once
// The program's own reader of Windows bitmaps: the 40-byte information header, 1, 4 and 8 bits per pixel,
// uncompressed or RLE8 / RLE4, rows bottom-up, the colour table as the palette. It reads files (with the
// 14-byte file header) and DIBs in memory (header, colour table and pixels, as metafile records and
// embedded objects carry them). It trusts no size in the data: a picture must fit the limits below and
// its pixels must lie in the bytes given.

#include "platform/draw/ByteView.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The largest picture the program reads: pixels a side, and pixels in all.
constexpr int MaxPictureSide = 16384;
constexpr int64_t MaxPicturePixels = int64_t(64) * 1024 * 1024;
bool PictureSizeAllowed(int64_t width, int64_t height);

enum class TBmpError {
  None,
  Unreadable,     // the file cannot be opened or is too short for its headers
  UnknownHeader,  // the information header is not the 40-byte one
  BitCount,       // not 1, 4 or 8 bits per pixel (24-bit pictures among them)
  Compression,    // neither uncompressed nor RLE8 / RLE4 fitting the bit count
  Dimensions,     // no width or height, or a top-down picture
  TooLarge,       // beyond MaxPictureSide or MaxPicturePixels
  Truncated,      // the colour table or the pixels run past the end
};

struct TDib {
  QImage Image;         // Format_Indexed8 whose colour table is the palette (padded with black to 2^b)
  QList<QRgb> Palette;  // the colour table as the data holds it
  int BitsPerPixel = 0;
  TBmpError Error = TBmpError::Unreadable;

  bool IsNull() const { return Image.isNull(); }
  int Width() const { return Image.width(); }
  int Height() const { return Image.height(); }
};

class TBmpReader {
public:
  static TDib ReadFile(const QString& path);
  // A whole file: the 14-byte file header, whose offset of the pixels is used when it is plausible.
  static TDib ReadFileBytes(const QByteArray& file);
  // A DIB without the file header: the pixels follow the colour table.
  static TDib ReadDib(const QByteArray& dib);
  // False for a BMP file (of any kind) whose uncompressed pixels run short, which Qt's reader would
  // show half-read; true for one that is whole and for any other file.
  static bool WholeFile(const QByteArray& file);
  // The file with its information header in a form Qt's reader takes: the OS/2 headers of 16 and 64
  // bytes become the 40-byte one, the 52- and 56-byte ones that image editors write (their bit-field
  // masks inside) become the 108-byte one; the pixel offset moves with them. Any other file as it is.
  static QByteArray ForQt(const QByteArray& file);
  // Qt's reader turns an alpha mask of fewer than 8 bits (the 1-bit alpha of 16-bit pictures)
  // into partial transparency: this gives the image read from file the alpha it means.
  static void MendShortAlpha(QImage& image, const QByteArray& file);
  // Any DIB the old drawing interface could draw (also other headers and 16, 24 or 32 bits, through Qt's
  // BMP reader); a null image when it cannot be read.
  static QImage DecodeDib(const QByteArray& dib);
};
