// Text of the text kinds on a device context: measuring, the lines, screen drawing in every
// orientation and justification checked on the ink of an image, and printing in MM_LOMETRIC
// checked on the calls a page receives and on the ink of a 254 dpi page (one pixel per 0.1 mm).
#include "objects/TextLayout.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/RecordingDC.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "support/Ink.h"

namespace {

constexpr TColorRef Black = RGB(0, 0, 0);
// The background differs from the white page and from the black text, so fill, page and ink can be
// told apart by pixel.
constexpr TColorRef Yellow = RGB(255, 255, 0);
constexpr QRgb WhitePixel = 0xFFFFFFFF;

// A negative height asks for the size of the characters, a positive one for that of the whole
// cell; the default is 21 pixels of character height.
TLogFont Arial(int height = -21) {
  TLogFont font;
  font.lfHeight = int16_t(height);
  font.lfOutPrecision = 3;
  font.lfClipPrecision = 2;
  font.lfPitchAndFamily = 2;
  font.SetFaceName("Arial");
  return font;
}

TTextLook Look(const QString& text, uint16_t format = TextLeftAligned, int16_t orientation = 0) {
  TTextLook look;
  look.Text = text;
  look.Format = format;
  look.Font = Arial();
  look.ForeColor = Black;
  look.BackColor = Yellow;
  look.Orientation = orientation;
  return look;
}

// Whatever is neither page nor background counts, so the blended pixels at the edges of smoothed
// letters are ink too.
bool IsInk(QRgb pixel) { return pixel != WhitePixel && pixel != ToQColor(Yellow).rgb(); }

// The ink within rows [top, bottom) (all rows by default), in image pixels.
QRect TextInk(const QImage& image, int top = 0, int bottom = -1) {
  if (bottom < 0) bottom = image.height();
  QRect bounds;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsInk(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// The area sits at (Margin, Margin) on the screen image, so ink outside it shows too.
constexpr int Margin = 30;
constexpr QSize Area(200, 120);

QImage Painted(const TTextLook& look, QSize area = Area) {
  QImage image = Page(area.width() + 2 * Margin, area.height() + 2 * Margin, 96);
  TDC dc(&image);
  // Moves the origin, so that PaintText can go on working from (0, 0) while the area lies in the
  // middle of the image.
  dc.SetViewportOrg(Margin, Margin);
  PaintText(dc, look, area);
  return image;
}

TTextMetric ScreenMetrics() {
  auto dc = TDC::ScreenDC();
  dc->SelectFont(Arial());
  return dc->GetTextMetrics();
}

// Measured with the same font that Look gives the text, so the result can be compared with the ink
// of Painted.
TTextExtent ScreenExtent(const QString& text) {
  auto dc = TDC::ScreenDC();
  dc->SelectFont(Arial());
  return MeasureText(*dc, text);
}

}  // namespace

TEST(TextLayout, MeasuresTheLayoutPlusOne) {
  auto dc = TDC::ScreenDC();
  dc->SelectFont(Arial());
  const int cell = dc->GetTextMetrics().tmHeight;
  // Empty text has no lines and does not receive the extra one that other text gets on both sides.
  EXPECT_EQ(MeasureText(*dc, QString()), (TTextExtent{0, 0, 0}));
  EXPECT_EQ(MeasureText(*dc, "Text"), (TTextExtent{dc->GetTextExtent("Text").width() + 1, cell + 1, 1}));
  // Several lines keep the widest line's extent + 2 as their width.
  const int widest = dc->GetTextExtent("a longer line").width();
  // The width is the widest line's 2 extra plus the general 1, hence + 3; the height gets its 1
  // only once, not for each line.
  EXPECT_EQ(MeasureText(*dc, "short\r\na longer line"), (TTextExtent{widest + 3, 2 * cell + 1, 2}));
  // A break at the end opens a second, empty line, and that line counts.
  EXPECT_EQ(MeasureText(*dc, "Text\r\n").N, 2);
  // A lone line feed and a lone carriage return each end a line, as the pair does.
  EXPECT_EQ(MeasureText(*dc, "one\ntwo\rthree").N, 3);
  // "&" is drawn as itself, so it is measured as itself.
  EXPECT_EQ(MeasureText(*dc, "A&B").W, dc->GetTextExtent("A&B").width() + 1);
  // With flags of 0 the "&" is taken as a prefix mark and takes up no width, so the text measures
  // narrower.
  EXPECT_LT(MeasureText(*dc, "A&B", 0).W, dc->GetTextExtent("A&B").width() + 1);
}

TEST(TextLayout, LinesCountFromOneAndStopAtTheLast) {
  const QString text = "first\r\nsecond\r\nthird";
  EXPECT_EQ(TextLines(text), (QStringList{"first", "second", "third"}));
  EXPECT_TRUE(TextLines(QString()).isEmpty());
  EXPECT_EQ(TextLine(text, 1), "first");
  EXPECT_EQ(TextLine(text, 3), "third");
  // Numbers outside the range are brought back to the nearest line: 7 gives the third of three and
  // 0 the first.
  EXPECT_EQ(TextLine(text, 7), "third");
  EXPECT_EQ(TextLine(text, 0), "first");
  EXPECT_EQ(TextLine(QString(), 1), QString());
  EXPECT_EQ(FirstLine(text), "first");
  EXPECT_EQ(FirstLine("no break"), "no break");
  // A break at the very start means that the first line is empty; the text after it is not moved
  // up.
  EXPECT_EQ(FirstLine("\r\nafter"), QString());
  // A line without a break is cut at MaxRotatedLine characters.
  EXPECT_EQ(FirstLine(QString(3000, 'x')).size(), MaxRotatedLine);
}

TEST(TextLayout, LayoutFlagsAreTheFormatOnlyAtZeroDegrees) {
  EXPECT_EQ(LayoutFlags(TextCentred, 0), TextCentred);
  // At zero degrees the format is handed on bit by bit, also when it is none of the three
  // alignments.
  EXPECT_EQ(LayoutFlags(2056, 0), 2056u);
  for (const int16_t orientation : {900, 1800, 2700})
    EXPECT_EQ(LayoutFlags(TextRightAligned, orientation), TextLeftAligned);
}

TEST(TextLayout, ScreenFillsTheAreaWithTheBackgroundAndDrawsTransparently) {
  const QImage image = Painted(Look("Text"));
  const QRgb yellow = ToQColor(Yellow).rgb();
  // The two opposite corners lie on the area's last row and last column, and the pixels just
  // outside, checked next, are still page: the fill is neither short nor too large.
  EXPECT_EQ(image.pixel(Margin, Margin + Area.height() - 1), yellow);
  EXPECT_EQ(image.pixel(Margin + Area.width() - 1, Margin), yellow);
  EXPECT_EQ(image.pixel(Margin - 1, Margin), WhitePixel);
  EXPECT_EQ(image.pixel(Margin + Area.width(), Margin), WhitePixel);
  // Transparent: the background shows between the letters of the line.
  const QRect ink = TextInk(image);
  EXPECT_EQ(image.pixel(ink.right() + 1, ink.top()), yellow);
}

TEST(TextLayout, AmpersandShowsAsItself) {
  // Were "&" a prefix mark, the doubled one would show once and the single one not at all. The
  // first comparison alone would still pass then; the one with "AB" would not.
  const QRect with = TextInk(Painted(Look("A&&B", 2056)));
  const QRect without = TextInk(Painted(Look("A&B", 2056)));
  EXPECT_GT(with.width(), without.width());  // both ampersands are drawn
  EXPECT_GT(without.width(), TextInk(Painted(Look("AB", 2056))).width());
}

TEST(TextLayout, TextIsNotClippedToTheArea) {
  // The area is far smaller than the text in both directions, so clipped ink would end at its
  // edges.
  const QRect ink = TextInk(Painted(Look("A text far wider than its area"), QSize(40, 10)));
  EXPECT_GT(ink.right(), Margin + 40);
  EXPECT_GT(ink.bottom(), Margin + 10);
}

// Where the line lies along its reading axis within the area: against the start of the axis,
// against its end, or centred on it.
enum class TAnchor { Low, High, Centre };

// Ink from low to high (inclusive) on an axis of length pixels; the line's own bearings leave a
// pixel or two.
void ExpectAnchored(TAnchor anchor, int low, int high, int length) {
  // Each tolerance allows for the letters' bearings. Centred ink is tested by the sum of its ends,
  // which is twice its middle: with a length of 200, ink from 60 to 140 gives exactly 200, and a
  // shift of one pixel changes the sum by 2.
  switch (anchor) {
    case TAnchor::Low: EXPECT_NEAR(low, 1, 2); break;
    case TAnchor::High: EXPECT_NEAR(high, length - 2, 2); break;
    case TAnchor::Centre: EXPECT_NEAR(low + high, length, 4); break;
  }
}

// Along is counted in the image's direction, from the left or the top, and not in reading
// direction. Text at 900 reads upwards, so left aligned text, which starts at the bottom, is High.
struct TInkCase {
  int16_t Orientation;
  uint16_t Format;
  TAnchor Along;
};

TEST(TextLayout, ScreenInkLiesWhereTheReferencePointAndDirectionPutIt) {
  const TTextMetric tm = ScreenMetrics();
  const QString text = "W....";  // a tall first letter, a low end: shows the direction
  const TTextExtent extent = ScreenExtent(text);
  const TInkCase cases[] = {
      {0, TextLeftAligned, TAnchor::Low},      {0, TextRightAligned, TAnchor::High},
      {0, TextCentred, TAnchor::Centre},       {900, TextLeftAligned, TAnchor::High},
      {900, TextRightAligned, TAnchor::Low},   {900, TextCentred, TAnchor::Centre},
      {1800, TextLeftAligned, TAnchor::High},  {1800, TextRightAligned, TAnchor::Low},
      {1800, TextCentred, TAnchor::Centre},    {2700, TextLeftAligned, TAnchor::Low},
      {2700, TextRightAligned, TAnchor::High}, {2700, TextCentred, TAnchor::Centre},
  };
  for (const TInkCase& c : cases) {
    SCOPED_TRACE(QString("orientation %1, format %2").arg(c.Orientation).arg(c.Format).toStdString());
    const QImage image = Painted(Look(text, c.Format, c.Orientation));
    // Moved back by the margin, so that 0 is the area's own edge; a negative value means ink
    // outside it.
    const QRect ink = TextInk(image).translated(-Margin, -Margin);
    ASSERT_FALSE(ink.isEmpty());
    const bool alongX = c.Orientation == 0 || c.Orientation == 1800;
    const int low = alongX ? ink.left() : ink.top();
    const int high = alongX ? ink.right() : ink.bottom();
    const int length = alongX ? Area.width() : Area.height();
    ExpectAnchored(c.Along, low, high, length);
    // W is the line's advance plus 1, so the ink should span about W - 1 pixels whatever the
    // direction.
    EXPECT_NEAR(high - low, extent.W - 1, 4);

    // Across the line: the cell lies inside the area against the edge the text's top faces.
    const int crossLow = alongX ? ink.top() : ink.left();
    const int crossHigh = alongX ? ink.bottom() : ink.right();
    const int crossLength = alongX ? Area.height() : Area.width();
    // The top of the text faces up at 0 and left at 900, so the cell lies against the low edge; at
    // 1800 and 2700 it faces down and right, towards the high edge.
    if (c.Orientation == 0 || c.Orientation == 900) {
      EXPECT_GE(crossLow, 0);
      EXPECT_LE(crossHigh, tm.tmHeight);
    } else {
      EXPECT_GE(crossLow, crossLength - tm.tmHeight);
      EXPECT_LE(crossHigh, crossLength - 1);
    }

    // In the text's own frame from its reference point: the tall "W" first, the dots low at the end.
    const QPoint reference =
        c.Orientation == 0 ? QPoint(low, 0) : ScreenReference(c.Orientation, c.Format, Area, extent);
    // The orientation is in tenths of a degree, counter-clockwise. The image's y runs downwards,
    // hence the minus sign in the first vector: at 900 the line runs along (0, -1), upwards, and
    // its down direction is (1, 0), to the right.
    const double angle = c.Orientation / 10.0 * M_PI / 180.0;
    const QPointF along(std::cos(angle), -std::sin(angle));
    const QPointF down(std::sin(angle), std::cos(angle));
    bool tallStart = false, lowEnd = true;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (!IsInk(image.pixel(x, y))) continue;
        // Takes the middle of the pixel, in area coordinates, relative to the reference point. The
        // two products that follow turn it into u, the distance along the line, and v, the
        // distance below the line's top.
        const QPointF p = QPointF(x - Margin + 0.5, y - Margin + 0.5) - QPointF(reference);
        const double u = p.x() * along.x() + p.y() * along.y();
        const double v = p.x() * down.x() + p.y() * down.y();
        // At zero degrees the reference was taken from the ink itself and not from
        // ScreenReference, so these bounds would prove nothing about it.
        if (c.Orientation != 0) {
          EXPECT_GE(u, -2.0);
          EXPECT_LE(u, extent.W + 2.0);
          EXPECT_GE(v, -2.0);
          EXPECT_LE(v, tm.tmHeight + 2.0);
        }
        // Ink in the upper half of the ascent within the first 6 pixels can only be the "W". The
        // same height within the last 8 pixels must stay empty, as only dots belong there; text
        // turned the wrong way fails both.
        if (u < 6 && v < tm.tmAscent / 2.0) tallStart = true;
        if (u > extent.W - 8 && v < tm.tmAscent / 2.0) lowEnd = false;
      }
    EXPECT_TRUE(tallStart);
    EXPECT_TRUE(lowEnd);
  }
}

TEST(TextLayout, ScreenLinesFollowTheirJustification) {
  const QString text = "A much longer first line\r\nShort";
  const int cell = ScreenMetrics().tmHeight;
  struct TCase {
    uint16_t Format;
    TAnchor Along;
  };
  for (const TCase& c : {TCase{TextLeftAligned, TAnchor::Low}, TCase{TextCentred, TAnchor::Centre},
                         TCase{TextRightAligned, TAnchor::High}}) {
    SCOPED_TRACE(c.Format);
    const QImage image = Painted(Look(text, c.Format));
    for (int line = 0; line < 2; ++line) {
      // Each line is looked at in a band one cell high, so the short line is judged by itself and
      // not hidden under the bounds of the long one.
      const QRect ink = TextInk(image, Margin + line * cell, Margin + (line + 1) * cell).translated(-Margin, -Margin);
      ASSERT_FALSE(ink.isEmpty());
      ExpectAnchored(c.Along, ink.left(), ink.right(), Area.width());
    }
  }
}

TEST(TextLayout, RotatedTextShowsOnlyItsFirstLine) {
  const QRect both = TextInk(Painted(Look("W", TextLeftAligned, 900)));
  // The second line is longer than the first, so drawing it anywhere would stretch the bounds
  // beyond those of the single "W".
  const QRect first = TextInk(Painted(Look("W\r\nW long second line", TextLeftAligned, 900)));
  EXPECT_EQ(first, both);
}

TEST(TextLayout, PrintingFontHasTheSameHeightInTenthsOfAMillimetre) {
  // The sign says whether character or cell height is meant, so it has to survive: 55.6 is rounded
  // to 56 and then keeps its minus.
  EXPECT_EQ(PrintingFont(Arial(-21)).lfHeight, -56);  // 21 * 254 / 96 = 55.6
  EXPECT_EQ(PrintingFont(Arial(21)).lfHeight, 56);    // a cell height stays one
  // Zero asks for the font's default height and must not become a real size.
  EXPECT_EQ(PrintingFont(Arial(0)).lfHeight, 0);
  TLogFont wide = Arial();
  wide.lfWidth = 12;
  // The width is scaled like the height: 12 * 254 / 96 = 31.75, rounded to 32.
  EXPECT_EQ(PrintingFont(wide).lfWidth, 32);
  EXPECT_EQ(PrintingFont(wide).FaceName(), "Arial");
}

namespace {

constexpr TRect PrintArea{100, 200, 700, 500};  // left, top, right, bottom; y downwards
// One less than the 300 of PrintArea's own height, so a position worked out from the wrong one of
// the two is off by one and shows.
constexpr int AreaPixelHeight = 113;            // MulDiv(113, 254, 96) = 299 tenths

// Sets the mapping mode first, as PrintText expects to find it. TextLine is handed over as the
// function that supplies a line by its number, counted from one.
std::vector<TDCCall> Printed(TRecordingDC& dc, const TTextLook& look) {
  dc.SetMapMode(MM_LOMETRIC);
  PrintText(dc, look, PrintArea, AreaPixelHeight, TextLine);
  return dc.Calls();
}

// Uses the resolution, mapping mode and converted font that Printed works with; with the screen
// font, the widths would not match the positions PrintText computes.
TTextExtent PrinterExtent(const QString& text) {
  TRecordingDC dc(300);
  dc.SetMapMode(MM_LOMETRIC);
  dc.SelectFont(PrintingFont(Arial()));
  return MeasureText(dc, text);
}

}  // namespace

TEST(TextLayout, PrintsTheBackgroundThenOneLineWithTheLayoutFlags) {
  TRecordingDC dc(300);
  // Kept from before printing, to be compared with the font selected afterwards.
  const TLogFont before = dc.GetFont();
  Printed(dc, Look("Text & more", TextRightAligned));
  const std::vector<TDCCall> fills = dc.CallsOf("FillRect");
  ASSERT_EQ(fills.size(), 1u);
  // The same rectangle as PrintArea with its y values negated, because y runs upwards in
  // MM_LOMETRIC.
  EXPECT_EQ(fills[0].Args, (std::vector<int>{100, -200, 700, -500}));
  EXPECT_EQ(fills[0].Brush, CreateSolidBrush(Yellow));
  const std::vector<TDCCall> texts = dc.CallsOf("DrawText");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Args, (std::vector<int>{100, -200, 700, -500}));
  // DT_NOPREFIX makes "&" print as itself and DT_NOCLIP lets the text run past the area, as on
  // screen.
  EXPECT_EQ(texts[0].Format, TextRightAligned | DT_NOCLIP | DT_NOPREFIX);
  EXPECT_EQ(texts[0].Text, "Text & more");
  EXPECT_EQ(texts[0].Font.lfHeight, -56);
  EXPECT_EQ(texts[0].BkMode, TRANSPARENT);
  EXPECT_EQ(texts[0].TextColor, Black);
  // The device context is left as it was found.
  EXPECT_EQ(dc.GetFont(), before);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(TextLayout, EmptyTextPrintsOnlyTheBackground) {
  // Upright and rotated text are printed in different ways, so both must cope with empty text.
  for (const int16_t orientation : {0, 900}) {
    TRecordingDC dc(300);
    Printed(dc, Look(QString(), TextCentred, orientation));
    EXPECT_EQ(dc.CallsOf("FillRect").size(), 1u);
    EXPECT_TRUE(dc.CallsOf("TextOut").empty());
    // A DrawText call is allowed as long as it carries no text.
    for (const TDCCall& call : dc.CallsOf("DrawText")) EXPECT_TRUE(call.Text.isEmpty());
  }
}

TEST(TextLayout, SeveralPrintedLinesFollowTheAlignmentLineByLine) {
  const QString text = "first line\r\nthe second, longer line";
  // Where a line of that extent starts in the area from 100 to 700 (its advance is W - 1).
  const auto left = [](uint16_t format, const TTextExtent& e) {
    // Half of the room left over goes before the line: an advance of 200 starts at 100 + (600 -
    // 200) / 2 = 300.
    if (format == TextCentred) return 100 + (600 - (e.W - 1)) / 2;
    if (format == TextRightAligned) return 700 - (e.W - 1);
    return 100;
  };
  for (const uint16_t format : {TextLeftAligned, TextCentred, TextRightAligned}) {
    SCOPED_TRACE(format);
    TRecordingDC dc(300);
    Printed(dc, Look(text, format));
    const std::vector<TDCCall> lines = dc.CallsOf("TextOut");
    ASSERT_EQ(lines.size(), 2u);
    const TTextExtent first = PrinterExtent("first line");
    const TTextExtent second = PrinterExtent("the second, longer line");
    EXPECT_EQ(lines[0].Text, "first line");
    EXPECT_EQ(lines[0].Args, (std::vector<int>{left(format, first), -200}));
    EXPECT_EQ(lines[1].Text, "the second, longer line");
    // Every line lies one cell height, H - 1, below the one before; going down the page means
    // subtracting, as y runs upwards.
    EXPECT_EQ(lines[1].Args, (std::vector<int>{left(format, second), -200 - (first.H - 1)}));
    const std::vector<TDCCall> clips = dc.CallsOf("IntersectClipRect");
    // The lines are placed one by one and share a single clip to the area, unlike a single line,
    // which is drawn unclipped.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].Args, (std::vector<int>{100, -200, 700, -500}));
  }
}

TEST(TextLayout, BlankPrintedLineKeepsItsPlace) {
  TRecordingDC dc(300);
  Printed(dc, Look("one\r\n\r\nthree", TextLeftAligned));
  const std::vector<TDCCall> lines = dc.CallsOf("TextOut");
  // The blank line makes no call, so the list holds two calls for three lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Text, "three");
  // Two cell heights down, not one: the blank line still takes up its row.
  EXPECT_EQ(lines[1].Args[1], -200 - 2 * (PrinterExtent("one").H - 1));
}

TEST(TextLayout, PrintedLinesAreAlignedOnPaperAsTheyAreOnScreen) {
  // At 254 dpi one device pixel is 0.1 mm, and MM_LOMETRIC's (x, -y) is the pixel (x, y).
  const QString text = "A much longer first line\r\nShort";
  for (const uint16_t format : {TextLeftAligned, TextCentred, TextRightAligned}) {
    SCOPED_TRACE(format);
    QImage paper = Page(800, 400, 254);
    {
      TDC dc(&paper);
      dc.SetMapMode(MM_LOMETRIC);
      PrintText(dc, Look(text, format), TRect{20, 20, 620, 220}, 76, TextLine);
    }
    TDC measure(&paper);
    measure.SetMapMode(MM_LOMETRIC);
    measure.SelectFont(PrintingFont(Arial()));
    // The cell height in tenths of a millimetre is also the height in pixels on this page, so it
    // can divide the image into bands.
    const int cell = measure.GetTextMetrics().tmHeight;
    for (int line = 0; line < 2; ++line) {
      const QRect ink = TextInk(paper, 20 + line * cell, 20 + (line + 1) * cell);
      ASSERT_FALSE(ink.isEmpty());
      if (format == TextCentred) {
        // The area covers the columns 20 to 619, so centred ink has ends that add up to about 639.
        EXPECT_NEAR(ink.left() + ink.right(), 20 + 619, 8);
      } else if (format == TextLeftAligned) {
        EXPECT_NEAR(ink.left(), 20, 4);
      } else {
        EXPECT_NEAR(ink.right(), 619, 4);
      }
    }
  }
}

TEST(TextLayout, RotatedTextPrintsFromThePageReferencePoints) {
  const QString line = "Rotated";
  const int w = PrinterExtent(line).W;
  const int Hp = 299;
  struct TCase {
    int16_t Orientation;
    uint16_t Format;
    QPoint Page;  // y downwards
  };
  // The point is where the line starts. At 900 it starts at the bottom, 200 + 299, or w below the
  // top if right aligned. At 1800 it runs leftwards from the right edge, or from 100 + w so as to
  // end at the left one. At 2700 it runs down the right edge, from the top or from w above the
  // bottom. The centred forms are left unreduced, because whole-number division would otherwise
  // round differently for an odd w.
  const TCase cases[] = {
      {900, TextLeftAligned, {100, 200 + Hp}},
      {900, TextRightAligned, {100, 200 + w}},
      {900, TextCentred, {100, 200 + Hp - (Hp - w) / 2}},
      {1800, TextLeftAligned, {700, 500}},
      {1800, TextRightAligned, {100 + w, 500}},
      {1800, TextCentred, {700 + w - (600 + w) / 2, 500}},
      {2700, TextLeftAligned, {700, 200}},
      {2700, TextRightAligned, {700, 500 - w}},
      {2700, TextCentred, {700, 200 + (300 - w) / 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString("orientation %1, format %2").arg(c.Orientation).arg(c.Format).toStdString());
    TRecordingDC dc(300);
    // The second line is added to show that rotated printing, too, stops after the first.
    Printed(dc, Look(line + "\r\nsecond line", c.Format, c.Orientation));
    const std::vector<TDCCall> texts = dc.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(dc.CallsOf("DrawText").empty());
    EXPECT_EQ(texts[0].Text, line);
    EXPECT_EQ(texts[0].Args, (std::vector<int>{c.Page.x(), -c.Page.y()}));
    EXPECT_EQ(texts[0].Format, TA_LEFT | TA_TOP);
    // The escapement has the opposite sign of the orientation, as y runs upwards in this mapping
    // mode.
    EXPECT_EQ(texts[0].Font.lfEscapement, -c.Orientation);
    EXPECT_EQ(texts[0].Font.lfHeight, -56);
  }
}

TEST(TextLayout, RotatedPrintTurnsTheSameWayAsTheScreen) {
  // 90 degrees reads upwards on paper too: the line's start is at the bottom of the area.
  QImage paper = Page(400, 400, 254);
  {
    TDC dc(&paper);
    dc.SetMapMode(MM_LOMETRIC);
    // The height of 113 pixels is 299 tenths again, so the line starts at 50 + 299 = 349 from the
    // top of the page.
    PrintText(dc, Look("W....", TextLeftAligned, 900), TRect{50, 50, 150, 350}, 113, TextLine);
  }
  const QRect ink = TextInk(paper);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.bottom(), 50 + 299, 4);
  EXPECT_GE(ink.left(), 50);
  // The tall "W" is at the bottom: its rows are wider than the dots' rows near the top.
  const QRect bottomRows = TextInk(paper, ink.bottom() - 10, ink.bottom() + 1);
  // Ten rows from each end of the ink are compared. Across the page the "W" spans the height of a
  // capital and a dot only its own, so the bottom rows are far wider; text that read downwards
  // would have the wide end at the top.
  const QRect topRows = TextInk(paper, ink.top(), ink.top() + 10);
  EXPECT_GT(bottomRows.width(), 2 * topRows.width());
}
