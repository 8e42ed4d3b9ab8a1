// Label objects on the real canvas: what it answers them as their host, the pop-up menu from a
// right click on the view, and the area after the label is saved and read back. The objects' own
// behaviour is tested on a fake host in tests/objects.
#include "document/LabelFixture.h"
#include "document/PasteView.h"
#include "objects/ObjectMenus.h"
#include "objects/PopupAnswer.h"
#include "objects/RectangleObject.h"

#include <QMenu>
#include <QTest>
#include <cstring>

namespace {

class LabObjWindow : public TLabelFixture {
protected:
  // A selected rectangle whose outer rectangle is r.
  TRectangleObject* Placed(QRect r) {
    auto* obj = Add<TRectangleObject>();
    obj->MoveWindow(int16_t(r.x()), int16_t(r.y()), int16_t(r.width()), int16_t(r.height()));
    return obj;
  }
};

}  // namespace

TEST_F(LabObjWindow, TheCanvasGivesItsObjectsTheWindowsGridTheLabelsSizeAndItsModifiedFlag) {
  UseWideLabel();  // 400 x 189, a drawing area of 398 x 187
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  std::strcpy(Window->Grid.HorzText, "0.0625");
  std::strcpy(Window->Grid.VertText, "0.0625");
  Window->Grid.Inches = 1;
  Window->Modified = false;
  obj->MoveWindow(40, 27, 60, 40);
  EXPECT_EQ(QPoint(40, 27), obj->OuterRect().topLeft());  // no snapping until it is switched on
  EXPECT_TRUE(Window->Modified);
  Window->Snapping = true;
  obj->MoveWindow(41, 28, 60, 40);
  EXPECT_EQ(QPoint(38, 26), obj->OuterRect().topLeft());

  Window->Snapping = false;
  obj->Command(cmAlignRight);
  EXPECT_EQ(398, obj->Area().x() + obj->Area().width());
  obj->Command(cmAlignBottom);
  EXPECT_EQ(187, obj->Area().y() + obj->Area().height());
  obj->Command(cmAutoWidth + 1);
  obj->Command(cmAutoHeight + 2);
  EXPECT_EQ(QSize(200, 63), obj->AreaSize());
}

TEST_F(LabObjWindow, SavedSelectedOrNotTheAreaComesBackTheSame) {
  TRectangleObject* selected = Placed({20, 30, 60, 40});
  TRectangleObject* unselected = Placed({100, 50, 70, 30});
  Canvas().Select(selected);
  const QRect areaSelected = selected->Area();
  const QRect areaUnselected = unselected->Area();
  SaveAndReload();
  EXPECT_EQ(areaSelected, Child(0)->Area());
  EXPECT_EQ(areaUnselected, Child(1)->Area());
  Canvas().Select(Child(1));
  EXPECT_EQ(areaUnselected, Child(1)->Area());
}

TEST_F(LabObjWindow, ThePopupMenuChecksTheLockAndRunsTheChosenCommand) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  TRectangleObject* other = Placed({120, 30, 60, 40});
  obj->Locked = true;
  bool checked = false;
  QStringList texts;
  AnswerPopup([&](QMenu& menu) {
    checked = FindMenuCommand(menu, cmLockPosition)->isChecked();
    texts = MenuTexts(menu);
    return cmAlignRight;
  });
  // The right button on the unselected one: selected and to the front, then the menu.
  QTest::mouseClick(Window->View(), Qt::RightButton, Qt::NoModifier, obj->Area().center() + QPoint(1, 1));
  EXPECT_TRUE(checked);
  EXPECT_EQ(obj, Canvas().Selected);
  EXPECT_EQ(238, obj->Area().x() + obj->Area().width());
  EXPECT_EQ((QStringList{"Border Color", "Border Width", "Fill Color", "Transparent Fill", "-", "AutoSize Width",
                         "AutoSize Height", "Align Horizontally", "Align Vertically", "-", "Bring to Front",
                         "Send To Back", "-", "Lock Object Position"}),
            texts);
  EXPECT_NE(other, Canvas().Selected);
}
