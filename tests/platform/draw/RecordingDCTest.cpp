// The recording device context lists drawing calls in logical coordinates and measures like its device.
#include "platform/draw/RecordingDC.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A negative height asks for the size of the characters themselves, without the internal leading;
// a positive one would mean the whole cell.
TLogFont Arial(int height) {
  TLogFont font;
  font.lfHeight = int16_t(height);
  font.SetFaceName("Arial");
  return font;
}

}  // namespace

TEST(RecordingDC, ListsCallsInLogicalCoordinatesWithTheSelectedObjects) {
  TRecordingDC dc(300);
  dc.SetMapMode(MM_LOMETRIC);
  const int saved = dc.SaveDC();
  dc.SelectPen(CreatePen(PS_SOLID, 10, RGB(1, 2, 3)));
  dc.SelectBrush(StockBrush(WHITE_BRUSH));
  dc.Rectangle(668, -426, 1303, -765);
  dc.SelectFont(Arial(-56));
  dc.SetTextColor(RGB(0, 0, 255));
  dc.SetBkMode(TRANSPARENT);
  TRect rect{100, -200, 600, -300};
  dc.DrawText("Label", rect, DT_NOCLIP | DT_NOPREFIX);
  dc.TextOut(10, -20, "Hi");
  dc.MoveTo(5, -5);
  dc.LineTo(50, -5);
  dc.RestoreDC(saved);
  // FillRect is given its brush directly, so the call lists the grey brush although another one
  // may be selected.
  dc.FillRect(TRect{0, 0, 10, -10}, StockBrush(GRAY_BRUSH));

  const auto& calls = dc.Calls();
  // Selecting objects, setting colours or modes and MoveTo are not listed. They show up only as
  // the state recorded with the calls that draw.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].Op, "SaveDC");
  EXPECT_EQ(calls[1].Op, "Rectangle");
  EXPECT_EQ(calls[1].Args, (std::vector<int>{668, -426, 1303, -765}));
  EXPECT_EQ(calls[1].Pen, CreatePen(PS_SOLID, 10, RGB(1, 2, 3)));
  EXPECT_EQ(calls[1].MapMode, MM_LOMETRIC);
  EXPECT_EQ(calls[2].Op, "DrawText");
  EXPECT_EQ(calls[2].Text, "Label");
  EXPECT_EQ(calls[2].Args, (std::vector<int>{100, -200, 600, -300}));
  EXPECT_EQ(calls[2].Format, DT_NOCLIP | DT_NOPREFIX);
  EXPECT_EQ(calls[2].Font, Arial(-56));
  EXPECT_EQ(calls[2].TextColor, RGB(0, 0, 255));
  EXPECT_EQ(calls[2].BkMode, TRANSPARENT);
  EXPECT_EQ(calls[3].Op, "TextOut");
  EXPECT_EQ(calls[3].Args, (std::vector<int>{10, -20}));
  EXPECT_EQ(calls[4].Op, "LineTo");
  // LineTo lists its start as well, the point that the unlisted MoveTo left behind.
  EXPECT_EQ(calls[4].Args, (std::vector<int>{5, -5, 50, -5}));
  EXPECT_EQ(calls[5].Op, "RestoreDC");
  EXPECT_EQ(calls[6].Op, "FillRect");
  EXPECT_EQ(calls[6].Brush, StockBrush(GRAY_BRUSH));
  EXPECT_EQ(calls[6].Pen, StockPen(BLACK_PEN)) << "restored";
  EXPECT_EQ(dc.CallsOf("TextOut").size(), 1u);
}

TEST(RecordingDC, MeasuresAsItsDeviceAndDoesNotListMeasuring) {
  TRecordingDC dc(300);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
  // An A4 sheet of 210 x 297 mm at 300 dpi: 210 / 25.4 * 300 is 2480 and 297 / 25.4 * 300 is 3508.
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 2480);
  EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 3508);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  dc.SetMapMode(MM_LOMETRIC);
  // 25.4 mm are 300 pixels, and the sign of y turns because logical y grows upwards in
  // MM_LOMETRIC.
  EXPECT_EQ(dc.LPtoDP(QPoint(254, -254)), QPoint(300, 300));
  dc.SelectFont(Arial(-56));  // 5.6 mm: 66 pixels at 300 dpi
  const TTextMetric tm = dc.GetTextMetrics();
  // Height less internal leading is what a negative lfHeight asks for; one unit of difference is
  // allowed for rounding to whole pixels.
  EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 56, 1);
  TRect rect{0, 0, 2000, 0};
  // DT_CALCRECT draws nothing: it sets the rectangle to the size of the text and returns the
  // height, so no call may be listed below.
  EXPECT_EQ(dc.DrawText("Label", rect, DT_CALCRECT), tm.tmHeight);
  EXPECT_EQ(rect.Right, dc.GetTextExtent("Label").width());
  EXPECT_GT(rect.Right, 100);
  EXPECT_TRUE(dc.Calls().empty());
}

TEST(RecordingDC, OverAnImageItAlsoPaints) {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TRecordingDC dc(&image);
    dc.Rectangle(10, 10, 20, 20);
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 50);
  }
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
  // The right and bottom edges do not belong to a rectangle: 10 to 20 covers pixels 10 to 19, so
  // (20, 20) stays white.
  EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
}
