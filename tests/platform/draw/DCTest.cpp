// Shapes, mapping modes, state and pictures of the device context, checked on the pixels of an image.
#include "platform/draw/DC.h"

#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/Ink.h"

namespace {

// QImage::pixel gives a full alpha byte for an RGB32 image, so white compares as 0xFFFFFFFF and
// not as 0x00FFFFFF.
constexpr QRgb White = 0xFFFFFFFF;

bool Ink(const QImage& image, int x, int y) { return image.pixel(x, y) != White; }

// A window that paints the way the label windows do: a context on the paint event's painter.
class TPaintedWidget : public QWidget {
protected:
  // The context is declared after the painter and is therefore destroyed first, while the painter
  // is still active.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TDC dc(&painter);
    dc.FillRect(TRect{0, 0, width(), height()}, StockBrush(WHITE_BRUSH));
    dc.SelectBrush(StockBrush(LTGRAY_BRUSH));
    dc.Rectangle(10, 10, 30, 20);
    // The context lives no longer than this event, so the resolution is kept in a field for the
    // test to read afterwards.
    Dpi = dc.GetDeviceCaps(LOGPIXELSY);
  }

public:
  int Dpi = 0;
};

}  // namespace

TEST(DCShapes, OnePixelRectangleAndEllipseCoverTheirRectangleWithoutRightAndBottom) {
  for (const bool ellipse : {false, true}) {
    QImage image = Page();
    {
      // The inner block ends the context before the pixels are read.
      TDC dc(&image);
      dc.SelectBrush(StockBrush(NULL_BRUSH));
      if (ellipse)
        dc.Ellipse(10, 20, 50, 40);
      else
        dc.Rectangle(10, 20, 50, 40);
    }
    SCOPED_TRACE(ellipse ? "Ellipse" : "Rectangle");
    // The rectangle runs from 10 to 50 and from 20 to 40, so its last column is 49 and its last
    // row 39.
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 20), QPoint(49, 39)));
    EXPECT_TRUE(Ink(image, 10, 30));
    EXPECT_TRUE(Ink(image, 49, 30));
    EXPECT_FALSE(Ink(image, 30, 30)) << "the null brush leaves the inside alone";
  }
}

TEST(DCShapes, WidePenIsCentredOnTheEdge) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.SelectPen(CreatePen(PS_SOLID, 10, 0));
    dc.Rectangle(50, 50, 150, 150);
  }
  // Half of the ten pixels lies on each side of the edge: around 50 that is 45 to 54, and around
  // the far edge the ink ends near 154. The tolerance of one allows for rounding.
  const QRect ink = InkBounds(image);
  EXPECT_NEAR(ink.left(), 45, 1);
  EXPECT_NEAR(ink.top(), 45, 1);
  EXPECT_NEAR(ink.right(), 154, 1);
  EXPECT_NEAR(ink.bottom(), 154, 1);
  // 54 is the innermost column of the left border, and 60 below is well past it.
  EXPECT_TRUE(Ink(image, 54, 100));
  EXPECT_EQ(image.pixel(100, 100), White) << "the stock white brush fills the inside";
  EXPECT_EQ(image.pixel(60, 100), White);
}

TEST(DCShapes, BrushFillsTheInsideAndFillRectCoversExactlyItsRectangle) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.SelectBrush(StockBrush(GRAY_BRUSH));
    dc.Rectangle(0, 0, 10, 10);
    dc.FillRect(TRect{20, 30, 25, 32}, CreateSolidBrush(RGB(255, 0, 0)));
    dc.FrameRect(TRect{40, 40, 50, 50}, StockBrush(BLACK_BRUSH));
  }
  EXPECT_EQ(image.pixel(5, 5), qRgb(128, 128, 128));
  EXPECT_EQ(image.pixel(0, 5), qRgb(0, 0, 0));
  // The copy starts at (15, 25), so the fill's first pixel (20, 30) becomes (5, 5) and its last,
  // (24, 31), becomes (9, 6).
  QImage red = image.copy(15, 25, 20, 20);
  EXPECT_EQ(InkBounds(red), QRect(QPoint(5, 5), QPoint(9, 6)));
  EXPECT_EQ(red.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(InkBounds(image.copy(35, 35, 20, 20)), QRect(5, 5, 10, 10));
  // Row 49 is the bottom side of the frame, and row 48 is already inside it.
  EXPECT_TRUE(Ink(image, 41, 49));
  EXPECT_FALSE(Ink(image, 41, 48)) << "a frame one pixel wide";
}

TEST(DCShapes, PolygonIsFilledAndOutlinedPolylineLeavesItsLastPoint) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.SelectBrush(StockBrush(GRAY_BRUSH));
    dc.Polygon(QPolygon({QPoint(10, 10), QPoint(50, 10), QPoint(10, 50)}));
    dc.Polyline(QPolygon({QPoint(100, 100), QPoint(120, 100), QPoint(120, 120)}));
  }
  EXPECT_EQ(InkBounds(image.copy(0, 0, 60, 60)), QRect(QPoint(10, 10), QPoint(50, 50)));
  EXPECT_EQ(image.pixel(20, 20), qRgb(128, 128, 128));
  // This pixel lies on the edge from the last point back to the first, which the points don't
  // spell out: Polygon closes the figure itself.
  EXPECT_EQ(image.pixel(10, 30), qRgb(0, 0, 0));
  // Seen from (90, 90) the line goes from (10, 10) over (30, 10) to (30, 30). The last point is
  // not drawn, so the ink ends at row 29.
  EXPECT_EQ(InkBounds(image.copy(90, 90, 50, 50)), QRect(QPoint(10, 10), QPoint(30, 29)));
}

TEST(DCShapes, HatchFallsTheWayItsNameSaysOverTheBackgroundUnlessTransparent) {
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    QImage image = Page(16, 16);
    {
      TDC dc(&image);
      dc.SetBkMode(mode);
      dc.SetBkColor(RGB(255, 0, 0));
      dc.FillRect(TRect{0, 0, 16, 16}, CreateHatchBrush(HS_FDIAGONAL, 0));
    }
    // Both diagonals of the 16 x 16 page are counted. A falling hatch covers nearly all of the
    // falling one and can at most cross the other here and there, hence the two limits.
    int falling = 0;
    int rising = 0;
    for (int i = 0; i < 16; ++i) {
      falling += image.pixel(i, i) == qRgb(0, 0, 0);
      rising += image.pixel(i, 15 - i) == qRgb(0, 0, 0);
    }
    SCOPED_TRACE(mode);
    EXPECT_GT(falling, 12);
    EXPECT_LT(rising, 6);
    // This pixel lies between two hatch lines, where the background colour shows in OPAQUE mode
    // and the page in TRANSPARENT mode.
    EXPECT_EQ(image.pixel(3, 0), mode == OPAQUE ? qRgb(255, 0, 0) : White);
  }
}

TEST(DCShapes, RoundRectStaysInsideItsRectangleWithRoundedCorners) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.RoundRect(0, 0, 100, 50, 40, 40);
  }
  EXPECT_EQ(InkBounds(image), QRect(QPoint(0, 0), QPoint(99, 49)));
  // The corner ellipse is 40 across, so its centre is at (20, 20) and its radius is 20. Pixel (1,
  // 1) is about 27 away from that centre and falls outside the arc.
  EXPECT_FALSE(Ink(image, 1, 1)) << "corner cut off";
  // The top between the arcs, and the left side below, are straight and reach the rectangle's
  // edge.
  EXPECT_TRUE(Ink(image, 50, 0));
  EXPECT_TRUE(Ink(image, 0, 25));
}

TEST(DCShapes, LineToLeavesOutItsEndPointAndMovesThePosition) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.MoveTo(2, 5);
    dc.LineTo(10, 5);
    dc.LineTo(10, 12);
    // The position moves to the end point even though that pixel is not drawn, which is what lets
    // consecutive lines join without a gap.
    EXPECT_EQ(dc.GetCurrentPosition(), QPoint(10, 12));
    dc.MoveTo(50, 50);
    dc.LineTo(50, 50);  // nothing at all
  }
  EXPECT_EQ(InkBounds(image), QRect(QPoint(2, 5), QPoint(10, 11)));
  EXPECT_TRUE(Ink(image, 9, 5));
  EXPECT_TRUE(Ink(image, 10, 5)) << "the corner is the second line's first point";
  EXPECT_FALSE(Ink(image, 10, 12));
  EXPECT_FALSE(Ink(image, 50, 50));
}

// The lines to the left and upwards matter most. Trimming the right or bottom pixel would pass for
// a line to (30, 20) but fail for one to (10, 20), where the ink must be 11 to 20.
TEST(DCShapes, LineToDrawsTheSamePixelsWhicheverWayItRuns) {
  // From (20, 20) to each end: the start is drawn, the end is not.
  const struct {
    QPoint to;
    QRect ink;
  } cases[] = {
      {{30, 20}, QRect(QPoint(20, 20), QPoint(29, 20))}, {{10, 20}, QRect(QPoint(11, 20), QPoint(20, 20))},
      {{20, 30}, QRect(QPoint(20, 20), QPoint(20, 29))}, {{20, 10}, QRect(QPoint(20, 11), QPoint(20, 20))},
      {{10, 10}, QRect(QPoint(11, 11), QPoint(20, 20))}, {{30, 10}, QRect(QPoint(20, 11), QPoint(29, 20))},
  };
  for (const auto& c : cases) {
    QImage image = Page();
    {
      TDC dc(&image);
      dc.MoveTo(20, 20);
      dc.LineTo(c.to.x(), c.to.y());
    }
    EXPECT_EQ(InkBounds(image), c.ink) << c.to.x() << "," << c.to.y();
    EXPECT_TRUE(Ink(image, 20, 20));
    EXPECT_FALSE(Ink(image, c.to.x(), c.to.y()));
  }
}

TEST(DCShapes, NullPenDrawsNoOutline) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.SelectPen(StockPen(NULL_PEN));
    dc.SelectBrush(StockBrush(BLACK_BRUSH));
    dc.Rectangle(10, 10, 20, 20);
    dc.MoveTo(0, 100);
    dc.LineTo(100, 100);
  }
  // The brush alone fills 10 to 19 both ways. Had the line been drawn, row 100 would have
  // stretched the bounds.
  EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 10), QPoint(19, 19)));
}

TEST(DCMapping, LoMetricRunsInTenthsOfAMillimetreWithYUp) {
  QImage image = Page();
  TDC dc(&image);
  dc.SetMapMode(MM_LOMETRIC);
  // 254 tenths of a millimetre are one inch, which is 96 pixels on this page. The logical y is
  // negative because the axis points up.
  EXPECT_EQ(dc.LPtoDP(QPoint(254, -254)), QPoint(96, 96));
  // The way back: 48 pixels are half an inch, or 127 units, and 96 pixels down are -254.
  EXPECT_EQ(dc.DPtoLP(QPoint(48, 96)), QPoint(127, -254));
  dc.MoveTo(0, 0);
  dc.LineTo(254, -254);
  // The line leaves out its end point at (96, 96), so the red pixel can go there, and the line's
  // last one is (95, 95).
  dc.SetPixel(254, -254, RGB(255, 0, 0));
  dc.SelectBrush(StockBrush(NULL_BRUSH));
  dc.Rectangle(0, -381, 254, -508);  // (L, -T, R, -B)
  EXPECT_TRUE(Ink(image, 0, 0));
  EXPECT_TRUE(Ink(image, 95, 95));
  EXPECT_EQ(image.pixel(96, 96), qRgb(255, 0, 0));
  // In pixels the rectangle runs from 0 to 96 and from 144 to 192, since 381 units are an inch and
  // a half and 508 are two. Right and bottom are left out after the mapping, so the last pixel is
  // (95, 191).
  EXPECT_TRUE(Ink(image, 0, 144));
  EXPECT_TRUE(Ink(image, 95, 191));
  EXPECT_FALSE(Ink(image, 96, 191));
  EXPECT_FALSE(Ink(image, 95, 192));
}

TEST(DCMapping, PenWidthsScaleWithTheMapping) {
  QImage image = Page(400, 400, 254);  // one unit of MM_LOMETRIC is one pixel
  {
    TDC dc(&image);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetViewportOrg(0, 0);
    dc.SelectPen(CreatePen(PS_SOLID, 20, 0));
    dc.MoveTo(100, -200);
    dc.LineTo(300, -200);
  }
  const QRect ink = InkBounds(image);
  EXPECT_NEAR(ink.height(), 20, 1);
  EXPECT_NEAR(ink.center().y(), 200, 1);
}

TEST(DCMapping, AnisotropicViewportOverLoMetricOriginAsPicturesArePrinted) {
  QImage image = Page();
  TDC dc(&image);
  dc.SetMapMode(MM_LOMETRIC);
  dc.SetViewportOrg(10, 20);
  // The viewport origin set under MM_LOMETRIC must survive this change of mode, as the results
  // below start from (10, 20).
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetViewportExt(100, 50);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(1000, 1000);
  // The window of 1000 x 1000 is mapped onto 100 x 50 pixels, so x is divided by 10 and y by 20:
  // 10 + 100 = 110 and 20 + 50 = 70. Both extents are positive, so y now runs downwards.
  EXPECT_EQ(dc.LPtoDP(QPoint(1000, 1000)), QPoint(110, 70));
  EXPECT_EQ(dc.LPtoDP(QPoint(500, 0)), QPoint(60, 20));
  // Backwards: (60 - 10) * 10 = 500 and (45 - 20) * 20 = 500.
  EXPECT_EQ(dc.DPtoLP(QPoint(60, 45)), QPoint(500, 500));
}

TEST(DCMapping, ExtentsOnlyCountInTheScalableModesAndIsotropicKeepsUnitsSquare) {
  QImage image = Page();
  TDC dc(&image);
  dc.SetWindowExt(10, 10);
  EXPECT_EQ(dc.LPtoDP(QPoint(5, 5)), QPoint(5, 5)) << "MM_TEXT ignores extents";
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(200, 100);
  // The extents ask for a factor of 2 across and 1 down. Isotropic mode takes the smaller one for
  // both axes, so 100 units stay 100 pixels each way.
  EXPECT_EQ(dc.LPtoDP(QPoint(100, 100)), QPoint(100, 100));
  dc.SetMapMode(MM_TEXT);
  EXPECT_EQ(dc.LPtoDP(QPoint(7, 9)), QPoint(7, 9));
}

TEST(DCState, RestoreDcGoesBackToTheSavedStateByIdOrLast) {
  QImage image = Page();
  TDC dc(&image);
  const int first = dc.SaveDC();
  dc.SelectPen(CreatePen(PS_SOLID, 3, RGB(1, 2, 3)));
  dc.SetMapMode(MM_LOMETRIC);
  dc.SaveDC();
  dc.SetTextColor(RGB(9, 9, 9));
  dc.SelectBrush(StockBrush(BLACK_BRUSH));
  // -1 takes the latest save. The text colour and brush set after it go back, while the mapping
  // mode set before it stays.
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetTextColor(), 0u);
  EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
  EXPECT_EQ(dc.GetBrush(), StockBrush(WHITE_BRUSH));
  dc.SaveDC();
  // Two saves are open here. Restoring the first by its id drops the later one with it, which is
  // why the next RestoreDC(-1) finds nothing.
  EXPECT_TRUE(dc.RestoreDC(first));
  EXPECT_EQ(dc.GetPen(), StockPen(BLACK_PEN));
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_FALSE(dc.RestoreDC(-1)) << "nothing left to restore";
  EXPECT_FALSE(dc.RestoreDC(5));
}

TEST(DCState, ClipRectangleHoldsUntilTheStateIsRestored) {
  QImage image = Page();
  {
    TDC dc(&image);
    dc.SaveDC();
    EXPECT_EQ(dc.IntersectClipRect(10, 10, 30, 30), SIMPLEREGION);
    // Clips add up: 10 to 30 both ways, cut with 20 to 100 across and 0 to 100 down, leaves 20 to
    // 30 across and 10 to 30 down.
    EXPECT_EQ(dc.IntersectClipRect(20, 0, 100, 100), SIMPLEREGION);
    EXPECT_EQ(dc.GetClipBox(), (TRect{20, 10, 30, 30}));
    dc.FillRect(TRect{0, 0, 200, 100}, StockBrush(BLACK_BRUSH));
    dc.RestoreDC(-1);
    // Lies outside the earlier clip, so it shows only if RestoreDC has lifted that clip.
    dc.FillRect(TRect{0, 150, 5, 155}, StockBrush(BLACK_BRUSH));
    // A hole in the middle leaves a clip that is no longer one rectangle, hence COMPLEXREGION. Of
    // the fill that follows, a ring two pixels wide remains: 101 is drawn, 102 is not.
    EXPECT_EQ(dc.ExcludeClipRect(102, 102, 198, 198), COMPLEXREGION);
    dc.FillRect(TRect{100, 100, 200, 200}, StockBrush(BLACK_BRUSH));
  }
  EXPECT_EQ(InkBounds(image.copy(0, 0, 200, 100)), QRect(QPoint(20, 10), QPoint(29, 29)));
  EXPECT_TRUE(Ink(image, 0, 150));
  EXPECT_TRUE(Ink(image, 101, 150));
  EXPECT_FALSE(Ink(image, 102, 150)) << "excluded";
}

TEST(DCState, ContextOnAnActivePainterLeavesThePainterAsFound) {
  QImage image = Page();
  QPainter painter(&image);
  painter.translate(50, 50);
  painter.setClipRect(0, 0, 20, 20);
  // A pen other than the default, so that a pen left behind by the context would be noticed.
  painter.setPen(QColor(Qt::green));
  {
    TDC dc(&painter);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SelectBrush(StockBrush(BLACK_BRUSH));
    // 1000 units are about 378 pixels, far beyond the clip on every side, so the clip alone
    // decides what is painted.
    dc.Rectangle(-1000, 1000, 1000, -1000);  // clipped to the painter's clip
  }
  EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
  EXPECT_EQ(painter.transform(), QTransform::fromTranslate(50, 50));
  painter.end();
  // The painter's clip of 20 x 20 starts at its own origin, which the translation put at (50, 50).
  EXPECT_EQ(InkBounds(image), QRect(50, 50, 20, 20));
}

TEST(DCDevice, CapsOfAnImage) {
  QImage image = Page(300, 150);
  TDC dc(&image);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 300);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 150);
  // 300 pixels at 96 per inch are 3.125 inches, or 79.4 millimetres.
  EXPECT_NEAR(dc.GetDeviceCaps(HORZSIZE), 79, 1);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
  EXPECT_TRUE(dc.GetDeviceCaps(RASTERCAPS) & RC_STRETCHDIB);
  EXPECT_FALSE(dc.GetDeviceCaps(RASTERCAPS) & RC_BANDING);
  QPoint offset;
  EXPECT_FALSE(dc.GetPrintingOffset(offset));
}

TEST(DCDevice, ScreenContextMeasuresAtTheScreensResolution) {
  // The caller owns this context. It is used for measuring, and its extents must match those of an
  // image at 96 dots per inch, or text laid out with one would not fit the other.
  const std::unique_ptr<TDC> screen = TDC::ScreenDC();
  EXPECT_EQ(screen->GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(screen->GetDeviceCaps(LOGPIXELSY), ScreenPixelsPerInchY());
  QImage image = Page();
  TDC dc(&image);
  TLogFont font;
  font.lfHeight = -21;
  font.SetFaceName("Arial");
  screen->SelectFont(font);
  dc.SelectFont(font);
  EXPECT_EQ(screen->GetTextExtent("Text Object"), dc.GetTextExtent("Text Object"));
}

TEST(DCDevice, PrinterReportsItsResolutionAndPrintingOffset) {
  TTempFolder folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.Path("page.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(10, 5, 10, 5), QPageLayout::Millimeter);
  TDC dc(&printer);
  // Everything below needs a working printer context, so the test stops here without one.
  ASSERT_TRUE(dc.IsValid());
  const int dpi = printer.resolution();
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), dpi);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  QPoint offset;
  ASSERT_TRUE(dc.GetPrintingOffset(offset));
  // An inch has 50.8 half millimetres. At 1200 dots per inch the tolerance is about 24 pixels,
  // against a left margin of about 472.
  const double halfMillimetre = dpi / 50.8;  // the page layout keeps its margins in points
  EXPECT_NEAR(offset.x(), 10 / 25.4 * dpi, halfMillimetre);
  EXPECT_NEAR(offset.y(), 5 / 25.4 * dpi, halfMillimetre);
  EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 210 / 25.4 * dpi, halfMillimetre);
}

TEST(DCPictures, StretchedImageFillsTheRectangleAndFollowsTheAxes) {
  // Each of the four pixels has its own colour, so any quarter of the stretched result tells which
  // source pixel landed there and whether the picture was flipped.
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(0, 255, 0));
  picture.setPixel(0, 1, qRgb(0, 0, 255));
  picture.setPixel(1, 1, qRgb(0, 0, 0));
  QImage image = Page();
  {
    TDC dc(&image);
    dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchImage(10, 10, 20, 20, picture);
    dc.SetMapMode(MM_LOMETRIC);
    // With this origin the next picture covers columns 100 to 195 and rows 0 to 95, since 254
    // units are 96 pixels.
    dc.SetViewportOrg(100, 0);
    // Upright: the logical height runs downwards on the device.
    dc.StretchImage(0, 0, 254, -254, picture);
    // Against the device's y axis: upside down, as on the old platform.
    dc.SetViewportOrg(0, 196);
    // A positive height runs up from row 196 to row 100. The source's top row therefore lands at
    // the bottom: red is found at row 180 and blue at row 120.
    dc.StretchImage(0, 0, 254, 254, picture);
  }
  // The two metric pictures start at column 100 and at row 100, so this corner holds the first
  // picture alone.
  EXPECT_EQ(InkBounds(image.copy(0, 0, 60, 60)), QRect(10, 10, 20, 20));
  EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(25, 15), qRgb(0, 255, 0));
  EXPECT_EQ(image.pixel(15, 25), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(120, 20), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(120, 80), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(20, 120), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(20, 180), qRgb(255, 0, 0));
}

TEST(DCPictures, BitBltCopiesAPartAtOneToOne) {
  QImage buttons(48, 24, QImage::Format_RGB32);
  buttons.fill(qRgb(255, 0, 0));
  for (int y = 0; y < 24; ++y)
    for (int x = 24; x < 48; ++x) buttons.setPixel(x, y, qRgb(0, 0, 255));
  QImage image = Page();
  {
    TDC dc(&image);
    // The source starts at column 24, in the blue half. If that offset were ignored, the copy
    // would be red.
    dc.BitBlt(1, 1, 22, 22, buttons, 24, 0);
  }
  EXPECT_EQ(InkBounds(image), QRect(1, 1, 22, 22));
  EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(22, 22), qRgb(0, 0, 255));
}

TEST(DCDevice, PaintsInAWindowsPaintEvent) {
  TPaintedWidget window;
  window.resize(60, 40);
  // grab() renders the widget through its paintEvent without showing a window, and this also fills
  // in Dpi.
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(window.Dpi, 96);
  // The white background does not count as ink, so the bounds are those of the grey rectangle with
  // its outline.
  EXPECT_EQ(InkBounds(image), QRect(10, 10, 20, 10));
  EXPECT_EQ(image.pixel(15, 15), qRgb(192, 192, 192));
}

TEST(DCDevice, ContextWithoutADeviceDrawsNothingAndStillAnswers) {
  // The cast picks the constructor for a paint device, as a bare nullptr would also fit the one
  // for a painter.
  TDC dc(static_cast<QPaintDevice*>(nullptr));
  EXPECT_FALSE(dc.IsValid());
  dc.Rectangle(0, 0, 10, 10);
  dc.LineTo(5, 5);
  dc.TextOut(0, 0, "x");
  TRect rect{0, 0, 100, 100};
  EXPECT_EQ(dc.DrawText("x", rect, 0), 0);
  // Measuring must work without a device, although drawing the same text reports a height of 0.
  EXPECT_GT(dc.GetTextExtent("x").width(), 0);
  // && runs from left to right: the save gets the first id, 1, and is then restored.
  EXPECT_TRUE(dc.SaveDC() == 1 && dc.RestoreDC(-1));
}
