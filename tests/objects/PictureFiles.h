#pragma once
// Picture files for the picture objects' tests, written by the tests: halves of red and blue, so
// that a test sees both where a picture lies and that it is the right way round.

#include "platform/draw/GdiObjects.h"
#include "platform/draw/PictureBytes.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

// w x h, 8 bits: the left half red, the right half blue.
inline QByteArray HalvesBmp(int w, int h) {
  std::vector<std::vector<int>> rows(size_t(h), std::vector<int>(size_t(w), 1));
  for (auto& row : rows) std::fill(row.begin(), row.begin() + w / 2, 0);
  return BmpFile({w, h, 8, {Red, Blue}, PackRows(rows, 8)});
}

// A metafile over its window of w x h units, the left half red, the right half blue; the
// placeable header's box is the window at 1440 units per inch.
inline QByteArray HalvesMetaFile(bool placeable, int w, int h) {
  TMetaFileWriter m;
  m.WindowOrg(0, 0).WindowExt(w, h).Pen(PS_NULL, 0, 0).Select(0);
  m.Brush(0, Red)
      .Select(1)
      .Rectangle(0, 0, w / 2 + 1, h + 1)
      .Brush(0, Blue)
      .Select(2)
      .Rectangle(w / 2, 0, w + 1, h + 1);
  return m.Bytes(placeable, {0, 0, w, h}, 1440);
}

// The image in one of Qt's file formats ("PNG", "JPEG", "BMP").
inline QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}
