// The label window's core: set-up from the settings, the text style reset, keyboard commands.
#include "document/LabelFixture.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "objects/TextStyle.h"
#include "platform/desktop/Profile.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"

namespace {

using LabWindow = TLabelFixture;

}  // namespace

// Runs a label window through its set-up and its keyboard commands and checks the state left in
// the window, its canvas and the selected object. The fixture supplies a finished Window with the
// address label as type 0 and the wide one as type 1. Set-up tests build a second TLabWindow,
// because settings and globals must be changed before SetupWindow reads or resets them. The
// settings file, the list of label types and the default text style are shared by the whole
// process, so a change made here outlives the window it was made for.
TEST_F(LabWindow, TheNewLabelSettingChoosesTheLabelType) {
  WritePrivateProfileString("Defaults", "NewLabel", "Wide 105.8 x 50", ProgramFiles().IniFileName);
  TLabWindow wide;
  wide.resize(600, 400);
  wide.SetupWindow();
  EXPECT_EQ(LabelTypeAt(1), wide.LabelType);
  EXPECT_EQ(LabelTypeAt(1), CurrentLabelType);
  // 105.8 mm / 25.4 x 96 is 399.9, which rounds to 400 pixels.
  EXPECT_EQ(400, wide.Canvas->PixelWidth);

  // Names compare exactly; an unknown one gives the first type.
  WritePrivateProfileString("Defaults", "NewLabel", "wide 105.8 x 50", ProgramFiles().IniFileName);
  TLabWindow other;
  other.SetupWindow();
  EXPECT_EQ(LabelTypeAt(0), other.LabelType);
  // The settings file is on disk and would hand the unknown name to whatever reads it next.
  QFile::remove(ProgramFiles().IniFileName);
}

TEST_F(LabWindow, SetUpResetsTheTextStyleOfNewTextObjects) {
  // Spoilt on purpose: the checks below then show that SetupWindow writes these globals and
  // doesn't merely find them right.
  DefaultForeColor = RGB(1, 2, 3);
  DefaultFont.lfHeight = -40;
  DefaultFont.SetFaceName("Courier New");
  TLabWindow window;
  window.SetupWindow();
  EXPECT_EQ(RGB(0, 0, 0), DefaultForeColor);
  EXPECT_EQ(RGB(255, 255, 255), DefaultBackColor);
  EXPECT_EQ(-21, DefaultFont.lfHeight);
  EXPECT_EQ(0, DefaultFont.lfWeight);
  EXPECT_EQ(3, DefaultFont.lfOutPrecision);
  EXPECT_EQ(2, DefaultFont.lfClipPrecision);
  EXPECT_EQ(2, DefaultFont.lfPitchAndFamily);
  EXPECT_EQ(QStringLiteral("Arial"), DefaultFont.FaceName());
}

TEST_F(LabWindow, WithoutLabelTypesTheLabelKeepsItsDefaultSize) {
  // An empty list, so there is no first type to fall back on.
  SetLabelTypes(std::make_unique<TCollection>(10, 5));
  TLabWindow window;
  window.SetupWindow();
  EXPECT_EQ(nullptr, window.LabelType);
  EXPECT_EQ(500, window.Canvas->PixelWidth);
  EXPECT_EQ(250, window.Canvas->PixelHeight);
  // Null, not just empty: the name was never assigned.
  EXPECT_TRUE(window.Canvas->LabelTypeName.isNull());
}

TEST_F(LabWindow, ArrowKeysMoveAndSizeTheSelectedObject) {
  TLabObjWindow* obj = Add<TRectangleObject>();
  const QRect outer = obj->OuterRect();
  Window->Command(cmMoveLeft);
  Window->Command(cmMoveDown);
  EXPECT_EQ(outer.translated(-1, 1), obj->OuterRect());
  Window->Command(cmSizeRight);
  Window->Command(cmSizeUp);
  // Sizing keeps the top left corner where the moves left it: right adds one to the width, up
  // takes one from the height.
  EXPECT_EQ(QRect(outer.topLeft() + QPoint(-1, 1), outer.size() + QSize(1, -1)), obj->OuterRect());

  // Locked: no move, but sizing still works.
  obj->Locked = true;
  Window->Command(cmMoveRight);
  Window->Command(cmSizeLeft);
  // The width is back at +1 - 1 = 0, and x is still -1 because the move was refused.
  EXPECT_EQ(QRect(outer.topLeft() + QPoint(-1, 1), outer.size() + QSize(0, -1)), obj->OuterRect());
}

TEST_F(LabWindow, WhileSnappingArrowKeysBeepAndMoveNothing) {
  TLabObjWindow* obj = Add<TRectangleObject>();
  Window->Command(cmSnapping);
  ASSERT_TRUE(Window->Snapping);
  const QRect outer = obj->OuterRect();
  // Created before the command so that it is there to record the beep.
  TModalDriver driver;
  Window->Command(cmMoveRight);
  EXPECT_EQ(outer, obj->OuterRect());
  EXPECT_EQ(std::vector<unsigned>{MB_ICONEXCLAMATION}, driver.Beeps());
}

TEST_F(LabWindow, ShiftArrowsStopAtTheSmallestSize) {
  TLabObjWindow* obj = Add<TRectangleObject>();
  obj->SetAreaSize(2, 50);  // 10 wide with the frame: as small as the mouse makes it
  Window->Command(cmSizeLeft);
  EXPECT_EQ(10, obj->OuterRect().width());
}

TEST_F(LabWindow, EscapeDeselectsAndTheGridToggles) {
  TLabObjWindow* obj = Add<TRectangleObject>();
  Window->Command(cmDeselectAll);
  EXPECT_EQ(nullptr, Canvas().Selected);
  EXPECT_FALSE(obj->FrameShown);
  Window->Command(cmShowGrid);
  EXPECT_TRUE(Window->ShowGrid);
  Window->Command(cmShowGrid);
  EXPECT_FALSE(Window->ShowGrid);
  // Command returns false for a number it doesn't handle.
  EXPECT_FALSE(Window->Command(12345));
}

TEST_F(LabWindow, RevertReturnsToTheMarkAsOftenAsAsked) {
  Add<TRectangleObject>();
  Window->Command(cmMark);
  Add<TRectangleObject>();
  Window->Command(cmRevert);
  EXPECT_EQ(1, Canvas().ChildCount());
  Add<TRectangleObject>();
  // The first revert must not use up the mark, or this one would leave two objects.
  Window->Command(cmRevert);
  EXPECT_EQ(1, Canvas().ChildCount());
}
