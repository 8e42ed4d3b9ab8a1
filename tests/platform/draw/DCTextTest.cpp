// Text of the device context: font sizes, measuring, DrawText layout and prefixes, upright text under
// y-up mappings and rotated text, checked on the pixels of an image.
#include "platform/draw/DC.h"

#include <QImage>
#include <gtest/gtest.h>

#include "support/Ink.h"

namespace {

constexpr QRgb White = 0xFFFFFFFF;

// Comparing the counts of two rows tells a wide stroke from a narrow one, and so which way up a
// letter stands.
int InkInRow(const QImage& image, int y) {
  int count = 0;
  for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != White;
  return count;
}

// A negative height asks for the character height, a positive one for the whole cell. The
// escapement is in tenths of a degree, so 900 is a quarter turn. Both must fit into 16 bits.
TLogFont Arial(int height, int escapement = 0) {
  TLogFont font;
  font.lfHeight = int16_t(height);
  font.lfEscapement = int16_t(escapement);
  font.SetFaceName("Arial");
  return font;
}

// Draws text with the font on a fresh page and gives the page.
QImage Drawn(const TLogFont& font, const QString& text, QPoint at, int mapMode = MM_TEXT, int dpi = 96,
             unsigned align = TA_LEFT | TA_TOP) {
  QImage image = Page(300, 200, dpi);
  TDC dc(&image);
  dc.SetMapMode(mapMode);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(align);
  dc.SelectFont(font);
  dc.TextOut(at.x(), at.y(), text);
  return image;
}

}  // namespace

TEST(DCText, NegativeHeightIsTheCharacterHeightPositiveTheCell) {
  QImage image = Page(300, 200);
  TDC dc(&image);
  for (const int size : {12, 21, 40}) {
    SCOPED_TRACE(size);
    dc.SelectFont(Arial(-size));
    const TTextMetric em = dc.GetTextMetrics();
    // The cell is the character height plus the internal leading, so taking the leading off must
    // give back exactly the size asked for.
    EXPECT_EQ(em.tmHeight - em.tmInternalLeading, size);
    EXPECT_EQ(em.tmHeight, em.tmAscent + em.tmDescent);
    EXPECT_GT(em.tmInternalLeading, 0);
    dc.SelectFont(Arial(size));
    EXPECT_NEAR(dc.GetTextMetrics().tmHeight, size, 1);
  }
  dc.SelectFont(Arial(-21));
  // 1.117 * 21 is about 23.5, so a cell of 23 or 24 pixels passes.
  EXPECT_NEAR(dc.GetTextMetrics().tmHeight, 1.117 * 21, 1) << "Arial's cell is 1.117 of its character height";
  EXPECT_EQ(dc.GetTextExtent("Text").height(), dc.GetTextMetrics().tmHeight);
}

TEST(DCText, ExtentsAndMetricsAreInLogicalUnits) {
  QImage screen = Page(300, 200, 96);
  QImage fine = Page(300, 200, 254);
  TDC pixels(&screen);
  TDC metric(&fine);
  metric.SetMapMode(MM_LOMETRIC);
  pixels.SelectFont(Arial(-40));
  metric.SelectFont(Arial(-40));  // 4 mm: 40 pixels at 254 dpi
  // 40 units are 40 pixels on both pages, by one unit per pixel in MM_TEXT and by 254 dots per
  // inch in MM_LOMETRIC, so the logical sizes must agree exactly.
  EXPECT_EQ(metric.GetTextExtent("Label"), pixels.GetTextExtent("Label"));
  EXPECT_EQ(metric.GetTextMetrics().tmHeight, pixels.GetTextMetrics().tmHeight);

  QImage coarse = Page(300, 200, 96);
  TDC lometric(&coarse);
  lometric.SetMapMode(MM_LOMETRIC);
  lometric.SelectFont(Arial(-254));  // one inch, 96 pixels
  const TTextMetric tm = lometric.GetTextMetrics();
  // One pixel is about 2.65 units at 96 dots per inch, so a tolerance of 3 allows an error of one
  // pixel.
  EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 254, 3);
}

TEST(DCText, TextUnderLoMetricIsUprightAndAsLargeAsInPixels) {
  // At 254 dpi one unit of MM_LOMETRIC is one pixel, so both must give the same ink.
  const QImage pixels = Drawn(Arial(-40), "T", QPoint(20, 30));
  const QImage metric = Drawn(Arial(-40), "T", QPoint(20, -30), MM_LOMETRIC, 254);
  const QRect ink = InkBounds(metric);
  // Two blank pages would have equal bounds, so an empty result has to be ruled out first.
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_EQ(ink, InkBounds(pixels));
  EXPECT_NEAR(ink.height(), 29, 2) << "the cap height of a 40-pixel Arial";
  // A row through the bar is much wider than one through the stem. Mirrored text could have the
  // same bounds but would fail here.
  EXPECT_GT(InkInRow(metric, ink.top() + 1), 3 * InkInRow(metric, ink.bottom() - 1)) << "the bar of the T on top";
}

TEST(DCText, EscapementTurnsCounterClockwiseAboutTheReferencePoint) {
  const QImage up = Drawn(Arial(-30, 900), "Hello", QPoint(100, 150));
  const QRect ink = InkBounds(up);
  ASSERT_FALSE(ink.isEmpty());
  // The reference point is the top left of the text. After a quarter turn to the left, the text
  // runs up from it and the cell lies to its right, as wide as the cell is high: about 1.117 * 30,
  // or 34 pixels.
  EXPECT_GE(ink.left(), 100);
  EXPECT_LE(ink.right(), 100 + 34);
  EXPECT_LE(ink.bottom(), 150);
  EXPECT_GT(ink.height(), 2 * ink.width()) << "reads upwards";

  QImage image = Page(300, 200);
  TDC dc(&image);
  dc.SelectFont(Arial(-30));
  const int width = dc.GetTextExtent("Hello").width();
  // Turned upright, the ink is as high as the level text is wide. The 4 pixels cover the blank
  // margins of the first and last letters.
  EXPECT_NEAR(ink.height(), width, 4);

  const QImage down = Drawn(Arial(-30, 2700), "Hello", QPoint(100, 20));
  const QRect inkDown = InkBounds(down);
  // At 270 degrees the text reads downwards, so it starts at row 20 and its cell lies to the left
  // of column 100.
  EXPECT_LE(inkDown.right(), 100);
  EXPECT_GE(inkDown.top(), 20);
  const QImage upsideDown = Drawn(Arial(-30, 1800), "Hello", QPoint(200, 100));
  const QRect inkFlipped = InkBounds(upsideDown);
  // At 180 degrees the text runs to the left, and its cell lies above the reference point.
  EXPECT_LE(inkFlipped.right(), 200);
  EXPECT_LE(inkFlipped.bottom(), 100);
}

TEST(DCText, UnderLoMetricTheEscapementTurnsWithTheAxes) {
  // Printing gives the angle negated, and must read the same way as the screen.
  const QImage screen = Drawn(Arial(-30, 900), "Hello", QPoint(100, 150));
  const QImage paper = Drawn(Arial(-30, -900), "Hello", QPoint(100, -150), MM_LOMETRIC, 254);
  // The y axis points up under MM_LOMETRIC, which reverses the sense of the turn, so -900 there
  // matches 900 in pixels. At 254 dots per inch the point (100, -150) is pixel (100, 150), so even
  // the positions agree.
  EXPECT_EQ(InkBounds(paper), InkBounds(screen));
}

TEST(DCText, TextAlignPlacesTheReferencePoint) {
  const QImage baseline = Drawn(Arial(-40), "H", QPoint(150, 100), MM_TEXT, 96, TA_RIGHT | TA_BASELINE);
  const QRect ink = InkBounds(baseline);
  // The cell ends at column 150, and the H keeps a small margin to its right.
  EXPECT_NEAR(ink.right(), 149, 4);
  // The letter stands on the baseline at y = 100, so its lowest row is the one above it.
  EXPECT_EQ(ink.bottom(), 99);
  const QImage centred = Drawn(Arial(-40), "H", QPoint(150, 100), MM_TEXT, 96, TA_CENTER | TA_BOTTOM);
  EXPECT_NEAR(InkBounds(centred).center().x(), 150, 2);
  EXPECT_LT(InkBounds(centred).bottom(), 100 - 5) << "the descent lies below the letter";
}

TEST(DCText, CalcRectMeasuresOneLineTightAndKeepsTheWidthOfSeveral) {
  QImage image = Page(300, 200);
  TDC dc(&image);
  dc.SelectFont(Arial(-21));
  const int line = dc.GetTextMetrics().tmHeight;
  const int hello = dc.GetTextExtent("Hello").width();

  // The bottom starts out equal to the top, and the right side far away. DT_CALCRECT has to set
  // both: a single line pulls the right side in to the width of the text.
  TRect one{10, 20, 500, 20};
  EXPECT_EQ(dc.DrawText("Hello", one, DT_CALCRECT), line);
  EXPECT_EQ(one, (TRect{10, 20, 10 + hello, 20 + line}));

  const struct {
    const char* text;
    int lines;
  } cases[] = {{"Hello\r\nWorld, wide", 2}, {"a\nb\nc", 3}, {"one\r\n", 2}, {"x\ry", 2}};
  // "\r\n" counts as one break and a lone "\r" or "\n" as one too. A break at the end opens
  // another, empty line, so "one\r\n" is two lines high. The width of 300 is kept.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TRect several{0, 0, 300, 0};
    EXPECT_EQ(dc.DrawText(c.text, several, DT_CALCRECT), c.lines * line);
    EXPECT_EQ(several, (TRect{0, 0, 300, c.lines * line}));
  }
  TRect single{0, 0, 300, 0};
  dc.DrawText("a\nb", single, DT_CALCRECT | DT_SINGLELINE);
  // With DT_SINGLELINE the break does not start a new line.
  EXPECT_EQ(single.Height(), line);
  TRect empty{5, 5, 100, 100};
  EXPECT_EQ(dc.DrawText("", empty, DT_CALCRECT), 0);
  // Empty text shrinks the rectangle to its top left corner.
  EXPECT_EQ(empty, (TRect{5, 5, 5, 5}));
}

TEST(DCText, CalcRectUnderLoMetricGrowsDownwardsOnThePage) {
  QImage image = Page(300, 200, 254);
  TDC dc(&image);
  dc.SetMapMode(MM_LOMETRIC);
  dc.SelectFont(Arial(-40));
  TRect rect{100, -200, 1000, -200};
  const int height = dc.DrawText("Hi\r\nthere", rect, DT_CALCRECT);
  EXPECT_EQ(height, 2 * dc.GetTextMetrics().tmHeight);
  // The height is returned as a positive number, but y points up, so the bottom moves to a smaller
  // value.
  EXPECT_EQ(rect.Bottom, -200 - height);
}

TEST(DCText, PrefixUnderlinesAndIsNotMeasuredUnlessNoPrefix) {
  QImage image = Page(300, 200);
  TDC dc(&image);
  dc.SelectFont(Arial(-21));
  const struct {
    const char* text;
    unsigned format;
    const char* shown;
  } cases[] = {{"&Hello", 0, "Hello"},
               {"&Hello", DT_NOPREFIX, "&Hello"},
               {"A&&B", 0, "A&B"},
               {"A&&B", DT_NOPREFIX, "A&&B"},
               {"Tail&", 0, "Tail"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TRect rect{0, 0, 300, 0};
    dc.DrawText(c.text, rect, DT_CALCRECT | c.format);
    // The extent of the text as shown is the yardstick: a single & takes no room, a double one
    // counts as one character, and one at the end vanishes.
    EXPECT_EQ(rect.Width(), dc.GetTextExtent(c.shown).width());
  }

  const auto ink = [](const char* text, unsigned format) {
    QImage page = Page(300, 200);
    TDC pageDc(&page);
    pageDc.SelectFont(Arial(-30));
    TRect rect{10, 10, 290, 60};
    pageDc.DrawText(text, rect, format | DT_SINGLELINE);
    return InkBounds(page);
  };
  const QRect plain = ink("H", 0);
  const QRect prefixed = ink("&H", 0);
  // The underline adds ink below the letter and must not move the letter itself.
  EXPECT_EQ(prefixed.top(), plain.top());
  EXPECT_GT(prefixed.bottom(), plain.bottom()) << "underlined";
  EXPECT_EQ(ink("&H", DT_NOPREFIX).bottom(), plain.bottom());
  EXPECT_GT(ink("&H", DT_NOPREFIX).width(), plain.width() + 10) << "the & is shown";
}

TEST(DCText, DrawTextAlignsEachLineWithinTheRectangle) {
  const auto ink = [](unsigned format) {
    QImage page = Page(300, 200);
    TDC dc(&page);
    dc.SelectFont(Arial(-30));
    TRect rect{0, 0, 300, 200};
    dc.DrawText("WW\r\nWWWW", rect, format);
    // A line of this font is about 34 pixels high, so cutting the page at row 34 separates the two
    // lines.
    return std::pair{InkBounds(page.copy(0, 0, 300, 34)), InkBounds(page.copy(0, 34, 300, 34))};
  };
  const auto [leftTop, leftBottom] = ink(DT_LEFT);
  EXPECT_LE(leftTop.left(), 2);
  EXPECT_LE(leftBottom.left(), 2);
  EXPECT_GT(leftBottom.width(), leftTop.width() + 20) << "two lines, one under the other";
  const auto [centreTop, centreBottom] = ink(DT_CENTER);
  EXPECT_NEAR(centreTop.center().x(), 150, 2);
  EXPECT_NEAR(centreBottom.center().x(), 150, 2);
  const auto [rightTop, rightBottom] = ink(DT_RIGHT);
  EXPECT_GE(rightTop.right(), 295);
  EXPECT_LE(rightTop.right(), 299);
  // Both lines end in a W, so their right edges must agree whatever their lengths.
  EXPECT_NEAR(rightBottom.right(), rightTop.right(), 1);
}

TEST(DCText, SingleLineCentresVerticallyAndClipsUnlessNoClip) {
  const auto ink = [](unsigned format) {
    QImage page = Page(300, 200);
    TDC dc(&page);
    dc.SelectFont(Arial(-30));
    // The box is 30 pixels wide, far less than the text needs, so its right side shows whether the
    // text is clipped.
    TRect rect{50, 50, 80, 150};
    dc.DrawText("WWWW", rect, format | DT_SINGLELINE);
    return InkBounds(page);
  };
  const QRect clipped = ink(DT_VCENTER);
  EXPECT_EQ(clipped.left(), 50);
  EXPECT_EQ(clipped.right(), 79);
  // The middle of the box is row 100. Capitals do not sit exactly in the middle of their cell,
  // hence the tolerance.
  EXPECT_NEAR(clipped.center().y(), 100, 4);
  EXPECT_GT(ink(DT_NOCLIP).right(), 100);
}

TEST(DCText, WordBreakWrapsAtBlanks) {
  QImage image = Page(300, 200);
  TDC dc(&image);
  dc.SelectFont(Arial(-21));
  const int line = dc.GetTextMetrics().tmHeight;
  const int width = dc.GetTextExtent("one two").width();
  TRect rect{0, 0, width + 2, 0};
  // "one two" just fits, with two pixels to spare. "three" and "four" do not fit together, so each
  // gets a line of its own.
  EXPECT_EQ(dc.DrawText("one two three four", rect, DT_CALCRECT | DT_WORDBREAK), 3 * line);
  TRect narrow{0, 0, 5, 0};
  // No word fits into 5 pixels, yet there are two lines and not more: the break falls at the
  // blank, never inside a word.
  EXPECT_EQ(dc.DrawText("long words", narrow, DT_CALCRECT | DT_WORDBREAK), 2 * line) << "a word keeps its line";
}

TEST(DCText, OpaqueModeFillsTheCellWithTheBackgroundColour) {
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    QImage page = Page(300, 200);
    TDC dc(&page);
    dc.SelectFont(Arial(-21));
    dc.SetBkMode(mode);
    dc.SetBkColor(RGB(255, 0, 0));
    dc.SetTextColor(RGB(0, 0, 255));
    dc.TextOut(10, 10, "i");
    const QSize cell = dc.GetTextExtent("i");
    SCOPED_TRACE(mode);
    // The corner of the cell holds no part of the letter, so its colour comes from the background
    // alone.
    EXPECT_EQ(page.pixel(10, 10) == qRgb(255, 0, 0), mode == OPAQUE);
    // The first column right of the cell, and below it the first row under the cell: the
    // background must end exactly at the extent.
    EXPECT_EQ(page.pixel(10 + cell.width(), 10), White);
    EXPECT_EQ(page.pixel(10, 10 + cell.height()), White);
  }
}

TEST(DCText, ExtTextOutFillsItsRectangleClipsToItAndSpacesByTheDistances) {
  QImage page = Page(300, 200);
  {
    TDC dc(&page);
    dc.SelectFont(Arial(-40));
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(RGB(255, 0, 0));
    const TRect box{10, 10, 30, 30};
    // With empty text nothing but the fill of the box can leave ink, and the position outside the
    // box plays no part.
    dc.ExtTextOut(200, 150, ETO_OPAQUE, &box, "");
    const TRect clip{0, 100, 300, 115};
    dc.ExtTextOut(10, 100, ETO_CLIPPED, &clip, "HHH");
    // The first distance puts the second letter 100 pixels after the first, whatever the letter's
    // own width.
    dc.ExtTextOut(10, 50, 0, nullptr, "II", {100, 0});
  }
  EXPECT_EQ(InkBounds(page, QRect(0, 0, 300, 45)), QRect(10, 10, 20, 20)) << "filled even when transparent";
  EXPECT_EQ(page.pixel(15, 15), qRgb(255, 0, 0));
  const QRect clipped = InkBounds(page, QRect(0, 95, 300, 105));
  // The clip ends at 115, so 114 is the last row drawn, although the letters reach further down.
  EXPECT_EQ(clipped.bottom(), 114);
  EXPECT_GT(clipped.top(), 100);
  // Two narrow letters a hundred pixels apart, nothing between them.
  const QRect spaced = InkBounds(page, QRect(0, 50, 300, 45));
  // From the left of the first letter to the right of the second is the distance of 100 plus the
  // ink of one letter.
  EXPECT_NEAR(spaced.width(), 100 + InkBounds(Drawn(Arial(-40), "I", QPoint(10, 50))).width(), 2);
  EXPECT_TRUE(InkBounds(page, QRect(spaced.left() + 20, 50, 60, 45)).isEmpty());
}

TEST(DCText, UpdateCpTextStartsAtTheCurrentPositionAndMovesIt) {
  QImage page = Page(300, 200);
  TDC dc(&page);
  dc.SelectFont(Arial(-21));
  dc.SetBkMode(TRANSPARENT);
  // In this mode TextOut ignores the coordinates it is given and starts at the current position,
  // so the (0, 0) below must have no effect.
  dc.SetTextAlign(TA_UPDATECP);
  dc.MoveTo(40, 60);
  dc.TextOut(0, 0, "Hi");
  // The position moves on by the width of the text and stays at the same height, so a following
  // text would join on.
  EXPECT_EQ(dc.GetCurrentPosition(), QPoint(40 + dc.GetTextExtent("Hi").width(), 60));
  EXPECT_NEAR(InkBounds(page).left(), 41, 2);
  EXPECT_GE(InkBounds(page).top(), 60);
}
