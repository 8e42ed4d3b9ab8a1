// Pictures as image and vector editors write them (tests/platform/draw/data/README.md): each is
// drawn where its own renderer puts it, compared on a coarse grid of colours.
#include "platform/draw/Picture.h"

#include "platform/draw/DC.h"

#include "support/Ink.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

QString DataPath(const QString& name) { return QStringLiteral(TW_SOURCE_DIR "/tests/platform/draw/data/") + name; }

QImage Drawn(const TPicture& picture, int width, int height) {
  QImage image = Page(width, height);
  TDC dc(&image);
  picture.Paint(dc, TRect{0, 0, width, height});
  return image;
}

bool Near(QRgb a, QRgb b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 24; };
  return close(qRed(a), qRed(b)) && close(qGreen(a), qGreen(b)) && close(qBlue(a), qBlue(b));
}

// The middle of each quarter: red, green above blue, yellow.
void ExpectGrid(const QImage& image) {
  const int w = image.width(), h = image.height();
  const QRgb expected[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
  for (int q = 0; q < 4; ++q) {
    const QRgb got = ColourAt(image, (q % 2 * 2 + 1) * w / 4, (q / 2 * 2 + 1) * h / 4);
    EXPECT_TRUE(Near(got, expected[q])) << "quarter " << q << ": " << QColor(got).name().toStdString();
  }
}

TEST(PictureFixture, BitmapsOfEveryHeaderSize) {
  const char* files[] = {
      "gimp-rgb565.bmp",   "gimp-rgb555.bmp", "gimp-rgba5551.bmp",  "gimp-rgba8888.bmp",
      "gimp-rgbx8888.bmp", "gimp-rgb888.bmp", "gimp-rgb565-v5.bmp", "derived-12.bmp",
      "derived-16.bmp",    "derived-52.bmp",  "derived-64.bmp",     "derived-108.bmp",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const TPicture picture = TPicture::Load(DataPath(file));
    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(QSize(32, 32), picture.PixelSize());
    ExpectGrid(Drawn(picture, 64, 64));
  }
}

// Inkscape's metafile counts its placeable header in the header's size.
TEST(PictureFixture, MetafileFromAVectorEditor) {
  const TPicture picture = TPicture::Load(DataPath("inkscape-grid.wmf"));
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(TPictureKind::MetaFile, picture.PictureKind());
  ExpectGrid(Drawn(picture, 100, 100));
}

// LibreOffice writes each line of text as a span with its own position; librsvg's rendering of
// the same file, committed beside it, says where the text belongs. Within 0.5 mm: 5 pixels here.
TEST(PictureFixture, OfficeSuiteSvgTextWhereRendererPutsIt) {
  const TPicture picture = TPicture::Load(DataPath("libreoffice-text.svg"));
  ASSERT_FALSE(picture.IsNull());
  const QImage ours = Drawn(picture, 600, 300);
  QImage reference(DataPath("libreoffice-text-rsvg.png"));
  ASSERT_EQ(QSize(600, 300), reference.size());
  const QRect text(110, 0, 490, 300);  // right of the red bar
  const QRect expected = InkBounds(reference.convertToFormat(QImage::Format_RGB32), text);
  const QRect got = InkBounds(ours, text);
  ASSERT_FALSE(expected.isEmpty());
  for (const auto& [a, b] : {std::pair{got.left(), expected.left()},
                             {got.top(), expected.top()},
                             {got.right(), expected.right()},
                             {got.bottom(), expected.bottom()}})
    EXPECT_NEAR(a, b, 5) << "ours " << got.x() << "," << got.y() << " " << got.width() << "x" << got.height()
                         << ", librsvg " << expected.x() << "," << expected.y() << " " << expected.width() << "x"
                         << expected.height();
  EXPECT_TRUE(Near(ColourAt(ours, 50, 150), qRgb(255, 0, 0)));
}

}  // namespace
