#pragma once
// Pictures for drawing tests: a white page at a given resolution, and where the ink on it lies.

#include <QImage>
#include <QRect>

inline QImage Page(int width = 200, int height = 200, int dpi = 96) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  return image;
}

// The smallest rectangle holding every pixel within `within` (the whole image by default) that is
// not white; empty when nothing was drawn there.
inline QRect InkBounds(const QImage& image, const QRect& within = QRect()) {
  const QRect area = within.isNull() ? image.rect() : within & image.rect();
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != 0xFFFFFFFF) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// The colour of a pixel, opaque, to compare with qRgb values.
inline QRgb ColourAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }
