#pragma once
// One loaded picture of any kind, as the picture objects show it: a Windows bitmap read by the program's
// own reader, a metafile played by the program's own player, else whatever Qt's image readers can read
// (24-bit BMP, PNG, JPEG, ...), else an SVG drawing (kept as vectors, also on paper). It paints stretched
// onto a rectangle of the screen and prints onto its rectangle of the page at the printer's resolution.

#include "platform/draw/BmpReader.h"
#include "platform/draw/GdiObjects.h"
#include "platform/draw/MetaFile.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;
class TDC;

enum class TPictureKind {
  None,
  Bitmap,    // the program's own reader: 1, 4 or 8 bits, palette
  MetaFile,  // a Windows metafile
  Image,     // read by Qt's image readers
  Drawing,   // an SVG drawing
};

enum class TPictureError {
  None,
  Missing,     // the file cannot be opened
  Unreadable,  // no reader can read it
  Damaged,     // a bitmap of the program's own kind whose data run short: Qt would show it half-read
  TooLarge,    // beyond MaxPictureSide or MaxPicturePixels (or a file of more than MaxPictureFileBytes)
};

constexpr int64_t MaxPictureFileBytes = int64_t(256) * 1024 * 1024;

class TPicture {
public:
  TPicture() = default;
  // Reads the file; IsNull() and Error() tell when nothing could read it. Shared with the other
  // objects showing the same unchanged file (platform/draw/PictureCache.h).
  static TPicture Load(const QString& path);
  // Reads the file afresh, unshared.
  static TPicture ReadFile(const QString& path);
  // No picture, for the reason given.
  static TPicture Refused(TPictureError error) { return Failed(error); }
  // The same readers on bytes in memory; fileName (may be empty) tells an SVG drawing by its extension.
  static TPicture FromBytes(const QByteArray& bytes, const QString& fileName = {});
  static TPicture FromMetaFile(const TMetaFile& metaFile);
  // A DIB as metafiles and embedded objects carry it: header, colour table, pixels.
  static TPicture FromDib(const QByteArray& dib);
  // An image of any format (an indexed one counts as a bitmap).
  static TPicture FromImage(const QImage& image);

  bool IsNull() const { return Kind == TPictureKind::None; }
  TPictureKind PictureKind() const { return Kind; }
  TPictureError Error() const { return Problem; }
  // The size in pixels: the bitmap's (BitmapWidth, BitmapHeight); a drawing's own size; a metafile's box
  // at its units per inch, shown at the screen's resolution (92 x 92 without a placeable header).
  QSize PixelSize() const;
  // The picture as an image (bitmap and image kinds; null otherwise); a bitmap's colour table is its palette.
  const QImage& Image() const { return Pixels; }
  int BitsPerPixel() const { return Bits; }
  // The metafile (metafile kind; a null one otherwise), with its bounding box.
  const TMetaFile& MetaFile() const { return Meta; }

  // Screen: the whole picture stretched onto area, in the context's logical coordinates (an object's area
  // in its paint), bitmaps with the stretching that drops pixels, metafiles under MM_ANISOTROPIC.
  void Paint(TDC& dc, const TRect& area) const;
  // Paper: printRect in tenths of a millimetre, y downwards (an object's PrintRect), placed in device
  // pixels at the printer's resolution on each axis, so the picture keeps its proportions when the two
  // differ. The context's state is as before afterwards.
  void Print(TDC& dc, const TRect& printRect) const;

private:
  static TPicture Failed(TPictureError error);
  static TPicture FromBitmapFile(const QByteArray& bytes);
  static TPicture FromDrawing(const QByteArray& bytes);
  static TPicture FromImageBytes(const QByteArray& bytes);
  void Draw(TDC& dc, const TRect& deviceTarget, int x, int y, int width, int height) const;

  TPictureKind Kind = TPictureKind::None;
  TPictureError Problem = TPictureError::None;
  QImage Pixels;
  int Bits = 0;
  TMetaFile Meta;
  std::shared_ptr<QSvgRenderer> Svg;
};
