// Several objects selected at once, by Shift and a click, by a band drawn on empty canvas and by
// Select All, and what acts on them together: moving, aligning, deleting, copying, locking.
#include "document/EditFixture.h"
#include "document/PasteView.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/desktop/Clipboard.h"

#include <QTest>

namespace {

class Selection : public TEditFixture {
protected:
  void SetUp() override {
    TEditFixture::SetUp();
    UseWideLabel();  // a drawing area of 398 x 187
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }
  // Rectangles whose areas are 30 x 30 at the points, none selected.
  std::vector<TLabObjWindow*> Place(const std::vector<QPoint>& at) {
    std::vector<TLabObjWindow*> placed;
    for (QPoint p : at) {
      TLabObjWindow* obj = Add<TRectangleObject>();
      obj->MoveWindow(int16_t(p.x() - 4), int16_t(p.y() - 4), 38, 38);
      placed.push_back(obj);
    }
    Window->Command(cmDeselectAll);
    Window->Checkpoint();
    return placed;
  }
  static QPoint At(QPoint canvasPoint) { return canvasPoint + QPoint(1, 1); }
  void Click(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(Window->View(), Qt::LeftButton, modifiers, At(p));
  }
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* view = Window->View();
    QTest::mousePress(view, Qt::LeftButton, modifiers, At(from));
    QTest::mouseMove(view, At((from + to) / 2));
    QTest::mouseMove(view, At(to));
    QTest::mouseRelease(view, Qt::LeftButton, modifiers, At(to));
  }
  bool Selected(const std::vector<TLabObjWindow*>& objects) const {
    if (Window->Canvas->Selection().size() != objects.size()) return false;
    for (TLabObjWindow* obj : objects)
      if (!Window->Canvas->IsSelected(obj) || !obj->FrameShown) return false;
    return true;
  }
};

}  // namespace

TEST_F(Selection, ABandSelectsThreeOfFiveAlignLeftAndDeleteLeaveTheOtherTwo) {
  const std::vector<TLabObjWindow*> objects = Place({{40, 10}, {90, 60}, {140, 110}, {250, 20}, {300, 140}});
  Drag({20, 5}, {200, 160});
  ASSERT_TRUE(Selected({objects[0], objects[1], objects[2]}));
  EXPECT_EQ(Frame.Status, "3 objects selected");
  EXPECT_TRUE(Frame.Enabled(cmDeleteObject));
  // Align Left from the menu of one of them: all three line up on the label's left edge.
  Canvas().RunPopupCommand(objects[1], cmAlignLeft);
  Window->Checkpoint();  // as the view does once the menu has closed
  for (int i = 0; i < 3; ++i) EXPECT_EQ(objects[size_t(i)]->Area().left(), 0) << i;
  EXPECT_EQ(objects[3]->Area().topLeft(), QPoint(250, 20));
  Window->Command(cmDeleteObject);
  ASSERT_EQ(Canvas().ChildCount(), 2);
  EXPECT_EQ(Child(0), objects[3]);
  EXPECT_EQ(Child(1), objects[4]);
  EXPECT_EQ(objects[4]->Area().topLeft(), QPoint(300, 140));
  EXPECT_EQ(Canvas().Selected, nullptr);
  // One step each: the delete, then the alignment.
  Window->Command(cmUndo);
  EXPECT_EQ(Canvas().ChildCount(), 5);
  EXPECT_EQ(Child(0)->Area().left(), 0);
  Window->Command(cmUndo);
  EXPECT_EQ(Child(0)->Area().topLeft(), QPoint(40, 10));
}

TEST_F(Selection, ShiftAndAClickAddAndTakeAwayAndAPlainClickChoosesOne) {
  const std::vector<TLabObjWindow*> objects = Place({{40, 10}, {90, 60}, {140, 110}});
  Click({50, 20});
  Click({100, 70}, Qt::ShiftModifier);
  Click({150, 120}, Qt::ShiftModifier);
  EXPECT_TRUE(Selected(objects));
  EXPECT_EQ(Canvas().Selected, objects[2]);
  Click({50, 20}, Qt::ShiftModifier);
  EXPECT_TRUE(Selected({objects[1], objects[2]}));
  EXPECT_FALSE(objects[0]->FrameShown);
  // A band with Shift adds what it holds; a click on one of several keeps that one alone.
  Drag({20, 5}, {80, 50}, Qt::ShiftModifier);
  EXPECT_TRUE(Selected(objects));
  Click({100, 70});
  EXPECT_TRUE(Selected({objects[1]}));
  EXPECT_EQ(Frame.Status, "Rectangle");
  Click({350, 170});  // empty canvas
  EXPECT_TRUE(Selected({}));
}

TEST_F(Selection, DraggingOneOfSeveralMovesThemAllButTheLockedOnes) {
  const std::vector<TLabObjWindow*> objects = Place({{40, 10}, {90, 60}, {140, 110}});
  objects[2]->Locked = true;
  Window->Command(cmSelectAll);
  ASSERT_TRUE(Selected(objects));
  Drag({50, 20}, {70, 30});
  EXPECT_EQ(objects[0]->Area().topLeft(), QPoint(60, 20));
  EXPECT_EQ(objects[1]->Area().topLeft(), QPoint(110, 70));
  EXPECT_EQ(objects[2]->Area().topLeft(), QPoint(140, 110));
  EXPECT_TRUE(Selected(objects));
  Window->Command(cmUndo);  // the drag was one step
  EXPECT_EQ(Child(0)->Area().topLeft(), QPoint(40, 10));
  EXPECT_EQ(Child(1)->Area().topLeft(), QPoint(90, 60));
}

TEST_F(Selection, KeysActOnEverySelectedObject) {
  struct TCase {
    int Command;
    QPoint Moved;
    QSize Grown;
  };
  const TCase cases[] = {
      {cmMoveRight, {1, 0}, {0, 0}},
      {cmMoveUp, {0, -1}, {0, 0}},
      {cmSizeRight, {0, 0}, {1, 0}},
      {cmSizeDown, {0, 0}, {0, 1}},
  };
  const std::vector<TLabObjWindow*> objects = Place({{40, 10}, {90, 60}});
  Window->Command(cmSelectAll);
  for (const TCase& c : cases) {
    std::vector<QRect> before;
    for (TLabObjWindow* obj : objects) before.push_back(obj->Area());
    Window->Command(c.Command);
    for (size_t i = 0; i < objects.size(); ++i) {
      const QRect expected(before[i].topLeft() + c.Moved, before[i].size() + c.Grown);
      EXPECT_EQ(objects[i]->Area(), expected) << c.Command << " " << i;
    }
  }
  Window->Command(cmDeselectAll);
  EXPECT_TRUE(Selected({}));
}

TEST_F(Selection, SeveralObjectsTravelTheClipboardTogetherAndOneRecordReaderFindsTheFirst) {
  const std::vector<TLabObjWindow*> objects = Place({{40, 10}, {90, 60}});
  objects[0]->BringWindowToTop();  // the first copied is the one at the bottom: the second
  Window->Command(cmSelectAll);
  Window->Command(cmCopy);
  const QByteArray records = Record(objects[1]) + Record(objects[0]);
  Window->Command(cmDeselectAll);
  ASSERT_TRUE(OpenClipboard());
  const QByteArray block = GetClipboardData(LabelClipboardFormat());
  CloseClipboard();
  EXPECT_EQ(block, records);
  const std::unique_ptr<TLabObjWindow> first = Canvas().ReadClipboardObject();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Area(), objects[1]->Area());

  Window->Command(cmPasteWithPosition);
  ASSERT_EQ(Canvas().ChildCount(), 4);
  EXPECT_TRUE(Selected({Child(2), Child(3)}));
  EXPECT_EQ(Child(2)->Area(), objects[1]->Area());
  EXPECT_EQ(Child(3)->Area(), objects[0]->Area());
  EXPECT_EQ(Canvas().StackingOrder().back(), Child(3));
  // Paste: together in the middle of the label, as they lay to each other.
  Window->Command(cmPaste);
  ASSERT_EQ(Canvas().ChildCount(), 6);
  const QRect bounds = Canvas().SelectionBounds();
  EXPECT_EQ(bounds.size(), QSize(80, 80));
  EXPECT_EQ(bounds.topLeft(), QPoint(398 / 2 - 40, 187 / 2 - 40));
  EXPECT_EQ(Child(5)->Area().topLeft() - Child(4)->Area().topLeft(), QPoint(-50, -50));
  // Cut takes them all.
  Window->Command(cmCut);
  EXPECT_EQ(Canvas().ChildCount(), 4);
}

TEST_F(Selection, LockingAndStackingFromOneMenuActOnAllAndKeepTheirOrder) {
  const std::vector<TLabObjWindow*> objects = Place({{40, 10}, {90, 60}, {140, 110}});
  Canvas().Select(objects[0]);
  Canvas().AddToSelection(objects[1]);
  Canvas().RunPopupCommand(objects[1], cmLockPosition);
  EXPECT_TRUE(objects[0]->Locked && objects[1]->Locked);
  EXPECT_FALSE(objects[2]->Locked);
  Canvas().RunPopupCommand(objects[0], cmSendToBack);
  EXPECT_EQ(Canvas().StackingOrder(), (std::vector<TWindowsObject*>{objects[0], objects[1], objects[2]}));
  Canvas().RunPopupCommand(objects[0], cmBringToFront);
  EXPECT_EQ(Canvas().StackingOrder(), (std::vector<TWindowsObject*>{objects[2], objects[0], objects[1]}));
  // A command for one object alone stays with it.
  Canvas().RunPopupCommand(objects[0], cmLockPosition);
  EXPECT_FALSE(objects[0]->Locked || objects[1]->Locked);
  Canvas().Select(objects[2]);
  Canvas().RunPopupCommand(objects[2], cmAlignTop);
  EXPECT_EQ(objects[2]->Area().top(), 0);
  EXPECT_EQ(objects[0]->Area().top(), 10);
}
