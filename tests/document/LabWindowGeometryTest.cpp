// The label window's client area: canvas, rulers and units button placed against each other,
// the scroll ranges of a label larger than the window, the drop shadow, Show Rulers, and a
// click beside the label.
#include "document/LabClientArea.h"
#include "document/LabRulerWindow.h"
#include "document/LabVertRuler.h"
#include "document/LabelFixture.h"
#include "document/PasteView.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/draw/DC.h"

#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// Checks where the label window puts its parts, with exact pixel numbers for a client area of
// known size. The layout is worked out in WMSize, which the tests call themselves after a resize,
// directly or through SizeClient, because Qt holds back the resize event of a hidden widget until
// it is shown. The shadow is painted into an image and read there pixel by pixel, without a
// screen. Tests that click or scroll show the window first.
class LabWindowGeometry : public TLabelFixture {
protected:
  QRect CanvasRect() { return QRect(Canvas().Attr.X, Canvas().Attr.Y, Canvas().Attr.W, Canvas().Attr.H); }
  // The window sized so that its client area, less the scroll bars the label needs, is client.
  void SizeClient(QSize client, bool horzBar, bool vertBar) {
    // The width of a scroll bar depends on the style, so it is asked for rather than fixed, and
    // the client size comes out the same on each platform. A vertical bar takes from the width, a
    // horizontal one from the height.
    const int bar = Window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Window.get());
    Window->resize(client + QSize(vertBar ? bar : 0, horzBar ? bar : 0));
    Window->WMSize();
  }
  QImage Shadow() {
    QImage image(Window->Client()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    TDC dc(&image);
    Window->Paint(dc);
    return image;
  }
  void ShowWindow() {
    Window->show();
    // In a helper an assertion ends only the helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }
};

const QColor DarkGrey(64, 64, 64);

}  // namespace

TEST_F(LabWindowGeometry, RulersAndButtonHugTheCanvas) {
  Window->WMSize();
  EXPECT_EQ(QSize(400, 300), Window->ClientSize());
  // Ruler, canvas and shadow are centred as a group, the ruler counting 19 pixels without its
  // overlap and the shadow 5. Across, 19 + 240 + 5 = 264, (400 - 264) div 2 = 68 for the button
  // and 68 + 19 = 87 for the canvas. Down, (300 - 168) div 2 = 66 and 66 + 19 = 85.
  EXPECT_EQ(QRect(87, 85, 240, 144), CanvasRect());
  EXPECT_EQ(QRect(87, 85, 240, 144), Window->View()->geometry());
  // Each ruler overlaps the canvas by one pixel; the button fills the corner between them.
  EXPECT_EQ(QRect(87, 66, 240, 20), Window->HorzRuler->geometry());
  EXPECT_EQ(QRect(68, 85, 20, 144), Window->VertRuler->geometry());
  EXPECT_EQ(QRect(68, 66, 19, 19), Window->UnitsButton->geometry());
  EXPECT_TRUE(Window->UnitsButton->text().isEmpty());
  EXPECT_EQ(QSize(238, 18), Window->HorzRuler->ClientSize());
  EXPECT_EQ(QSize(18, 142), Window->VertRuler->ClientSize());
  EXPECT_EQ(QPoint(0, 0), Window->ScrollRange());
}

TEST_F(LabWindowGeometry, ScrollRangesOfALabelLargerThanTheWindow) {
  SizeClient(QSize(200, 100), true, true);
  ASSERT_EQ(QSize(200, 100), Window->ClientSize());
  // 240 - 200 + 25 + 5 and 144 - 100 + 25 + 5
  EXPECT_EQ(QPoint(70, 74), Window->ScrollRange());
  // Too large to be centred, the canvas starts 25 pixels in from the corner.
  EXPECT_EQ(QRect(25, 25, 240, 144), CanvasRect());

  SizeClient(QSize(600, 400), false, false);
  EXPECT_EQ(QSize(600, 400), Window->ClientSize());
  EXPECT_EQ(QPoint(0, 0), Window->ScrollRange());

  // Wide enough but too low: only the vertical bar, which takes its room from the width.
  SizeClient(QSize(300, 150), false, true);
  EXPECT_EQ(QSize(300, 150), Window->ClientSize());
  EXPECT_EQ(QPoint(0, 144 - 150 + 30), Window->ScrollRange());
}

TEST_F(LabWindowGeometry, ScrollingMovesTheLabelAndResizingReturnsToTheCorner) {
  ShowWindow();
  SizeClient(QSize(200, 100), true, true);
  // The end of both ranges, as worked out in the test above.
  Window->ScrollTo(QPoint(70, 74));
  EXPECT_EQ(QPoint(70, 74), Window->ScrollPosition());
  // The label's far corner and its shadow come into view.
  EXPECT_EQ(QPoint(25 - 70, 25 - 74), Window->View()->mapTo(Window.get(), QPoint(0, 0)));
  SizeClient(QSize(210, 100), true, true);
  EXPECT_EQ(QPoint(0, 0), Window->ScrollPosition());
  EXPECT_EQ(QPoint(25, 25), Window->View()->mapTo(Window.get(), QPoint(0, 0)));
}

TEST_F(LabWindowGeometry, TheShadowStartsBesideTheRulers) {
  Window->WMSize();
  const QRect r = CanvasRect();
  const int right = r.x() + r.width();
  const int bottom = r.y() + r.height();
  QImage image = Shadow();
  // The shadow begins a few pixels below the top of the ruler at 66: row 72 is dark, row 69 still
  // white. Without rulers it is measured from the canvas itself, so 3 pixels down is white and 7
  // dark.
  EXPECT_EQ(DarkGrey, image.pixelColor(right + 2, r.y() - 13));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(right + 2, r.y() - 16));
  EXPECT_EQ(DarkGrey, image.pixelColor(r.x() - 13, bottom + 2));
  EXPECT_EQ(DarkGrey, image.pixelColor(right + 2, bottom + 2));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(right + 6, r.y() + 50));

  Window->Command(cmShowRulers);
  const QRect off = CanvasRect();
  image = Shadow();
  const int offRight = off.x() + off.width();
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(offRight + 2, off.y() + 3));
  EXPECT_EQ(DarkGrey, image.pixelColor(offRight + 2, off.y() + 7));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(off.x() + 3, off.y() + off.height() + 2));
  EXPECT_EQ(DarkGrey, image.pixelColor(off.x() + 7, off.y() + off.height() + 2));
}

TEST_F(LabWindowGeometry, ShowRulersHidesRulersAndButtonAndMovesTheCanvas) {
  Window->Command(cmShowRulers);
  EXPECT_FALSE(Window->ShowRulers);
  EXPECT_TRUE(Window->HorzRuler->isHidden());
  EXPECT_TRUE(Window->VertRuler->isHidden());
  EXPECT_TRUE(Window->UnitsButton->isHidden());
  // (400 - 240 - 5) div 2, (300 - 144 - 5) div 2
  EXPECT_EQ(QRect(77, 75, 240, 144), CanvasRect());
  Window->Command(cmShowRulers);
  EXPECT_FALSE(Window->HorzRuler->isHidden() || Window->VertRuler->isHidden() || Window->UnitsButton->isHidden());
  // The same place as before, so nothing adds up when the rulers are switched repeatedly.
  EXPECT_EQ(QRect(87, 85, 240, 144), CanvasRect());
  EXPECT_EQ(QRect(87, 66, 240, 20), Window->HorzRuler->geometry());
}

TEST_F(LabWindowGeometry, APressBesideTheLabelDeselectsButNotOnARuler) {
  ShowWindow();
  Add<TRectangleObject>();
  QTest::mouseClick(Window->HorzRuler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
  EXPECT_NE(nullptr, Canvas().Selected);
  // Left of and above the rulers and button, which begin at 68 and 66, so the press lands on the
  // bare client area.
  QTest::mouseClick(Window->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_EQ(nullptr, Canvas().Selected);
}

TEST_F(LabWindowGeometry, TheUnitsButtonSwitchesOnlyTheRulers) {
  ShowWindow();
  Window->MetricRulers = false;
  const TGridSettings grid = Window->Grid;
  QTest::mouseClick(Window->UnitsButton, Qt::LeftButton);
  EXPECT_TRUE(Window->MetricRulers);
  // Compares the whole structure, since the grid has a unit of its own that the button must leave
  // alone.
  EXPECT_EQ(0, std::memcmp(&grid, &Window->Grid, sizeof grid));
  EXPECT_FALSE(Window->Modified);
  QTest::mouseClick(Window->UnitsButton, Qt::LeftButton);
  EXPECT_FALSE(Window->MetricRulers);
}
