// The canvas on screen: the grid dots, the objects painted in stacking order, and the mouse
// driving selection, moving and sizing through real events.
#include "document/LabelFixture.h"
#include "document/PasteView.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/draw/DC.h"
#include "platform/windows/NextTick.h"

#include <QImage>
#include <QTest>
#include <cstring>

namespace {

// Paints the canvas into an image to compare pixels, and sends mouse events to its view to compare
// the rectangles and selection that result. The drawing area starts one pixel inside the canvas's
// border, so its coordinates are shifted by one both for reading pixels and for aiming the mouse.
// Painting works on a hidden window, but the mouse tests show it first. The grid tests expect the
// same positions as the test of TTickRun, which runs without a window.
class PasteView : public TLabelFixture {
protected:
  // The canvas painted as its view paints it.
  QImage Painted() {
    QImage image(Canvas().Attr.W, Canvas().Attr.H, QImage::Format_RGB32);
    // Red is neither the border's nor the label's colour, so a spot left unpainted can't pass for
    // either.
    image.fill(Qt::red);
    {
      // The inner block ends the device context before the image is returned.
      TDC dc(&image);
      Window->View()->PaintCanvas(dc);
    }
    return image;
  }
  // The spacing is text, as the grid settings hold it, and goes to both directions. Exactly one of
  // the two unit flags is set.
  void ShowGrid(const char* spacing, bool inches) {
    std::strcpy(Window->Grid.HorzText, spacing);
    std::strcpy(Window->Grid.VertText, spacing);
    Window->Grid.Inches = inches ? 1 : 0;
    Window->Grid.Millimetres = inches ? 0 : 1;
    Window->ShowGrid = true;
  }
  // Black pixels of a row or a column of the drawing area (client coordinates), up to limit.
  static std::vector<int> DotsInRow(const QImage& image, int y, int limit) {
    std::vector<int> dots;
    // limit is exclusive, and the shift by one has to stay inside the image: on a canvas 240 wide
    // the largest limit is 238, which reads up to column 238 and leaves the right border out.
    for (int x = 0; x < limit; ++x)
      if (image.pixelColor(x + 1, y + 1) == Qt::black) dots.push_back(x);
    return dots;
  }
  static std::vector<int> DotsInColumn(const QImage& image, int x, int limit) {
    std::vector<int> dots;
    // As for a row: from the drawing area's first line up to but not including limit.
    for (int y = 0; y < limit; ++y)
      if (image.pixelColor(x + 1, y + 1) == Qt::black) dots.push_back(y);
    return dots;
  }
  void ShowWindow() {
    Window->show();
    // Events are sent only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }
  // A point of the canvas's drawing area in the view's coordinates.
  static QPoint At(QPoint canvasPoint) { return canvasPoint + QPoint(1, 1); }
  // Presses, moves by way of the halfway point and releases, all in drawing area coordinates. The
  // stop in between shows that a drag in several moves ends where one with the same total would.
  void Drag(QPoint from, QPoint to) {
    QWidget* view = Window->View();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, At(from));
    QTest::mouseMove(view, At((from + to) / 2));
    QTest::mouseMove(view, At(to));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, At(to));
  }
};

}  // namespace

TEST(NextTick, StepsPixelsAndMarks) {
  // A sixteenth of an inch at 96 pixels per inch is exactly 6 pixels, so nothing is rounded in
  // this run.
  TTickRun inches(false, 0.0625, 96);
  std::vector<int> pixels, marks;
  for (int i = 0; i < 16; ++i) {
    const TTick t = inches.Next();
    pixels.push_back(t.Pixel);
    marks.push_back(t.MarkLength);
  }
  EXPECT_EQ((std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 96}), pixels);
  // The longer marks are at the quarters (steps 4 and 12), the half (step 8) and the full inch
  // (step 16).
  EXPECT_EQ((std::vector<int>{6, 6, 6, 8, 6, 6, 6, 10, 6, 6, 6, 8, 6, 6, 6, 14}), marks);

  TTickRun millimetres(true, 2, 96);
  pixels.clear(), marks.clear();
  for (int i = 0; i < 5; ++i) {
    const TTick t = millimetres.Next();
    pixels.push_back(t.Pixel);
    marks.push_back(t.MarkLength);
  }
  // 2 mm are 7.56 pixels. Each position is rounded from the exact distance, 7.56, 15.12, 22.68,
  // 30.24 and 37.80; adding up rounded steps of 8 would drift to 40.
  EXPECT_EQ((std::vector<int>{8, 15, 23, 30, 38}), pixels);
  // The fifth step is at 10 mm and gets the longer mark.
  EXPECT_EQ((std::vector<int>{6, 6, 6, 6, 10}), marks);

  // Halves go to the even neighbour: 0.5 mm at 127 pixels per inch is 2.5 pixels.
  TTickRun halves(true, 0.5, 127);
  EXPECT_EQ(2, halves.Next().Pixel);
  // Two steps are exactly 5 pixels. Going on from the rounded 2 would give 4.
  EXPECT_EQ(5, halves.Next().Pixel);
}

TEST_F(PasteView, GridInInches) {
  ShowGrid("0.0625", true);
  const QImage image = Painted();
  const std::vector<int> row = DotsInRow(image, 0, 40);
  // No dot at 0 across: the columns of dots start one step in.
  EXPECT_EQ((std::vector<int>{6, 12, 18, 24, 30, 36}), row);
  // Down the column there is a dot at 0, as the rows of dots start at the top edge.
  EXPECT_EQ((std::vector<int>{0, 6, 12, 18, 24, 30, 36}), DotsInColumn(image, 6, 40));
  EXPECT_TRUE(DotsInRow(image, 3, 238).empty());
  // The border stays black, the label white between the dots.
  EXPECT_EQ(QColor(Qt::black), image.pixelColor(0, 0));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(5, 5));
}

TEST_F(PasteView, GridInMillimetres) {
  ShowGrid("2", false);
  const QImage image = Painted();
  EXPECT_EQ((std::vector<int>{8, 15, 23, 30, 38}), DotsInRow(image, 0, 40));
  EXPECT_EQ((std::vector<int>{0, 8, 15, 23, 30, 38}), DotsInColumn(image, 8, 40));
}

TEST_F(PasteView, NoGridUnlessShown) {
  const QImage image = Painted();
  EXPECT_TRUE(DotsInRow(image, 0, 238).empty());
}

TEST_F(PasteView, ObjectsPaintBottomToTopInTheirAreas) {
  auto* lower = Add<TRectangleObject>();
  // MoveWindow takes the outer rectangle, 10 to 69 both ways. The area painted starts 4 pixels
  // further in, at 14, because the sizing frame's width is kept free even when the frame is
  // hidden.
  lower->MoveWindow(10, 10, 60, 60);
  lower->BackColor = RGB(0, 0, 255);
  auto* upper = Add<TRectangleObject>();
  upper->MoveWindow(40, 40, 60, 60);
  upper->BackColor = RGB(0, 255, 0);
  // Add leaves the last object selected, and its frame would be painted too.
  Canvas().DeselectAll();
  QImage image = Painted();
  EXPECT_EQ(QColor(0, 0, 255), image.pixelColor(1 + 20, 1 + 20));
  EXPECT_EQ(QColor(0, 255, 0), image.pixelColor(1 + 50, 1 + 50));  // where both lie
  // The other object isn't touched: only the order changes, and with it the colour where both lie.
  lower->Command(cmBringToFront);
  image = Painted();
  EXPECT_EQ(QColor(0, 0, 255), image.pixelColor(1 + 50, 1 + 50));
  EXPECT_EQ(QColor(0, 0, 0), image.pixelColor(1 + 14, 1 + 30));  // its one-pixel outline

  // The selected one shows the sizing frame around its area.
  Canvas().Select(upper);
  image = Painted();
  // Going in from the left edge at 40: the frame's black line, its grey at 42, then at 46 the
  // object's own colour, past the outline at 44.
  EXPECT_EQ(QColor(Qt::black), image.pixelColor(1 + 40, 1 + 70));
  EXPECT_EQ(QColor(192, 192, 192), image.pixelColor(1 + 42, 1 + 70));
  EXPECT_EQ(QColor(0, 255, 0), image.pixelColor(1 + 46, 1 + 70));
}

TEST_F(PasteView, DraggingAnObjectMovesIt) {
  ShowWindow();
  auto* obj = Add<TRectangleObject>();
  const QRect area = obj->Area();
  // Deselected first, so the selection found afterwards comes from the press.
  Canvas().Select(nullptr);
  // Adding the object set the flag; only the drag may set it again.
  Window->Modified = false;
  Drag(area.center(), area.center() + QPoint(-30, 12));
  EXPECT_EQ(obj, Canvas().Selected);
  EXPECT_EQ(area.translated(-30, 12), obj->Area());
  EXPECT_TRUE(Window->Modified);
  // Undo goes back to where the press found it.
  Window->Command(cmUndo);
  // Read through Child(0), because Undo builds the objects anew and obj no longer points to one.
  EXPECT_EQ(area, Child(0)->Area());
}

TEST_F(PasteView, SizingByACorner) {
  ShowWindow();
  auto* obj = Add<TRectangleObject>();
  const QRect area = obj->Area();
  // One pixel in from the outermost corner, which is still on the frame.
  const QPoint corner = obj->OuterRect().bottomRight() - QPoint(1, 1);
  EXPECT_EQ(HTBOTTOMRIGHT, obj->HitTest(corner));
  Drag(corner, corner + QPoint(25, 15));
  // The top left corner stays; the area grows by just the distance dragged.
  EXPECT_EQ(QRect(area.topLeft(), area.size() + QSize(25, 15)), obj->Area());

  // The left edge, pulled past the right one, stops at the smallest size.
  const QPoint left(obj->OuterRect().left() + 1, obj->OuterRect().center().y());
  EXPECT_EQ(HTLEFT, obj->HitTest(left));
  Drag(left, left + QPoint(500, 0));
  EXPECT_EQ(obj->MinTrackSize().width(), obj->OuterRect().width());
  // The right edge hasn't moved: it is the old area's edge, plus the 25 pixels of the first drag,
  // plus the 4 of the frame.
  EXPECT_EQ(area.right() + 25 + 4, obj->OuterRect().right());
}

TEST_F(PasteView, ALockedObjectDoesNotMoveButIsSelectedAndStaysAtTheBack) {
  ShowWindow();
  auto* locked = Add<TRectangleObject>();
  locked->MoveWindow(10, 10, 60, 60);
  locked->Locked = true;
  auto* other = Add<TRectangleObject>();
  other->MoveWindow(50, 30, 60, 60);
  Canvas().DeselectAll();
  locked->Command(cmSendToBack);
  const QRect area = locked->Area();

  // The press is inside the area, not on the frame, so it would move an unlocked object.
  Drag(area.topLeft() + QPoint(5, 5), area.topLeft() + QPoint(40, 40));
  EXPECT_EQ(area, locked->Area());
  EXPECT_EQ(locked, Canvas().Selected);
  // Selecting with the mouse leaves the stacking order alone, so the object stays behind the
  // other.
  EXPECT_EQ(locked, Canvas().StackingOrder().front());
  EXPECT_EQ(other, Canvas().StackingOrder().back());

  // Its frame still sizes it.
  const QPoint right(locked->OuterRect().right() - 1, locked->OuterRect().center().y());
  // The point is (68, 39), which the other object covers too, from 50 to 109 across and 30 to 89
  // down, and that one is in front. The press still goes to the selected object's frame.
  Drag(right, right + QPoint(10, 0));
  EXPECT_EQ(area.width() + 10, locked->Area().width());
}

TEST_F(PasteView, APressOnTheEmptyLabelClearsTheSelection) {
  ShowWindow();
  auto* obj = Add<TRectangleObject>();
  // Moved to the corner, well away from the click at (200, 120).
  obj->MoveWindow(0, 0, 40, 40);
  QTest::mouseClick(Window->View(), Qt::LeftButton, Qt::NoModifier, At({200, 120}));
  EXPECT_EQ(nullptr, Canvas().Selected);
  EXPECT_FALSE(obj->FrameShown);
}

TEST_F(PasteView, CursorsShowTheSizingEdges) {
  ShowWindow();
  auto* obj = Add<TRectangleObject>();
  const QRect outer = obj->OuterRect();
  struct TCase {
    QPoint Point;
    Qt::CursorShape Shape;
  };
  // Opposite corners share a diagonal. The last case, the middle of the object, shows that the
  // arrow comes back off the frame.
  const TCase cases[] = {
      {outer.topLeft(), Qt::SizeFDiagCursor},
      {outer.bottomRight(), Qt::SizeFDiagCursor},
      {outer.topRight(), Qt::SizeBDiagCursor},
      {QPoint(outer.left(), outer.center().y()), Qt::SizeHorCursor},
      {QPoint(outer.center().x(), outer.bottom()), Qt::SizeVerCursor},
      {outer.center(), Qt::ArrowCursor},
  };
  for (const TCase& c : cases) {
    // No button is down: the cursor follows the pointer alone.
    QTest::mouseMove(Window->View(), At(c.Point));
    EXPECT_EQ(c.Shape, Window->View()->cursor().shape()) << c.Point.x() << "," << c.Point.y();
  }
}

namespace {

// A shape that counts its edit actions, as a text kind would open its dialog.
class TEditedShape : public TRectangleObject {
public:
  using TRectangleObject::TRectangleObject;
  void EditAction() override { ++Edits; }
  int Edits = 0;
};

}  // namespace

TEST_F(PasteView, ADoubleClickRunsTheObjectsEditAction) {
  ShowWindow();
  auto* obj = Add<TEditedShape>();
  const QRect area = obj->Area();
  QTest::mouseDClick(Window->View(), Qt::LeftButton, Qt::NoModifier, At(area.center()));
  EXPECT_EQ(1, obj->Edits);
  // The presses that make up the double click must not shift the object.
  EXPECT_EQ(area, obj->Area());
  // (2, 2) is empty label, as the centred object starts at 69 across, so the count stays at 1.
  QTest::mouseDClick(Window->View(), Qt::LeftButton, Qt::NoModifier, At({2, 2}));
  EXPECT_EQ(1, obj->Edits);
}
