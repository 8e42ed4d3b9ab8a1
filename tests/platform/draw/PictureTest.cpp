// Pictures of every kind: loaded from files the tests write, painted on the screen and printed.
#include "platform/draw/Picture.h"

#include "platform/draw/DC.h"
#include "platform/draw/RecordingDC.h"

#include "PictureBytes.h"
#include "support/Ink.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// 4 x 2, 8 bits: the left half red, the right half blue.
QByteArray SmallBmp() { return BmpFile({4, 2, 8, {Red, Blue}, PackRows({{0, 0, 1, 1}, {0, 0, 1, 1}}, 8), 0, 2}); }

// The image is encoded in memory. The buffer has to be open for writing before the save, and what
// is written lands in the byte array it was built on.
QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Columns 0 and 1 keep the red of the fill; columns 2 and 3 are set to blue in both rows, the same
// halves as in SmallBmp.
QImage HalvesImage() {
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(Red);
  for (int y = 0; y < 2; ++y) image.setPixel(2, y, Blue), image.setPixel(3, y, Blue);
  return image;
}

// A drawing of 40 x 20 user units: the left half red, the right half blue.
const QByteArray HalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
    "<rect x='0' y='0' width='20' height='20' fill='#ff0000'/><rect x='20' y='0' width='20' height='20' "
    "fill='#0000ff'/></svg>";

// A metafile of 40 x 20 units: the left half red, the right half blue, without outlines.
QByteArray HalvesMetaFile() {
  // Select takes objects by the order in which they were created: the pen is 0, the red brush 1
  // and the blue brush 2. The rectangles end at 21 and 41 because GDI, drawing with a null pen,
  // fills one unit less at the right and bottom, which leaves exactly 40 x 20.
  TMetaFileWriter w;
  w.WindowOrg(0, 0).WindowExt(40, 20).Pen(PS_NULL, 0, 0).Select(0);
  w.Brush(0, Red).Select(1).Rectangle(0, 0, 21, 21).Brush(0, Blue).Select(2).Rectangle(20, 0, 41, 21);
  return w.Bytes(true, {0, 0, 40, 20}, 96);
}

// The bounds must match to the pixel, so a picture that is shifted or scaled wrongly fails here.
// The colours are read one pixel inside the left and right edges at mid height, which also catches
// a mirrored picture.
void ExpectHalves(const QImage& image, const QRect& area) {
  EXPECT_EQ(InkBounds(image), area);
  EXPECT_EQ(ColourAt(image, area.left() + 1, area.center().y()), Red);
  EXPECT_EQ(ColourAt(image, area.right() - 1, area.center().y()), Blue);
}

}  // namespace

TEST(Picture, EveryKindLoadsAndFillsItsAreaOnTheScreen) {
  TTempFolder folder;
  // Saved without a palette, this bitmap is expected to load as an Image, while the 8-bit file
  // from SmallBmp is expected as a Bitmap.
  QImage deep = HalvesImage().convertToFormat(QImage::Format_RGB888);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    TPictureKind Kind;
    QSize Size;
  };
  // Bitmaps report their size in pixels, the drawing and the metafile in their own units. All are
  // twice as wide as high, like the area they are painted into.
  const TCase cases[] = {
      {"LOGO.BMP", SmallBmp(), TPictureKind::Bitmap, QSize(4, 2)},
      {"deep.bmp", Encoded(deep, "BMP"), TPictureKind::Image, QSize(4, 2)},
      {"logo.png", Encoded(HalvesImage(), "PNG"), TPictureKind::Image, QSize(4, 2)},
      {"logo.svg", HalvesSvg, TPictureKind::Drawing, QSize(40, 20)},
      {"logo.wmf", HalvesMetaFile(), TPictureKind::MetaFile, QSize(40, 20)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    folder.WriteAll(c.Name, c.Bytes);
    const TPicture picture = TPicture::Load(folder.Path(c.Name));
    ASSERT_FALSE(picture.IsNull()) << int(picture.Error());
    EXPECT_EQ(picture.PictureKind(), c.Kind);
    EXPECT_EQ(picture.PixelSize(), c.Size);
    QImage screen = Page(200, 100);
    {
      // The inner block ends the device context before the pixels are read.
      TDC dc(&screen);
      // The origin moves the area from (10, 10) to (20, 15); its size stays 100 x 50, which is the
      // rectangle expected below.
      dc.SetViewportOrg(10, 5);  // an area that does not start at the device's corner
      picture.Paint(dc, TRect{10, 10, 110, 60});
    }
    ExpectHalves(screen, QRect(20, 15, 100, 50));
  }
}

TEST(Picture, BitmapsKeepTheirDepthAndPalette) {
  const TPicture picture = TPicture::FromBytes(SmallBmp());
  EXPECT_EQ(picture.BitsPerPixel(), 8);
  // Just the first two entries are compared, as the colour table may be longer than the colours
  // used.
  EXPECT_EQ(picture.Image().colorTable().mid(0, 2), (QList<QRgb>{Red, Blue}));
  // A BMP file starts with a file header of 14 bytes; what follows it is the DIB. Both ways of
  // loading must give the same image.
  const TPicture fromDib = TPicture::FromDib(SmallBmp().mid(14));
  EXPECT_EQ(fromDib.PictureKind(), TPictureKind::Bitmap);
  EXPECT_EQ(fromDib.Image(), picture.Image());
}

TEST(Picture, WhatNoReaderCanReadFailsAndSaysWhy) {
  TTempFolder folder;
  const QByteArray bmp = SmallBmp();
  // A row of four 8-bit pixels takes four bytes, so cutting three leaves the last row incomplete
  // while the headers stay whole.
  folder.WriteAll("cut.bmp", bmp.left(bmp.size() - 3));
  folder.WriteAll("notes.txt", "Not a picture\n");
  folder.WriteAll("broken.svg", "<svg");
  // One pixel over the limit in width. One bit per pixel and a single row keep the file small.
  QImage wide(MaxPictureSide + 1, 1, QImage::Format_Mono);
  wide.fill(0);
  folder.WriteAll("wide.png", Encoded(wide, "PNG"));
  // Each side is at the limit, not over it, so this case is about the two sides taken together.
  // Two bytes of pixel data are enough, as the size stated in the header is what counts.
  TBmpLayout huge{MaxPictureSide, MaxPictureSide, 8, {Red}, QByteArray::fromHex("0001"), 1};
  folder.WriteAll("huge.bmp", BmpFile(huge));
  // A metafile that claims more than it holds plays what it has; one with no room for its headers
  // is damaged.
  folder.WriteAll("cut.wmf", HalvesMetaFile().left(20));
  struct TCase {
    const char* Name;
    TPictureError Error;
  };
  // The name "." gives the folder itself, which exists but is no file and so counts as Missing.
  // Text and a broken drawing are Unreadable, not Damaged.
  const TCase cases[] = {
      {"missing.bmp", TPictureError::Missing},
      {"cut.bmp", TPictureError::Damaged},
      {".", TPictureError::Missing},
      {"notes.txt", TPictureError::Unreadable},
      {"broken.svg", TPictureError::Unreadable},
      {"wide.png", TPictureError::TooLarge},
      {"huge.bmp", TPictureError::TooLarge},
      {"cut.wmf", TPictureError::Damaged},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPicture picture = TPicture::Load(folder.Path(c.Name));
    EXPECT_TRUE(picture.IsNull());
    EXPECT_EQ(picture.Error(), c.Error);
    // A picture that failed to load can still be painted and printed; both calls must leave the
    // page blank.
    QImage screen = Page(50, 50);
    TDC dc(&screen);
    picture.Paint(dc, TRect{0, 0, 50, 50});
    picture.Print(dc, TRect{0, 0, 50, 50});
    EXPECT_TRUE(InkBounds(screen).isEmpty());
  }
}

// Printed at 300 dpi across and 600 down, a picture fills its PrintRect, 25.4 x 12.7 mm at (10, 5) mm:
// 300 x 300 pixels at (118, 118), which on paper is as wide and high as the PrintRect.
TEST(Picture, PrintingKeepsTheProportionsWhenTheResolutionsDiffer) {
  const TPicture pictures[] = {TPicture::FromBytes(SmallBmp()), TPicture::FromBytes(HalvesMetaFile()),
                               TPicture::FromBytes(HalvesSvg, "halves.svg")};
  for (const TPicture& picture : pictures) {
    SCOPED_TRACE(int(picture.PictureKind()));
    QImage paper(600, 600, QImage::Format_RGB32);
    paper.fill(Qt::white);
    // Qt keeps the resolution in dots per metre: 300 dpi becomes 11811 and 600 dpi becomes 23622.
    paper.setDotsPerMeterX(qRound(300 / 0.0254));
    paper.setDotsPerMeterY(qRound(600 / 0.0254));
    {
      TDC dc(&paper);
      dc.SetMapMode(MM_LOMETRIC);
      // The PrintRect is in tenths of a millimetre with y growing downwards, although y grows
      // upwards in MM_LOMETRIC itself. Its width of 254 gives 300 pixels at 300 dpi, and its
      // height of 127 gives 300 at 600 dpi.
      picture.Print(dc, TRect{100, 50, 354, 177});
      EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC) << "as it was";
    }
    ExpectHalves(paper, QRect(118, 118, 300, 300));
  }
}

TEST(Picture, DrawingsPrintAsVectors) {
  TTempFolder folder;
  const QString pdf = folder.Path("drawing.pdf");
  {
    // The writer and its device context live in a block of their own, so the PDF is finished
    // before the tools below open it.
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    // Without margins the origin is the corner of the paper, so positions in the rendered page can
    // be compared with the PrintRect directly.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    TDC dc(&writer);
    dc.SetMapMode(MM_LOMETRIC);
    TPicture::FromBytes(HalvesSvg, "halves.svg").Print(dc, TRect{100, 100, 500, 300});
  }
  QProcess images;
  // This test runs pdfimages and pdftoppm as separate programs, so both have to be installed where
  // the test can start them.
  images.start("pdfimages", {"-list", pdf});
  ASSERT_TRUE(images.waitForFinished(30000));
  const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).trimmed().split('\n');
  EXPECT_EQ(lines.size(), 2) << "the two heading lines and no image: " << lines.join('\n');

  QProcess render;
  // With -singlefile no page number is added to the name, so the output is page.png.
  render.start("pdftoppm", {"-r", "254", "-png", "-singlefile", pdf, folder.Path("page")});
  ASSERT_TRUE(render.waitForFinished(30000));
  const QImage page(folder.Path("page.png"));
  ASSERT_FALSE(page.isNull());
  // At 254 dpi a pixel is a tenth of a millimetre: the PrintRect itself.
  const QRect ink = InkBounds(page);
  EXPECT_NEAR(ink.left(), 100, 2);
  EXPECT_NEAR(ink.top(), 100, 2);
  EXPECT_NEAR(ink.width(), 400, 3);
  EXPECT_NEAR(ink.height(), 200, 3);
  // The drawing covers x from 100 to 500 and changes colour at 300, so 150 and 450 lie well inside
  // the two halves.
  EXPECT_EQ(ColourAt(page, 150, 200), Red);
  EXPECT_EQ(ColourAt(page, 450, 200), Blue);
}

TEST(Picture, PrintGoesToTheRecordingDeviceInDevicePixels) {
  TRecordingDC dc(300);
  dc.SetMapMode(MM_LOMETRIC);
  TPicture::FromBytes(SmallBmp()).Print(dc, TRect{254, 254, 508, 381});
  const auto images = dc.CallsOf("StretchImage");
  ASSERT_EQ(images.size(), 1u);
  // 254 tenths of a millimetre are one inch, 300 pixels at 300 dpi, and the height of 127 is 150
  // pixels. The last four numbers are the source area, the whole 4 x 2 bitmap.
  EXPECT_EQ(images[0].Args, (std::vector<int>{300, 300, 300, 150, 0, 0, 4, 2}));
  // The call carries device pixels, so it has to be made in MM_TEXT; the caller's mode is back
  // afterwards.
  EXPECT_EQ(images[0].MapMode, MM_TEXT);
  EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
}

TEST(Picture, DeepBitmapsCutShortAreDamagedNotHalfRead) {
  QImage deep(64, 64, QImage::Format_RGB888);
  deep.fill(Qt::red);
  const QByteArray bmp = Encoded(deep, "BMP");
  EXPECT_FALSE(TPicture::FromBytes(bmp).IsNull());
  // The headers are intact here and half of the rows are missing. The result must be an error, not
  // an image with an empty part.
  EXPECT_EQ(TPicture::FromBytes(bmp.left(bmp.size() / 2)).Error(), TPictureError::Damaged);
  EXPECT_TRUE(TPicture::FromDib(bmp.mid(14, bmp.size() / 2)).IsNull());
}
