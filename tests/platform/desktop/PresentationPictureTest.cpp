// The picture an object shows: the document when Qt can draw it, sized as the document says,
// else the kind's icon and the name; kept as a DIB presentation.
#include "platform/desktop/PresentationPicture.h"

#include "support/Ink.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QByteArray Encoded(const QImage& image, const char* format) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return buffer.data();
}

QImage Filled(const QSize& size, QColor colour, int dotsPerMeter = 0) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  if (dotsPerMeter > 0) {
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
  }
  return image;
}

uint32_t LongAt(const QByteArray& b, int at) {
  return uint32_t(uchar(b[at])) | uint32_t(uchar(b[at + 1])) << 8 | uint32_t(uchar(b[at + 2])) << 16 |
         uint32_t(uchar(b[at + 3])) << 24;
}

}  // namespace

TEST(PresentationPicture, AnImageIsItsOwnPictureSizedByItsResolution) {
  const TDocumentKind png = TDocumentKind::ForMimeType("image/png");
  // 300 dpi: 11811 dots per metre; 118 pixels are 10 mm.
  const TPresentationPicture fine =
      TPresentationPicture::Make(Encoded(Filled({118, 59}, Qt::red, 11811), "PNG"), png, "a.png");
  EXPECT_EQ(QSize(118, 59), fine.Image.size());
  EXPECT_EQ(QSize(999, 500), fine.HiMetric);
  EXPECT_EQ(QColor(Qt::red), fine.Image.pixelColor(5, 5));
  // Without a resolution, 96 pixels are an inch.
  const TPresentationPicture plain =
      TPresentationPicture::Make(Encoded(Filled({96, 48}, Qt::blue), "PNG"), png, "b.png");
  EXPECT_EQ(QSize(2540, 1270), plain.HiMetric);
}

TEST(PresentationPicture, TransparencyShowsWhiteAndALargeImageIsKeptSmaller) {
  const TDocumentKind png = TDocumentKind::ForMimeType("image/png");
  const TPresentationPicture clear =
      TPresentationPicture::Make(Encoded(Filled({10, 10}, Qt::transparent), "PNG"), png, "c.png");
  EXPECT_EQ(QColor(Qt::white), clear.Image.pixelColor(3, 3));
  const TPresentationPicture large =
      TPresentationPicture::Make(Encoded(Filled({4096, 1024}, Qt::green), "PNG"), png, "d.png");
  EXPECT_EQ(QSize(MaxPresentationSide, 256), large.Image.size());
  EXPECT_EQ(QSize(108373, 27093), large.HiMetric);  // the whole picture's size
}

TEST(PresentationPicture, SvgIsDrawnAtItsOwnSize) {
  const QByteArray svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' "
      "fill='#0000ff'/></svg>";
  const TPresentationPicture p = TPresentationPicture::Make(svg, TDocumentKind::ForMimeType("image/svg+xml"), "e.svg");
  EXPECT_EQ(QSize(40, 20), p.Image.size());
  EXPECT_EQ(QColor(Qt::blue), p.Image.pixelColor(20, 10));
  EXPECT_EQ(QSize(1058, 529), p.HiMetric);
}

TEST(PresentationPicture, WhatQtCannotDrawShowsTheIconAndTheName) {
  const TDocumentKind pdf = TDocumentKind::ForMimeType("application/pdf");
  const TPresentationPicture doc = TPresentationPicture::Make("%PDF-1.4", pdf, "report.pdf");
  ASSERT_FALSE(doc.Image.isNull());
  EXPECT_EQ(160, doc.Image.width());
  EXPECT_TRUE(InkBounds(doc.Image).isValid());
  // A damaged picture is shown the same way instead of failing.
  const TPresentationPicture broken =
      TPresentationPicture::Make("\x89PNG broken", TDocumentKind::ForMimeType("image/png"), "x.png");
  EXPECT_EQ(doc.Image.size(), broken.Image.size());
  // The name is written: a longer one leaves more ink.
  const QRect nameRow(0, 60, 160, 30);
  const QImage longer = TPresentationPicture::OfIcon(pdf, "a much longer name.pdf").Image;
  const QImage shorter = TPresentationPicture::OfIcon(pdf, "a.pdf").Image;
  EXPECT_GT(InkBounds(longer, nameRow).width(), InkBounds(shorter, nameRow).width() + 40);
}

TEST(PresentationPicture, ThePresentationIsADibOfThePicture) {
  const TPresentationPicture p = TPresentationPicture::OfImage(Filled({7, 3}, Qt::red));
  const TOlePresentation presentation = p.Presentation();
  EXPECT_EQ(TOlePictureFormat::Dib, presentation.PictureFormat());
  EXPECT_EQ(p.HiMetric, presentation.Extent());
  const QByteArray& dib = presentation.Data;
  ASSERT_GE(dib.size(), 40);
  EXPECT_EQ(40u, LongAt(dib, 0));  // BITMAPINFOHEADER
  EXPECT_EQ(7u, LongAt(dib, 4));
  EXPECT_EQ(3u, LongAt(dib, 8));
  // With a file header in front it is a bitmap file of the same picture.
  QByteArray file("BM");
  for (const uint32_t v : {uint32_t(14 + dib.size()), 0u, uint32_t(14 + LongAt(dib, 0) + 4 * LongAt(dib, 32))})
    for (int i = 0; i < 4; ++i) file.append(char((v >> (8 * i)) & 0xFF));
  QImage back;
  ASSERT_TRUE(back.loadFromData(file + dib, "BMP"));
  EXPECT_EQ(QColor(Qt::red), back.pixelColor(6, 2));
  EXPECT_EQ(TOlePresentationKind::None, TPresentationPicture().Presentation().Kind());
}
