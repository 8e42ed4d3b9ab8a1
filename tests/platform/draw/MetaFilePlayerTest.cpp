// The metafile player on small metafiles the tests write, checked by where the ink lands on an image.
#include "platform/draw/MetaFilePlayer.h"

#include "platform/draw/DC.h"
#include "platform/draw/RecordingDC.h"

#include "PictureBytes.h"
#include "support/Ink.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Builds small metafiles with TMetaFileWriter, parses them with TMetaFile::FromBytes and plays
// them through a TDC onto a white image, where InkBounds and ColourAt tell what was drawn.
// Expected pixels follow from the window: its units are spread over the target, so 100 units on
// 200 pixels give 2 pixels each. The object table is checked with a TRecordingDC, which lists the
// calls with their pen, brush and font. The last two tests cover what the parser refuses and what
// it tolerates.
constexpr int BS_SOLID_ = 0;
constexpr int BS_NULL_ = 1;

// Reports bytes that do not parse but still returns the null metafile, so the calling test runs on
// after the failure.
TMetaFile Parsed(const QByteArray& bytes) {
  const TMetaFile metaFile = TMetaFile::FromBytes(bytes);
  EXPECT_FALSE(metaFile.IsNull()) << int(metaFile.Error);
  return metaFile;
}

// The metafile played onto a whole white image of size x size pixels.
QImage Played(const QByteArray& bytes, int size = 200) {
  QImage image = Page(size, size);
  TDC dc(&image);
  TMetaFilePlayer::PlayInto(dc, Parsed(bytes), TRect{0, 0, size, size});
  return image;
}

// A metafile whose window is size x size units, so that one unit is 200 / size pixels on the image.
TMetaFileWriter Window(int size) {
  TMetaFileWriter w;
  w.WindowOrg(0, 0).WindowExt(size, size);
  return w;
}

}  // namespace

TEST(MetaFilePlayer, FillsAPolygonWithTheCreatedBrushUnderTheMetafilesWindow) {
  TMetaFileWriter w = Window(100);
  // The brush is the first object created and so has index 0. The corners at 10 and 90 units land
  // on pixels 20 and 180.
  w.Brush(BS_SOLID_, Red).Select(0).Polygon({{10, 10}, {90, 10}, {10, 90}});
  const QImage image = Played(w.Bytes());
  EXPECT_EQ(InkBounds(image), QRect(QPoint(20, 20), QPoint(180, 180)));
  EXPECT_EQ(ColourAt(image, 40, 40), Red);
  // The long side is x + y = 200 in pixels; 150 + 150 lies past it, 40 + 40 before it.
  EXPECT_EQ(ColourAt(image, 150, 150), White) << "beyond the triangle's long side";
}

TEST(MetaFilePlayer, RectangleWithAPenThreeWideAndEllipseWithABrush) {
  TMetaFileWriter w = Window(200);
  // The pen gets index 0 and the brush index 1, so the pair created on the next line gets 2 and 3.
  w.Pen(PS_SOLID, 3, Blue).Select(0).Brush(BS_NULL_, 0).Select(1).Rectangle(50, 50, 150, 150);
  w.Pen(PS_SOLID, 0, Green).Brush(BS_SOLID_, Green).Select(2).Select(3).Ellipse(60, 70, 140, 130);
  const QImage image = Played(w.Bytes());
  // Right and bottom are exclusive, so the edges run along 50 and 149; a pen 3 wide adds one pixel
  // on either side, giving 49 to 150.
  EXPECT_EQ(InkBounds(image), QRect(QPoint(49, 49), QPoint(150, 150)));
  for (const int x : {49, 50, 51}) EXPECT_EQ(ColourAt(image, x, 100), Blue) << x;
  EXPECT_EQ(ColourAt(image, 52, 100), White) << "the null brush leaves the inside";
  // Searches only inside the blue frame, pixels 55 to 144, so that the frame's ink does not count.
  EXPECT_EQ(InkBounds(image, QRect(55, 55, 90, 90)), QRect(QPoint(60, 70), QPoint(139, 129)));
  EXPECT_EQ(ColourAt(image, 100, 100), Green);
  EXPECT_EQ(ColourAt(image, 62, 72), White) << "the ellipse leaves its corners";
}

TEST(MetaFilePlayer, TextTakesTheCreatedFontColourAndPosition) {
  const auto inkOf = [](int height) {
    TMetaFileWriter w = Window(200);
    // Transparent background mode keeps the text cell from being filled, which leaves the letters
    // as the only ink.
    w.Font(-height, "Arial", 700).Select(0).TextColour(Red).BkMode(TRANSPARENT).TextOut(20, 50, "HH");
    return Played(w.Bytes());
  };
  const QImage big = inkOf(60);
  const QRect ink = InkBounds(big);
  // Arial capitals are about 0.72 of the character height, below the internal leading.
  EXPECT_NEAR(ink.height(), 43, 4);
  EXPECT_NEAR(ink.left(), 24, 4);
  EXPECT_GT(ink.top(), 50);
  // The y of TextOut is the top of the character cell, so letters about 43 high in a cell of 60
  // must start above 50 + 60 - 43 = 67.
  EXPECT_LT(ink.top(), 50 + 60 - ink.height());
  EXPECT_EQ(ColourAt(big, ink.left() + 3, ink.center().y()), Red);
  EXPECT_NEAR(InkBounds(inkOf(30)).height() * 2, ink.height(), 4) << "half the height, half the letters";
}

TEST(MetaFilePlayer, ArcRunsCounterClockwiseFromItsStartRayToItsEndRay) {
  TMetaFileWriter w = Window(200);
  // The last four numbers are points that only give directions from the centre (100, 100); they
  // need not lie on the circle of radius 80. The quarter therefore covers x 100 to 179 and y 20 to
  // 100.
  w.Arc(20, 20, 180, 180, 190, 100, 100, 0);  // from three o'clock to twelve
  const QImage image = Played(w.Bytes());
  const QRect ink = InkBounds(image);
  EXPECT_NEAR(ink.left(), 100, 2);
  EXPECT_NEAR(ink.top(), 20, 1);
  EXPECT_NEAR(ink.right(), 179, 1);
  EXPECT_NEAR(ink.bottom(), 100, 2);
  EXPECT_TRUE(InkBounds(image, QRect(0, 110, 200, 90)).isEmpty()) << "nothing on the lower half";

  TMetaFileWriter back = Window(200);
  // Swapping the two rays selects the other three quarters, which reach the bottom of the circle.
  back.Arc(20, 20, 180, 180, 100, 0, 190, 100);  // the rest of the circle
  EXPECT_NEAR(InkBounds(Played(back.Bytes())).bottom(), 179, 1);
}

TEST(MetaFilePlayer, DibRecordStretchesItsPictureOntoTheDestination) {
  // 2 x 2, 8 bits, top row red and green, bottom row blue and black.
  const QByteArray dib = Dib({2, 2, 8, {Black, Red, Green, Blue}, PackRows({{1, 2}, {3, 0}}, 8), 0, 4});
  TMetaFileWriter w = Window(100);
  // At 2 pixels per unit the destination starts at (20, 40) and is 160 x 120 pixels, so it ends at
  // (179, 159).
  w.StretchDib(10, 20, 80, 60, 2, 2, dib);
  const QImage image = Played(w.Bytes());
  EXPECT_EQ(InkBounds(image), QRect(QPoint(20, 40), QPoint(179, 159)));
  EXPECT_EQ(ColourAt(image, 21, 41), Red);
  EXPECT_EQ(ColourAt(image, 178, 41), Green);
  EXPECT_EQ(ColourAt(image, 21, 158), Blue);
  EXPECT_EQ(ColourAt(image, 178, 158), Black);
}

TEST(MetaFilePlayer, WithoutAPlaceableHeaderThePictureFillsA92Box) {
  TMetaFileWriter w;
  // No window records are written here, so the scale comes from the metafile's bounds alone.
  w.Brush(BS_SOLID_, Black).Select(0).Rectangle(0, 0, 46, 46);
  const TMetaFile plain = Parsed(w.Bytes());
  EXPECT_FALSE(plain.Placeable);
  EXPECT_EQ(plain.Bounds, (TRect{0, 0, 92, 92}));
  EXPECT_EQ(plain.NaturalSize(96, 96), QSize(92, 92));
  EXPECT_EQ(plain.AspectRatio(4, 4), 1.0) << "a frame equally thick both ways";
  // 184 pixels for 92 units is 2 per unit, so the 46-unit square covers 92 pixels.
  EXPECT_EQ(InkBounds(Played(w.Bytes(), 184)), QRect(0, 0, 92, 92));

  const QByteArray placeable = w.Bytes(true, {0, 0, 46, 46}, 48);
  const TMetaFile boxed = Parsed(placeable);
  EXPECT_TRUE(boxed.Placeable);
  EXPECT_EQ(boxed.Bounds, (TRect{0, 0, 46, 46}));
  EXPECT_EQ(boxed.UnitsPerInch, 48);
  // 46 units / 48 per inch * 96 dpi = 92 pixels.
  EXPECT_EQ(boxed.NaturalSize(96, 96), QSize(92, 92)) << "an inch of 48 units at 96 dpi";
  // The frame of 4 is taken off each side before dividing height by width: (108 - 8) / (208 - 8).
  // In the next case that would leave less than nothing, so the whole box counts: 3 / 6.
  EXPECT_DOUBLE_EQ(Parsed(w.Bytes(true, {0, 0, 208, 108})).AspectRatio(4, 4), 100.0 / 200.0);
  EXPECT_DOUBLE_EQ(Parsed(w.Bytes(true, {0, 0, 6, 3})).AspectRatio(4, 4), 0.5) << "a box smaller than the frame";
  EXPECT_EQ(InkBounds(Played(placeable, 184)), QRect(0, 0, 184, 184));
}

TEST(MetaFilePlayer, SkipsUnknownRecordsAndStopsAtARecordThatCannotBe) {
  // Puts the record between two rectangles: the ink reaches the second one only if playing went on
  // past the record.
  const auto withBetween = [](const QByteArray& record) {
    TMetaFileWriter w = Window(200);
    w.Brush(BS_SOLID_, Black).Select(0).Rectangle(10, 10, 20, 20).Raw(record).Rectangle(180, 180, 190, 190);
    return InkBounds(Played(w.Bytes()));
  };
  const QRect both(QPoint(10, 10), QPoint(189, 189));
  const QRect first(QPoint(10, 10), QPoint(19, 19));
  // Cuts the bare record out of a complete metafile: the header takes 18 bytes, and three
  // parameters make a record of 3 + 3 words, 12 bytes. The escape has four, hence 14.
  EXPECT_EQ(withBetween(TMetaFileWriter().Record(0x0999, {1, 2, 3}).Bytes().mid(18, 12)), both) << "unknown";
  EXPECT_EQ(withBetween(TMetaFileWriter().Record(0x0626, {4, 0, 0, 0}).Bytes().mid(18, 14)), both) << "escape";
  // A size counts its own 3 words of size and function, so 0 is impossible and would never move
  // the player forward. The next case claims 0x3E8 = 1000 words, more than the bytes hold.
  EXPECT_EQ(withBetween(QByteArray::fromHex("00000000 1b04")), first) << "size 0";
  EXPECT_EQ(withBetween(QByteArray::fromHex("e8030000 1b04")), first) << "past the end";
}

TEST(MetaFilePlayer, ObjectsTakeTheLowestFreePlaceInTheTable) {
  TMetaFileWriter w;
  // Pen and brush take places 0 and 1; deleting 0 frees it for the font. Select(0) then means the
  // font and Select(1) the brush.
  w.Pen(PS_SOLID, 5, Red).Brush(BS_SOLID_, Green).Delete(0).Font(-30, "Courier New").Select(0).Select(1);
  w.Rectangle(0, 0, 10, 10).TextOut(0, 0, "x");
  TRecordingDC dc(96);
  TMetaFilePlayer::Play(dc, Parsed(w.Bytes()));
  const auto rectangles = dc.CallsOf("Rectangle");
  ASSERT_EQ(rectangles.size(), 1u);
  EXPECT_EQ(rectangles[0].Brush, CreateSolidBrush(RGB(0, 255, 0)));
  EXPECT_EQ(rectangles[0].Pen, TPen()) << "the pen was deleted; the font took its place";
  const auto texts = dc.CallsOf("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Font.FaceName(), "Courier New");
  EXPECT_EQ(texts[0].Font.lfHeight, -30);
  EXPECT_EQ(dc.GetBrush(), TBrush()) << "the context is as it was";
}

TEST(MetaFilePlayer, SavedStatesAndClipsAreThePlaybacksOwn) {
  TMetaFileWriter w = Window(100);
  w.Brush(BS_SOLID_, Black).Select(0);
  // The clip ends at 25 units, pixel 50, while the rectangle goes on to pixel 100.
  w.SaveDC().IntersectClip(0, 0, 25, 100).Rectangle(0, 0, 50, 50).RestoreDC(-1);
  // If these reached states saved outside the metafile's own records, the mapping or clip set up
  // for the playback would be lost and the next rectangle would land elsewhere.
  w.RestoreDC(-1).RestoreDC(1);  // nothing of the playback's to restore: these do nothing
  w.Rectangle(50, 50, 100, 100);
  const QImage image = Played(w.Bytes());
  EXPECT_EQ(InkBounds(image, QRect(0, 0, 100, 100)), QRect(0, 0, 50, 100)) << "clipped";
  EXPECT_EQ(InkBounds(image, QRect(100, 100, 100, 100)), QRect(100, 100, 100, 100)) << "still mapped, not clipped";
}

TEST(MetaFilePlayer, DrawsNothingOutsideItsTarget) {
  TMetaFileWriter w = Window(100);
  // One unit is one pixel in this target, so unclipped the rectangle would cover the whole image,
  // 0 to 200.
  w.Brush(BS_SOLID_, Black).Select(0).Rectangle(-50, -50, 150, 150);
  QImage image = Page(200, 200);
  {
    TDC dc(&image);
    TMetaFilePlayer::PlayInto(dc, Parsed(w.Bytes()), TRect{50, 50, 150, 150});
  }
  EXPECT_EQ(InkBounds(image), QRect(50, 50, 100, 100));
}

TEST(MetaFile, RefusesBytesThatAreNoMetafile) {
  TMetaFileWriter w = Window(100);
  const QByteArray good = w.Bytes();
  // Ten bytes are less than the 18-byte header. In the next case the placeable key is there, but
  // its 22-byte header is cut short.
  EXPECT_EQ(TMetaFile::FromBytes(good.left(10)).Error, TMetaFileError::NotMetaFile);
  EXPECT_EQ(TMetaFile::FromBytes(w.Bytes(true).left(20)).Error, TMetaFileError::Truncated);
  EXPECT_EQ(TMetaFile::FromBytes("BM not a metafile at all").Error, TMetaFileError::NotMetaFile);
  EXPECT_TRUE(TMetaFile::Recognise(good));
  EXPECT_TRUE(TMetaFile::Recognise(w.Bytes(true)));
  EXPECT_FALSE(TMetaFile::Recognise("BM"));
}

// The header's size as writers get it wrong: counting the placeable header (as a common library
// does), too small, 0. The records play to their end-of-file record or the end of the bytes.
TEST(MetaFile, HeaderSizeThatDisagreesWithTheFileIsPlayedToTheEnd) {
  TMetaFileWriter w = Window(100);
  w.Brush(BS_SOLID_, Black).Select(0).Rectangle(20, 30, 60, 80);
  const QByteArray good = w.Bytes(true);
  // The size field follows three 16-bit fields of the header, hence offset 6, and counts 16-bit
  // words; so the placeable header is added below as half its bytes.
  const uint32_t words = qFromLittleEndian<uint32_t>(good.constData() + PlaceableHeaderSize + 6);
  const auto inkOf = [](const QByteArray& bytes) {
    QImage image = Page(100, 100);
    TDC dc(&image);
    TMetaFilePlayer::PlayInto(dc, TMetaFile::FromBytes(bytes), TRect{0, 0, 100, 100});
    return InkBounds(image);
  };
  const QRect expected = inkOf(good);
  ASSERT_FALSE(expected.isEmpty());
  // The end record has 3 words, so a size 5 short ends inside the rectangle's record: a player
  // that obeyed it would draw nothing. 0xFFFFFFFF words, doubled to bytes, no longer fit 32 bits.
  for (const uint32_t claimed : {words + PlaceableHeaderSize / 2, words - 5, 0u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(claimed);
    QByteArray bytes = good;
    qToLittleEndian(claimed, bytes.data() + PlaceableHeaderSize + 6);
    EXPECT_FALSE(TMetaFile::FromBytes(bytes).IsNull());
    EXPECT_EQ(expected, inkOf(bytes));
  }
  // Without its end-of-file record, the file's end ends the records.
  EXPECT_EQ(expected, inkOf(good.chopped(6)));
}
