// The object base on a host: frame geometry, snapping, alignment, automatic size, its record,
// printing position and order, the colour commands, the lock and the pop-up menus.
#include "objects/Commands.h"
#include "objects/FakeHost.h"
#include "objects/ObjectMenus.h"
#include "objects/ObjectRecord.h"
#include "objects/PopupAnswer.h"
#include "objects/RectangleObject.h"
#include "objects/TextStyle.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/ModalDriver.h"

#include <cstring>

namespace {

// Drives real objects on a fake host and checks positions, sizes, record bytes, drawing calls and
// menus against numbers worked out by hand. Many tests start from a selected 60 x 40 object, whose
// 4-pixel frame leaves an area of 52 x 32, and then send it a command. Host carries the shared
// state: label size, grid, selection, stacking order and the Modified flag, which a test clears
// itself before checking it. Snapping is turned on after the object is placed, because from then
// on MoveWindow puts a framed object on the grid.
class LabObjWindow : public TObjectFixture {
protected:
  // The address label, 63.5 x 38.1 mm: 240 x 144 pixels at 96 pixels per inch.
  void SetUp() override {
    TObjectFixture::SetUp();
    Host.SetLabelSize(240, 144);
  }
  // A selected rectangle whose outer rectangle is r.
  TRectangleObject* Placed(QRect r) {
    auto* obj = Add<TRectangleObject>();
    // Snapping is still off here, so the object lands exactly on r. The frame counts as part of r.
    obj->MoveWindow(int16_t(r.x()), int16_t(r.y()), int16_t(r.width()), int16_t(r.height()));
    return obj;
  }
  void Snapping(const char* spacing, bool inches) {
    std::strcpy(Host.Grid.HorzText, spacing);
    std::strcpy(Host.Grid.VertText, spacing);
    Host.Grid.Inches = inches ? 1 : 0;
    // Only the host's settings change: an object already placed stays where it is until SnapToGrid
    // or MoveWindow runs.
    Host.Snapping = true;
  }
  // The index follows the order of creation, not the stacking; a child of another kind gives null.
  TLabObjWindow* Child(int i) { return dynamic_cast<TLabObjWindow*>(Host.ChildAt(i)); }
};

}  // namespace

TEST_F(LabObjWindow, TheFrameGrowsAroundTheAreaAndNeverMovesIt) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  EXPECT_EQ(4, obj->FrameX());
  EXPECT_EQ(QRect(24, 34, 52, 32), obj->Area());
  Host.Modified = false;
  obj->ShowFrame(false);
  EXPECT_EQ(QRect(24, 34, 52, 32), obj->OuterRect());
  EXPECT_EQ(QRect(24, 34, 52, 32), obj->Area());
  obj->ShowFrame(true);
  EXPECT_EQ(QRect(20, 30, 60, 40), obj->OuterRect());
  // Showing and hiding the frame resizes the window but is no change to the label.
  EXPECT_FALSE(Host.Modified);

  obj->FrameStyle = 0x54800000;  // no thick frame: a one-pixel border
  obj->ShowFrame(false);
  // The outer rectangle is still 60 x 40, and the border takes one pixel from each side: 20 + 1 =
  // 21, 60 - 2 = 58.
  EXPECT_EQ(QRect(21, 31, 58, 38), obj->Area());
}

TEST_F(LabObjWindow, SnappingAboveTheFirstGridLineGoesToZero) {
  TRectangleObject* obj = Placed({-3, 1, 60, 40});
  // 0.0625 inch x 96 = 6 pixels from line to line.
  Snapping("0.0625", true);
  obj->SnapToGrid();
  // Outer positions of the lines: -4 + 6k; the first, 2, lies past both -3 and 1.
  EXPECT_EQ(QRect(0, 0, 60, 40), obj->OuterRect());
  obj->MoveWindow(40, 27, 60, 40);
  // A position goes back to the last line it has reached: 40 lies between 38 and 44, 27 between 26
  // and 32.
  EXPECT_EQ(QRect(38, 26, 60, 40), obj->OuterRect());
  EXPECT_EQ(QPoint(42, 30), obj->Area().topLeft());  // the area on lines 7 and 5
  obj->SetAreaSize(33, 17);
  EXPECT_EQ(QSize(33, 17), obj->AreaSize());  // snapping changes no size
}

TEST_F(LabObjWindow, SnappingInMillimetres) {
  TRectangleObject* obj = Placed({0, 0, 60, 40});
  Snapping("2", false);
  // Frame 4 pixels = 1.0583 mm; lines at Round((2k - 1.0583) x 96 / 25.4): 4, 11, 19, 26 ...
  obj->MoveWindow(25, 19, 60, 40);
  // 25 lies between 19 and 26 and goes back to 19; 19 is itself a line and stays.
  EXPECT_EQ(QPoint(19, 19), obj->OuterRect().topLeft());
}

TEST_F(LabObjWindow, SnappingIgnoresAnObjectWithoutItsFrame) {
  TRectangleObject* obj = Placed({13, 17, 60, 40});
  Host.SelectObject(nullptr);
  Snapping("0.0625", true);
  const QRect outer = obj->OuterRect();
  obj->SnapToGrid();
  EXPECT_EQ(outer, obj->OuterRect());
  // 15 is on no line, whether the frame is counted (14, 20) or not (12, 18), so a snap would show.
  obj->MoveWindow(15, 15, 52, 32);
  EXPECT_EQ(QRect(15, 15, 52, 32), obj->OuterRect());
}

TEST_F(LabObjWindow, SnappingLeavesTheStackingOrderAlone) {
  TRectangleObject* obj = Placed({13, 17, 60, 40});
  TLabObjWindow* other = Add<TRectangleObject>();
  // Selecting does not raise the object: the newer one stays on top, which is the last place in
  // StackingOrder.
  Host.SelectObject(obj);
  ASSERT_EQ(other, Host.StackingOrder().back());
  Snapping("0.0625", true);
  obj->SnapToGrid();
  // The snap must really have moved the object, here to (8, 14), or the order check below would
  // prove nothing.
  EXPECT_NE(QPoint(13, 17), obj->OuterRect().topLeft());
  EXPECT_EQ(other, Host.StackingOrder().back());
}

TEST_F(LabObjWindow, Alignment) {
  // Drawing area 238 x 142; area 52 x 32 in a 4-pixel frame.
  struct TCase {
    int Command;
    QPoint Outer;
  };
  // It is the area that gets aligned: flush left it starts at 0 and the outer rectangle at -4.
  // Centred, the outer rectangle starts at 119 - 30 = 89 and the area runs from 93 to 145, equally
  // far from both edges.
  const TCase cases[] = {
      {7001, {-4, 30}}, {7002, {119 - 30, 30}}, {7003, {238 - 52 - 4, 30}},
      {7101, {20, -4}}, {7102, {20, 71 - 20}},  {7103, {20, 142 - 32 - 4}},
  };
  for (const TCase& c : cases) {
    TRectangleObject* obj = Placed({20, 30, 60, 40});
    // The newer object starts on top, so the stacking check shows that aligning raises obj.
    TLabObjWindow* other = Add<TRectangleObject>();
    Host.SelectObject(obj);
    obj->Command(c.Command);
    EXPECT_EQ(QRect(c.Outer, QSize(60, 40)), obj->OuterRect()) << c.Command;
    EXPECT_EQ(obj, Host.StackingOrder().back()) << c.Command;
    other->CloseWindow();
    obj->CloseWindow();
  }
  // Right: the outer rectangle 4 pixels past the right edge, the area flush with it.
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  obj->Command(cmAlignRight);
  EXPECT_EQ(238 + 4, obj->OuterRect().x() + obj->OuterRect().width());
  EXPECT_EQ(238, obj->Area().x() + obj->Area().width());
}

TEST_F(LabObjWindow, TopAlignmentWhileSnappingEndsOnTheEdge) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  Snapping("0.0625", true);
  // Aligning asks for -4, which lies before the first line at 2, so snapping makes it 0: the frame
  // touches the edge, and the area stays 4 pixels inside.
  obj->Command(cmAlignTop);
  obj->Command(cmAlignLeft);
  EXPECT_EQ(QPoint(0, 0), obj->OuterRect().topLeft());
  EXPECT_EQ(QPoint(4, 4), obj->Area().topLeft());
}

TEST_F(LabObjWindow, AutomaticSizeTakesAFractionOfTheLabel) {
  Host.SetLabelSize(400, 189);  // the wide label, 105.8 x 50 mm
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  struct TCase {
    int Command;
    QSize Area;
  };
  // The last digit is the divisor, and remainders are dropped: 400 / 3 = 133. One object runs
  // through all the cases, so the height cases still show the width of 100 left by 8004.
  const TCase cases[] = {{8001, {400, 32}}, {8002, {200, 32}},  {8003, {133, 32}},
                         {8004, {100, 32}}, {8101, {100, 189}}, {8103, {100, 189 / 3}}};
  for (const TCase& c : cases) {
    obj->Command(c.Command);
    EXPECT_EQ(c.Area, obj->AreaSize()) << c.Command;
    EXPECT_EQ(QPoint(20, 30), obj->OuterRect().topLeft()) << c.Command;
  }
}

TEST_F(LabObjWindow, MakeSquareTakesTheLargerOrTheSmallerSide) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  obj->MakeSquare(true);
  EXPECT_EQ(QSize(52, 52), obj->AreaSize());
  obj->SetAreaSize(30, 20);
  obj->MakeSquare(false);
  EXPECT_EQ(QSize(20, 20), obj->AreaSize());
  EXPECT_EQ(QPoint(20, 30), obj->OuterRect().topLeft());
}

TEST_F(LabObjWindow, RecordOfTheBase) {
  TLabObjWindow base(nullptr);
  base.Attr.X = 10, base.Attr.Y = 20, base.Attr.W = 100, base.Attr.H = 50;
  base.BackColor = RGB(1, 2, 3);
  base.ForeColor = RGB(4, 5, 6);
  base.Description = "Q";
  base.Locked = true;
  // Numbers are stored low byte first: 0A 00 14 00 64 00 32 00 is 10, 20, 100, 50. The last line
  // starts with version 1; the background colour precedes the foreground, the description is its
  // length and then its text, and Locked is the final byte.
  const char* record =
      "D2 07  00 00  05  00 00  00 00  00 00  00 00 84 54  00 00 00 00  0A 00 14 00 64 00 32 00  00 00 00 00"
      "  00 00  00 00"
      "  01 00  00  01 02 03 00  04 05 06 00  01 00 51  00 00 84 54  01";
  EXPECT_EQ(Hex(record).toHex(' '), Record(base).toHex(' '));

  // Version 0: no Locked.
  const QByteArray version0 =
      Hex("D2 07  00 00  05  00 00  00 00  00 00  00 00 84 54  00 00 00 00  0A 00 14 00 64 00 32 00  00 00 00 00"
          "  00 00  00 00  00 00  01  01 02 03 00  04 05 06 00  00 00  00 00 84 54");
  int16_t status = stOk;
  // The older record ends where Locked would start, so the reader must go by the version or it
  // would run past the end.
  auto loaded = FromRecord<TLabObjWindow>(version0, &status);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(stOk, status);
  EXPECT_FALSE(loaded->Locked);
  EXPECT_TRUE(loaded->FrameShown);
  EXPECT_EQ(RGB(1, 2, 3), loaded->BackColor);
  // A stored length of 0 comes back as a null string, not merely an empty one.
  EXPECT_TRUE(loaded->Description.isNull());
  EXPECT_EQ(0, loaded->MenuId);
}

TEST_F(LabObjWindow, ASelectedObjectPrintsWhereAnUnselectedOneDoes) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  // The first argument shifts the print down and the second to the right.
  obj->PreparePrint(100, 200);
  const TRect selected = obj->PrintRect;
  Host.SelectObject(nullptr);
  obj->PreparePrint(100, 200);
  EXPECT_EQ(selected, obj->PrintRect);
  // Area (24, 34) 52 x 32, one border pixel further from the label's corner.
  EXPECT_EQ((TRect{200 + 66, 100 + 93, 200 + 204, 100 + 177}), obj->PrintRect);

  TRecordingDC dc(300);
  TPrintContext context;
  obj->Print(dc, context);
  ASSERT_EQ(1u, dc.CallsOf("Rectangle").size());
  // In MM_LOMETRIC y grows upwards, so top and bottom of PrintRect arrive negated.
  EXPECT_EQ((std::vector<int>{266, -193, 404, -277}), dc.CallsOf("Rectangle")[0].Args);
  EXPECT_EQ(MM_LOMETRIC, dc.CallsOf("Rectangle")[0].MapMode);
}

TEST_F(LabObjWindow, PrintOrderFollowsStacking) {
  for (TColorRef colour : {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)}) Add<TRectangleObject>()->BackColor = colour;
  // The stacking 1, 2, 3 becomes 3, 1, 2 and then 3, 2, 1. Child(0) is still the first object
  // made, because restacking leaves the indexes alone.
  Child(2)->Command(cmSendToBack);
  Child(0)->Command(cmBringToFront);
  TRecordingDC dc(300);
  for (TWindowsObject* w : Host.StackingOrder()) {
    auto* obj = static_cast<TLabObjWindow*>(w);
    // Saved and restored around each object, so that no mapping mode or brush carries over to the
    // next.
    const int saved = dc.SaveDC();
    obj->PreparePrint(0, 0);
    TPrintContext context;
    obj->Print(dc, context);
    dc.RestoreDC(saved);
  }
  std::vector<TColorRef> order;
  for (const TDCCall& call : dc.CallsOf("Rectangle")) order.push_back(call.Brush.Color);
  EXPECT_EQ((std::vector<TColorRef>{RGB(3, 0, 0), RGB(2, 0, 0), RGB(1, 0, 0)}), order);
}

TEST_F(LabObjWindow, ColourCommandsSetTheObjectAndTheDefaults) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  obj->ForeColor = RGB(1, 2, 3);
  obj->BackColor = RGB(4, 5, 6);
  TModalDriver driver;
  // The answer has to be queued first: the command opens the dialog and returns only when it is
  // closed.
  driver.Color(RGB(10, 20, 30));
  obj->Command(cmForeColor);
  EXPECT_EQ(RGB(10, 20, 30), obj->ForeColor);
  EXPECT_EQ(RGB(10, 20, 30), DefaultForeColor);
  driver.Color(RGB(40, 50, 60));
  obj->Command(cmBackColor);
  EXPECT_EQ(RGB(40, 50, 60), obj->BackColor);
  EXPECT_EQ(RGB(40, 50, 60), DefaultBackColor);
  ASSERT_EQ(2u, driver.Asked(TModalKind::Color).size());
  // Each dialog starts at the colour it changes.
  EXPECT_EQ(RGB(1, 2, 3), driver.Asked(TModalKind::Color)[0].Color);
  EXPECT_EQ(RGB(4, 5, 6), driver.Asked(TModalKind::Color)[1].Color);

  Host.Modified = false;
  driver.Cancel();
  obj->Command(cmForeColor);
  EXPECT_EQ(RGB(10, 20, 30), obj->ForeColor);
  EXPECT_TRUE(Host.Modified);  // a cancelled dialog still repaints and marks the label
}

TEST_F(LabObjWindow, LockToggles) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  obj->Command(cmLockPosition);
  EXPECT_TRUE(obj->Locked);
  // Windows drags a window by whatever reports HTCAPTION, so an unlocked object can be moved by
  // its area and a locked one cannot.
  EXPECT_EQ(HTCLIENT, obj->HitTest(obj->Area().center()));
  obj->Command(cmLockPosition);
  EXPECT_FALSE(obj->Locked);
  EXPECT_EQ(HTCAPTION, obj->HitTest(obj->Area().center()));
}

TEST_F(LabObjWindow, TheRightButtonOpensTheMenuWithTheLockCheckedAndRunsTheChoice) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  // Placed last, so it holds the selection until the right button goes down on obj.
  TRectangleObject* other = Placed({120, 30, 60, 40});
  obj->Locked = true;
  bool checked = false;
  QStringList texts;
  // The handler runs while the menu is open, and the command it returns counts as the choice.
  AnswerPopup([&](QMenu& menu) {
    checked = FindMenuCommand(menu, cmLockPosition)->isChecked();
    texts = MenuTexts(menu);
    return cmAlignRight;
  });
  obj->RightButtonDown(QPoint(100, 100));
  EXPECT_TRUE(checked);
  EXPECT_EQ(obj, Host.Selected);
  EXPECT_FALSE(other->FrameShown);
  EXPECT_EQ(obj, Host.StackingOrder().back());
  // The lock does not stop an alignment: the area's right edge goes from 76 to 238.
  EXPECT_EQ(238, obj->Area().x() + obj->Area().width());  // the host's default runs it on the object
  EXPECT_EQ((QStringList{"Border Color", "Border Width", "Fill Color", "Transparent Fill", "-", "AutoSize Width",
                         "AutoSize Height", "Align Horizontally", "Align Vertically", "-", "Bring to Front",
                         "Send To Back", "-", "Lock Object Position"}),
            texts);
}

TEST_F(LabObjWindow, APictureMenuEndsWithItsFileName) {
  TRectangleObject* obj = Placed({20, 30, 60, 40});
  obj->PictureFile = "C:\\LABELS\\LOGO.BMP";
  QStringList texts;
  bool enabled = true;
  AnswerPopup([&](QMenu& menu) {
    texts = MenuTexts(menu);
    enabled = menu.actions().back()->isEnabled();
    // 0 chooses nothing, so no command runs and the label stays unmodified.
    return 0;
  });
  Host.Modified = false;
  obj->PropertiesMenu();  // Modify Properties
  ASSERT_GE(texts.size(), 2);
  EXPECT_EQ(QStringLiteral("-"), texts[texts.size() - 2]);
  EXPECT_EQ(QStringLiteral("C:\\LABELS\\LOGO.BMP"), texts.back());
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(Host.Modified);
}

TEST(ObjectMenus, EveryKindHasItsMenu) {
  for (int id = 101; id <= 112; ++id) {
    const TMenuResource* menu = FindObjectMenu(id);
    ASSERT_TRUE(menu) << id;
    // Asserted, because the lines below read Items[0].
    ASSERT_EQ(1u, menu->Items.size()) << id;
    EXPECT_TRUE(menu->Items[0].IsPopup()) << id;
    QMenu built;
    BuildMenu(built, menu->Items[0].Items);
    // The search has to enter submenus, since sizing and alignment commands lie below titles such
    // as "AutoSize Width".
    for (int command : {8001, 8004, 8104, 7001, 7103, 9000, 9001, 9500})
      EXPECT_TRUE(FindMenuCommand(built, command)) << id << " " << command;
    // Fails both when 102, 103 or 112 offers 1007 and when another menu lacks it.
    EXPECT_EQ(id != 102 && id != 103 && id != 112, FindMenuCommand(built, 1007) != nullptr) << id;
  }
  EXPECT_FALSE(FindObjectMenu(100));
  QMenu text, clip, date;
  BuildMenu(text, FindObjectMenu(101)->Items[0].Items);
  BuildMenu(clip, FindObjectMenu(108)->Items[0].Items);
  BuildMenu(date, FindObjectMenu(105)->Items[0].Items);
  EXPECT_EQ(QStringLiteral("Change Text"), FindMenuCommand(text, 1001)->text());
  EXPECT_FALSE(FindMenuCommand(clip, 1001));
  EXPECT_FALSE(FindMenuCommand(date, 1001) || FindMenuCommand(date, 8200));
  EXPECT_TRUE(FindMenuCommand(date, 5001));
}
