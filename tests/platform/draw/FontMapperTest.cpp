// Fonts of label files found on this system and turned into Qt fonts.
#include "platform/draw/DC.h"
#include "platform/draw/FontMapper.h"

#include <QFontInfo>
#include <gtest/gtest.h>

// Checks the conversion between label font records and Qt fonts in both directions. The tests
// mostly fill a TLogFont, pass it through ToQFont with scales and a default height, and compare
// the QFont's properties or the family QFontInfo resolves. Width is instead measured on text drawn
// through a TDC, and out-of-range values are also checked on the record DrawableFont returns.
TEST(FontMapper, FaceNamesFindTheirMetricCompatibleFaces) {
  const struct {
    const char* face;
    const char* found;
  } cases[] = {{"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"},   {"Helv", "Liberation Sans"},
               {"MS Sans Serif", "Liberation Sans"}, {"Tms Rmn", "Liberation Serif"}};
  for (const auto& c : cases) {
    TLogFont font;
    font.lfHeight = -21;
    font.SetFaceName(c.face);
    EXPECT_EQ(QFontInfo(ToQFont(font, 1, 1, 13)).family(), c.found) << c.face;
  }
}

TEST(FontMapper, RecordFieldsBecomeFontProperties) {
  TLogFont font;
  font.lfHeight = -30;
  font.lfWeight = FW_BOLD;
  font.lfItalic = 1;
  font.lfUnderline = 1;
  font.lfStrikeOut = 1;
  font.SetFaceName("Arial");
  // The vertical scale applies to the height: 30 * 2.5 = 75 pixels.
  const QFont q = ToQFont(font, 1, 2.5, 13);
  EXPECT_EQ(q.pixelSize(), 75);
  EXPECT_EQ(q.weight(), QFont::Bold);
  EXPECT_TRUE(q.italic());
  EXPECT_TRUE(q.underline());
  EXPECT_TRUE(q.strikeOut());
  // With height 0 the last argument of ToQFont, 13, becomes the pixel size.
  font.lfHeight = 0;
  EXPECT_EQ(ToQFont(font, 1, 1, 13).pixelSize(), 13);
  font.lfWeight = 0;
  EXPECT_EQ(ToQFont(font, 1, 1, 13).weight(), QFont::Normal);
}

TEST(FontMapper, WidthStretchesTheFont) {
  QImage image(10, 10, QImage::Format_RGB32);
  TDC dc(&image);
  TLogFont font;
  font.lfHeight = -20;
  font.SetFaceName("Arial");
  dc.SelectFont(font);
  // Measured while lfWidth is still 0, so this is the face's own width; the average character
  // width must be read before the second selection too.
  const int natural = dc.GetTextExtent("Stretch").width();
  font.lfWidth = int16_t(2 * dc.GetTextMetrics().tmAveCharWidth);
  dc.SelectFont(font);
  EXPECT_NEAR(dc.GetTextExtent("Stretch").width(), 2 * natural, natural / 10);
}

TEST(FontMapper, QtFontBackToARecordInPixels) {
  QFont q("Liberation Serif");
  q.setPointSize(12);
  q.setItalic(true);
  // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels, stored negative.
  const TLogFont font = ToLogFont(q, 96);
  EXPECT_EQ(font.lfHeight, -16);
  EXPECT_EQ(font.lfItalic, 1);
  EXPECT_EQ(font.FaceName(), "Liberation Serif");
  EXPECT_EQ(StockFont(SYSTEM_FONT).lfWeight, FW_BOLD);
  EXPECT_LT(StockFont(ANSI_VAR_FONT).lfHeight, 0);
}

// What a file may hold in a font record is drawn as the nearest font that can exist; the record
// itself is left alone, and a sane record is drawn exactly as it is.
TEST(FontMapper, ValuesNoRealFontHasAreDrawnWithinRange) {
  TLogFont sane;
  sane.lfHeight = -21;
  sane.lfWidth = 9;
  sane.lfEscapement = 900;
  sane.lfWeight = FW_BOLD;
  sane.SetFaceName("Arial");
  EXPECT_EQ(DrawableFont(sane), sane);

  TLogFont wild = sane;
  wild.lfHeight = -32768;
  wild.lfWidth = 25000;
  wild.lfEscapement = 32767;
  wild.lfWeight = -5;
  wild.SetFaceName(QString("Ar\x01ial\x1f"));
  const TLogFont drawn = DrawableFont(wild);
  EXPECT_EQ(drawn.lfHeight, -MaxFontHeight);
  EXPECT_EQ(drawn.lfWidth, MaxFontHeight);
  // 32767 - 9 * 3600 = 367, in tenths of a degree.
  EXPECT_EQ(drawn.lfEscapement, 32767 % 3600) << "the same direction within one turn";
  EXPECT_EQ(drawn.lfWeight, FW_NORMAL);
  EXPECT_EQ(drawn.FaceName(), "Arial");
  EXPECT_EQ(wild.lfWidth, 25000) << "the record keeps its value";
  wild.lfWeight = 32000;
  EXPECT_EQ(DrawableFont(wild).lfWeight, 1000);
}

TEST(FontMapper, AWidthFarBeyondTheHeightStretchesNoFurtherThanTheLimit) {
  // The first four widths are far too large for their heights, with either sign; the last, 1
  // against 2000, tries the lower limit.
  const struct { int16_t height, width; } cases[] = {{64, 25000}, {64, 20000}, {-1, 32767}, {-21, -32768}, {2000, 1}};
  for (const auto& c : cases) {
    TLogFont font;
    font.lfHeight = c.height;
    font.lfWidth = c.width;
    font.SetFaceName("Arial");
    for (const double scale : {1.0, 254 / 96.0, 600 / 96.0}) {
      const QFont q = ToQFont(font, scale, scale, 13);
      EXPECT_GE(q.stretch(), MinFontStretch) << c.height << " " << c.width << " at " << scale;
      EXPECT_LE(q.stretch(), MaxFontStretch) << c.height << " " << c.width << " at " << scale;
      // The extra pixel leaves room for rounding the scaled height.
      EXPECT_LE(q.pixelSize(), MaxFontHeight * scale + 1);
    }
  }
}
