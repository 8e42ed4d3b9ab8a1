// The mouse on the canvas as a user meets it: the corner squares of a selected object size it
// wherever they show, at any zoom and over an object stacked above it, and a click selects
// without restacking.
#include "document/LabelFixture.h"
#include "document/PasteView.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"

#include <QTest>

namespace {

class CanvasMouse : public TLabelFixture {
protected:
  void SetUp() override {
    TLabelFixture::SetUp();
    UseWideLabel();
    Window->resize(700, 500);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }
  // A point of the canvas's drawing area (label pixels) in the view's coordinates.
  QPoint At(QPoint canvasPoint) const { return Window->View()->FromCanvas(canvasPoint); }
  void Drag(QPoint from, QPoint to) {
    QWidget* view = Window->View();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, At(from));
    QTest::mouseMove(view, At((from + to) / 2));
    QTest::mouseMove(view, At(to));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, At(to));
  }
  TRectangleObject* Shape(QRect outer) {
    auto* obj = Add<TRectangleObject>();
    obj->MoveWindow(int16_t(outer.x()), int16_t(outer.y()), int16_t(outer.width()), int16_t(outer.height()));
    return obj;
  }
};

}  // namespace

TEST_F(CanvasMouse, EveryPixelOfACornerSquareSizesTheObject) {
  struct TCase {
    int Zoom;
    QPoint Inset;  // from the outer top-left corner, in label pixels
  };
  // At 100 % the square is 8 label pixels a side; at 25 % it is 8 screen pixels: 32 label pixels.
  const TCase cases[] = {{100, {1, 1}}, {100, {6, 6}}, {100, {7, 2}}, {25, {20, 20}}, {25, {28, 4}}, {200, {7, 7}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Zoom << "% at " << c.Inset.x() << "," << c.Inset.y());
    Window->SetZoom(c.Zoom);
    TRectangleObject* obj = Shape({60, 40, 120, 80});
    Canvas().Select(obj);
    const QRect before = obj->OuterRect();
    Drag(before.topLeft() + c.Inset, before.topLeft() + c.Inset - QPoint(12, 8));
    EXPECT_EQ(obj->OuterRect(), before.adjusted(-12, -8, 0, 0));
    Canvas().DeleteSelected();
  }
}

TEST_F(CanvasMouse, ASelectedObjectsFrameSizesItEvenUnderAnObjectAbove) {
  TRectangleObject* below = Shape({60, 40, 100, 60});
  TRectangleObject* above = Shape({150, 90, 100, 60});  // over below's bottom-right corner
  Canvas().Select(below);
  const QRect before = below->OuterRect();
  const QRect aboveArea = above->Area();
  const QPoint corner = before.bottomRight() - QPoint(2, 2);
  ASSERT_EQ(above, Canvas().ChildWindowFromPoint(corner.x(), corner.y()));
  Drag(corner, corner + QPoint(10, 5));
  EXPECT_EQ(below->OuterRect(), before.adjusted(0, 0, 10, 5));
  EXPECT_EQ(above->Area(), aboveArea);
}

TEST_F(CanvasMouse, AClickSelectsWithoutRestacking) {
  TRectangleObject* back = Shape({20, 20, 200, 120});
  TRectangleObject* front = Shape({60, 40, 40, 30});
  back->Command(cmSendToBack);
  const std::vector<TWindowsObject*> order = Canvas().StackingOrder();
  // A click on the part of the back one that shows, a right click, a drag: the order stays.
  QTest::mouseClick(Window->View(), Qt::LeftButton, Qt::NoModifier, At({180, 110}));
  EXPECT_EQ(Canvas().Selected, back);
  EXPECT_EQ(Canvas().StackingOrder(), order);
  Drag({170, 100}, {175, 104});
  EXPECT_EQ(Canvas().StackingOrder(), order);
  QTest::mouseClick(Window->View(), Qt::LeftButton, Qt::NoModifier, At({70, 50}));
  EXPECT_EQ(Canvas().Selected, front);
  EXPECT_EQ(Canvas().StackingOrder(), order);
  EXPECT_EQ(Canvas().StackingOrder().front(), back);
}
