// Arcs, pies, chords, poly-polygons, PatBlt, raster operations and vector pictures of the device context,
// checked on the pixels of an image; and how the recording context lists them.
#include "platform/draw/DC.h"
#include "platform/draw/RecordingDC.h"

#include "PictureBytes.h"
#include "support/Ink.h"

#include <QPainter>
#include <gtest/gtest.h>

// The ellipse has its centre at (100,100) and a radius of 80. The first ray points right to
// (190,100), the second up to (100,0), so counter-clockwise between them lies the upper right
// quarter; clockwise would give the other three.
TEST(DCArcs, PieAndChordFillTheirPartOfTheEllipseCounterClockwise) {
  QImage pie = Page();
  QImage chord = Page();
  for (QImage* image : {&pie, &chord}) {
    TDC dc(image);
    dc.SelectBrush(StockBrush(BLACK_BRUSH));
    if (image == &pie)
      dc.Pie(20, 20, 180, 180, 190, 100, 100, 0);
    else
      dc.Chord(20, 20, 180, 180, 190, 100, 100, 0);
  }
  EXPECT_EQ(ColourAt(pie, 130, 70), Black);
  EXPECT_EQ(ColourAt(pie, 102, 98), Black) << "down to the centre";
  EXPECT_EQ(ColourAt(pie, 70, 70), White);
  EXPECT_EQ(ColourAt(pie, 130, 130), White);
  // The chord runs from (180,100) to (100,20), the line where x - y is 80. At (160,60) the
  // difference is 100, on the filled side; at (110,80) it is 30, which the pie would cover and the
  // chord does not.
  EXPECT_EQ(ColourAt(chord, 160, 60), Black);
  EXPECT_EQ(ColourAt(chord, 110, 80), White) << "the chord cuts off the centre";
  EXPECT_TRUE(InkBounds(chord, QRect(0, 110, 200, 90)).isEmpty());
}

TEST(DCArcs, FullTurnWhenStartAndEndRaysAreTheSame) {
  QImage image = Page();
  {
    TDC dc(&image);
    // Both rays go through (200,100). The angle between them could be read as nothing or as a full
    // turn, and the whole ellipse is expected.
    dc.Arc(20, 40, 180, 160, 200, 100, 200, 100);
  }
  // The right and bottom edges given to Arc are exclusive: 180 and 160 leave 179 and 159 as the
  // last inked column and row.
  EXPECT_EQ(InkBounds(image), QRect(QPoint(20, 40), QPoint(179, 159)));
}

TEST(DCArcs, PolyPolygonFillsByThePolygonFillMode) {
  const QPolygon outer({QPoint(20, 20), QPoint(180, 20), QPoint(180, 180), QPoint(20, 180)});
  // The inner square runs the same way round as the outer one, so its middle has a winding number
  // of 2 but lies behind an even number of edges: WINDING fills it, ALTERNATE leaves a hole. Run
  // the other way, the winding number would be 0 and both modes would leave the hole.
  const QPolygon inner({QPoint(60, 60), QPoint(140, 60), QPoint(140, 140), QPoint(60, 140)});
  for (const int mode : {ALTERNATE, WINDING}) {
    QImage image = Page();
    {
      TDC dc(&image);
      dc.SelectBrush(StockBrush(BLACK_BRUSH));
      dc.SetPolyFillMode(mode);
      dc.PolyPolygon({outer, inner});
    }
    SCOPED_TRACE(mode);
    EXPECT_EQ(ColourAt(image, 40, 100), Black);
    EXPECT_EQ(ColourAt(image, 100, 100), mode == WINDING ? Black : White);
  }
}

TEST(DCArcs, PatBltFillsWithTheBrushBlackWhiteOrInverts) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.SelectBrush(CreateSolidBrush(RGB(255, 0, 0)));
    dc.PatBlt(10, 10, 30, 20, PATCOPY);
    dc.PatBlt(50, 10, 10, 10, BLACKNESS);
    // This overlaps the black block, columns 50 to 59, by half: columns 55 to 59 turn from black
    // to white, and 60 to 64 from white to black.
    dc.PatBlt(55, 10, 10, 10, DSTINVERT);
    dc.PatBlt(100, 10, 10, 10, SRCCOPY);  // needs a source: nothing
  }
  // Exactly 30 by 20 pixels of ink: the fill has no outline around it. The search area ends at
  // column 44, short of the other blocks.
  EXPECT_EQ(InkBounds(image, QRect(0, 0, 45, 45)), QRect(10, 10, 30, 20));
  EXPECT_EQ(ColourAt(image, 20, 20), Red);
  EXPECT_EQ(ColourAt(image, 52, 15), Black);
  EXPECT_EQ(ColourAt(image, 57, 15), White) << "black inverted";
  EXPECT_EQ(ColourAt(image, 62, 15), Black) << "white inverted";
  EXPECT_TRUE(InkBounds(image, QRect(90, 0, 110, 50)).isEmpty());
}

TEST(DCArcs, MaskAndPictureMakeATransparentBitmap) {
  // A 2 x 1 picture whose left pixel is the shape: the mask is black there, the picture black elsewhere.
  QImage mask(2, 1, QImage::Format_RGB32);
  mask.setPixel(0, 0, Black);
  mask.setPixel(1, 0, White);
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, Red);
  picture.setPixel(1, 0, Black);
  QImage image = Page(40, 20);
  image.fill(Green);
  {
    TDC dc(&image);
    // The order matters. The AND first blackens the shape and leaves the green elsewhere, then the
    // OR puts red on the black and adds nothing to the green. The other way round, the AND would
    // wipe out the red again. An empty source rectangle takes the whole picture, so each source
    // pixel covers 20 columns.
    dc.StretchBlt(0, 0, 40, 20, mask, {}, SRCAND);
    dc.StretchBlt(0, 0, 40, 20, picture, {}, SRCPAINT);
    // Takes only the right, black pixel as its source and ignores what is already there, so the
    // corner turns white.
    dc.StretchBlt(0, 0, 10, 10, picture, QRect(1, 0, 1, 1), NOTSRCCOPY);
  }
  EXPECT_EQ(ColourAt(image, 15, 15), Red);
  EXPECT_EQ(ColourAt(image, 30, 10), Green);
  EXPECT_EQ(ColourAt(image, 5, 5), White) << "black inverted";
}

TEST(DCArcs, PaintPictureFillsTheRectangleAndMirrorsAgainstTheAxes) {
  const TPicturePainter leftRed = [](QPainter& painter, const QRectF& target) {
    painter.fillRect(QRectF(target.left(), target.top(), target.width() / 2, target.height()), Qt::red);
  };
  QImage image = Page();
  {
    TDC dc(&image);
    dc.PaintPicture(10, 10, 80, 40, leftRed);
    // With a width of -80 the target covers columns 110 to 189, and the red half lands on 150 to
    // 189. The painter function is the same for both calls; the mirroring is up to the context.
    dc.PaintPicture(190, 100, -80, 40, leftRed);  // runs leftwards: the red half is on the right
  }
  EXPECT_EQ(InkBounds(image, QRect(0, 0, 200, 60)), QRect(10, 10, 40, 40));
  EXPECT_EQ(InkBounds(image, QRect(0, 90, 200, 60)), QRect(150, 100, 40, 40));
}

TEST(DCArcs, RecordingContextListsTheNewCalls) {
  TRecordingDC dc(96);
  const TRect box{1, 2, 3, 4};
  dc.PolyPolygon({QPolygon({QPoint(0, 0), QPoint(5, 0), QPoint(0, 5)}), QPolygon({QPoint(1, 1), QPoint(2, 2)})});
  dc.Pie(0, 0, 10, 10, 10, 5, 5, 0);
  dc.ExtTextOut(5, 6, ETO_OPAQUE, &box, "a");
  dc.PatBlt(1, 1, 2, 2, PATCOPY);
  dc.ExcludeClipRect(0, 0, 1, 1);
  // The painter draws nothing, so the entry in the list comes from the call itself.
  dc.PaintPicture(0, 0, 4, 4, [](QPainter&, const QRectF&) {});
  const auto& calls = dc.Calls();
  // An ASSERT, since the indices below would run past a shorter list.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].Op, "PolyPolygon");
  // The number of polygons comes first, then the points in each (3 and 2), then the coordinates of
  // all five points in order.
  EXPECT_EQ(calls[0].Args, (std::vector<int>{2, 3, 2, 0, 0, 5, 0, 0, 5, 1, 1, 2, 2}));
  EXPECT_EQ(calls[1].Op, "Pie");
  EXPECT_EQ(calls[1].Args, (std::vector<int>{0, 0, 10, 10, 10, 5, 5, 0}));
  EXPECT_EQ(calls[2].Op, "ExtTextOut");
  // The text position is followed by the four sides of the box; the option flag is kept apart in
  // Format, as the raster operation is in Rop.
  EXPECT_EQ(calls[2].Args, (std::vector<int>{5, 6, 1, 2, 3, 4}));
  EXPECT_EQ(calls[2].Format, ETO_OPAQUE);
  EXPECT_EQ(calls[3].Rop, PATCOPY);
  EXPECT_EQ(calls[4].Op, "ExcludeClipRect");
  EXPECT_EQ(calls[5].Op, "PaintPicture");
}
