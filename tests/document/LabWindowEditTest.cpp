// The label window's editing state: undo and mark around the canvas operations, a new text
// object whose dialog is cancelled, the modified flag, the grid dialog, the label type, and what
// the menus and the speed bar show.
#include "document/EditFixture.h"
#include "document/PasteView.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "objects/TextObject.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Profile.h"
#include "platform/windows/CommandState.h"
#include "platform/windows/MenuResource.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <cstring>

namespace {

// Sends menu commands to a label window and compares the state they leave behind: the canvas's
// children, the undo and redo steps, the modified flag and what the frame shows. A command that
// opens a dialog or a message box returns only once that is answered, so the tests queue the
// answers in Driver before they call Command. For the menu tests the builders below make separate
// pop-ups, ShowStates lets the window set their items, and Enabled and Checked turn the result
// into positions. Those positions count separators too, so the builders and the expected lists
// have to change together.
class LabWindowEdit : public TEditFixture {
protected:
  std::vector<TModalRecord> Boxes() const { return Driver.Asked(TModalKind::MessageBox); }
};

// The pop-ups of the main menu as the frame builds them: the window sets their states by command.
std::unique_ptr<QMenu> EditMenu() {
  auto menu = std::make_unique<QMenu>();
  // Positions as the tests count them: Undo 0, Mark 1, Revert 2, Cut 4, Paste 6, Insert Object 9,
  // and the two pop-ups 11 and 12. The separators hold 3 and 10.
  BuildMenu(*menu,
            {MenuItem("&Undo", 280), MenuItem("&Mark", 281), MenuItem("&Revert", 282), MenuSeparator(),
             MenuItem("&Cut", 201), MenuItem("C&opy", 202), MenuItem("&Paste", 203), MenuItem("Paste &Link", 205),
             MenuItem("Paste &With Position", 204), MenuItem("&Insert Object", 206), MenuSeparator(),
             Popup("Paste &Alignment", {MenuItem("&Left Side", 220), MenuItem("&Right Side", 221)}),
             Popup("Paste &Size", {MenuItem("&Width", 230), MenuItem("&Height", 231)})});
  return menu;
}

std::unique_ptr<QMenu> LayoutMenu() {
  auto menu = std::make_unique<QMenu>();
  BuildMenu(*menu, {MenuItem("&Define Grid", 250), MenuItem("Show &Grid", 251), MenuItem("&Snapping", 252),
                    MenuSeparator(), MenuItem("Show &Rulers", 240), MenuSeparator(),
                    MenuItem("&Lock All Object Positions", 260), MenuItem("&Unlock All Object Positions", 261)});
  return menu;
}

std::unique_ptr<QMenu> ObjectsMenu() {
  std::vector<TMenuItem> items;
  // The captions don't matter here, only commands and positions do. The 0 keeps place 4 free for
  // the Graphic pop-up put there next, so 303 stays at 5 and the fixed items further down land on
  // 12, 13 and 15.
  for (int command : {301, 302, 370, 206, 0, 303, 308, 309, 304, 338, 331}) items.push_back(MenuItem("Kind", command));
  items[4] = Popup("&Graphic", {MenuItem("&Square", 315)});
  items.push_back(MenuSeparator());
  items.push_back(MenuItem("Modify &Properties", 305));
  items.push_back(MenuItem("(Also Right Mouse Button)", 399));
  items.push_back(MenuSeparator());
  items.push_back(MenuItem("&Delete Object", 306));
  auto menu = std::make_unique<QMenu>();
  BuildMenu(*menu, items);
  return menu;
}

// Positions of the enabled items.
std::vector<int> Enabled(const QMenu& menu) {
  std::vector<int> enabled;
  const QList<QAction*> actions = menu.actions();
  // A separator is an enabled action by default in Qt, so without the first condition the
  // separators would turn up in the list.
  for (int i = 0; i < actions.size(); ++i)
    if (!actions[i]->isSeparator() && actions[i]->isEnabled()) enabled.push_back(i);
  return enabled;
}

std::vector<int> Checked(const QMenu& menu) {
  std::vector<int> checked;
  const QList<QAction*> actions = menu.actions();
  for (int i = 0; i < actions.size(); ++i)
    if (actions[i]->isChecked()) checked.push_back(i);
  return checked;
}

void SetGrid(TGridSettings& grid, const char* horz, const char* vert, bool inches) {
  std::strcpy(grid.HorzText, horz);
  std::strcpy(grid.VertText, vert);
  // The two flags are set as opposites, so exactly one unit is chosen.
  grid.Inches = inches ? 1 : 0;
  grid.Millimetres = inches ? 0 : 1;
}

}  // namespace

// ---- undo, mark, modified

TEST_F(LabWindowEdit, UndoTakesBackOneAddAtATimeAndRedoBringsThemBack) {
  Window->Command(cmAddRectangle);
  Window->Command(cmAddRectangle);
  const QRect second = Child(1)->Area();
  EXPECT_TRUE(Frame.Enabled(cmUndo));
  Window->Command(cmUndo);
  ASSERT_EQ(1, Canvas().ChildCount());
  EXPECT_TRUE(Window->CanUndo() && Window->CanRedo());
  Window->Command(cmUndo);
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_FALSE(Window->CanUndo());
  EXPECT_FALSE(Frame.Enabled(cmUndo));
  EXPECT_FALSE(Window->Modified);  // back to the label the window started with
  Window->Command(cmUndo);         // nothing left to undo
  // Both adds still come back, so the undo that found nothing has not cost a redo step.
  Window->Command(cmRedo);
  Window->Command(cmRedo);
  ASSERT_EQ(2, Canvas().ChildCount());
  EXPECT_EQ(second, Child(1)->Area());
  EXPECT_FALSE(Window->CanRedo());
  EXPECT_TRUE(Window->Modified);
}

TEST_F(LabWindowEdit, EachKeyMoveIsAStepOfItsOwnAndSelectingIsNone) {
  Window->Command(cmAddRectangle);
  TLabObjWindow* obj = Child(0);
  Window->Command(cmDeselectAll);
  Canvas().Select(obj);
  const QRect added = obj->Area();
  for (int i = 0; i < 5; ++i) Window->Command(cmMoveRight);
  Window->Command(cmSizeDown);
  Window->Command(cmUndo);
  EXPECT_EQ(added.translated(5, 0), Child(0)->Area());
  EXPECT_EQ(nullptr, Canvas().Selected);
  // Were the moves joined into one step, the second pass would already take back the add.
  for (int i = 0; i < 5; ++i) Window->Command(cmUndo);
  EXPECT_EQ(added, Child(0)->Area());
  Window->Command(cmUndo);  // the add, not the selection, is the step before
  EXPECT_EQ(0, Canvas().ChildCount());
}

TEST_F(LabWindowEdit, ADeletedObjectComesBackWithUndo) {
  Window->Command(cmAddRectangle);
  const QRect area = Child(0)->Area();
  Window->Command(cmDeleteObject);
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_TRUE(Window->CanUndo());
  Window->Command(cmUndo);
  ASSERT_EQ(1, Canvas().ChildCount());
  EXPECT_EQ(area, Child(0)->Area());
  EXPECT_FALSE(Child(0)->FrameShown);
}

TEST_F(LabWindowEdit, RestoringASnapshotWithObjectsCountsAsAChange) {
  Window->Command(cmMark);  // the empty label
  Window->Command(cmAddRectangle);
  Window->Modified = false;
  Window->Command(cmRevert);
  EXPECT_EQ(0, Canvas().ChildCount());
  EXPECT_FALSE(Window->Modified);  // nothing came back
  Window->Command(cmAddRectangle);
  Window->Command(cmMark);
  Window->Modified = false;
  // The second mark has replaced the one of the empty label, so this revert ends with one object.
  // The flag turns on even though that object was already there at the mark; a revert to a label
  // loaded from a file leaves it off.
  Window->Command(cmRevert);
  EXPECT_EQ(1, Canvas().ChildCount());
  EXPECT_TRUE(Window->Modified);
}

TEST_F(LabWindowEdit, KindsNotBuiltYetAddNothingAndKeepTheUndoPoint) {
  // Paste Link with no file on the clipboard.
  for (int command : {205}) {
    EXPECT_TRUE(Window->Command(command)) << command;
    EXPECT_EQ(0, Canvas().ChildCount()) << command;
    EXPECT_FALSE(Window->CanUndo()) << command;
  }
  EXPECT_FALSE(Window->Modified);
}

TEST_F(LabWindowEdit, ATextObjectWhoseDialogIsCancelledLeavesNothingBehind) {
  // A text and an import field, each cancelled in the dialog it opens when added.
  for (const auto& [command, dialog] : {std::pair{301, "TEXT"}, std::pair{304, "DEFIMPORT"}}) {
    Driver.Dialog(dialog).Cancel();
    Window->Command(command);
    // The cancelled object is removed through the event loop, after the command has returned.
    // Counting the children before the events have run would be too early.
    QCoreApplication::processEvents();  // the object's request to go
    EXPECT_EQ(0, Canvas().ChildCount()) << dialog;
    EXPECT_EQ(nullptr, Canvas().Selected);
    EXPECT_FALSE(Window->CanUndo());  // the object that never was is no step
    EXPECT_FALSE(Frame.Enabled(cmUndo));
    EXPECT_FALSE(Frame.Enabled(cmModifyProperties));
    EXPECT_FALSE(Frame.Enabled(cmDeleteObject));
    // The status line names the kind of the selected object, such as Text Object further down, so
    // with none left it is blank.
    EXPECT_TRUE(Frame.Status.isEmpty());
    Window->Command(cmUndo);
    EXPECT_EQ(0, Canvas().ChildCount());
  }

  // Confirmed, it stays, selected, and is one step: Undo takes it back, Redo brings it with its text.
  Driver.Dialog("TEXT").Retype(101, "Name").Ok();
  Window->Command(cmAddText);
  QCoreApplication::processEvents();
  ASSERT_EQ(1, Canvas().ChildCount());
  EXPECT_EQ("Text Object", Frame.Status);
  EXPECT_TRUE(Frame.Enabled(cmModifyProperties));
  Window->Command(cmUndo);
  EXPECT_EQ(0, Canvas().ChildCount());
  Window->Command(cmRedo);
  ASSERT_EQ(1, Canvas().ChildCount());
  // The text typed in the dialog belongs to the step of the add, so a single redo brings back
  // object and text together.
  EXPECT_EQ("Name", dynamic_cast<TTextObject*>(Child(0))->Text);
}

// ---- grid

TEST_F(LabWindowEdit, GridSpacingsBelowTheMinimumAreRefused) {
  struct TCase {
    const char* Horz;
    const char* Vert;
    bool Inches;
    bool Accepted;
  };
  // The limit lies between two near values for each unit: 0.03 inches is refused and 0.0312 taken,
  // 1.9 millimetres is refused and 2 taken. In a refused case only one of the two spacings is too
  // small, so each field is tested by itself. A point without digits is refused in the same way.
  const TCase cases[] = {
      {"0.03", "0.0625", true, false}, {"0.0625", "0.03", true, false}, {"0.0312", "0.0312", true, true},
      {"0.0625", "0.5", true, true},   {"1.9", "2", false, false},      {"2", "1.9", false, false},
      {"2", "2", false, true},         {".", "5", false, false},
  };
  for (const TCase& c : cases) {
    SetGrid(Window->Grid, "0.5", "0.5", true);
    Window->ShowGrid = true;
    // Starts as true, so the check below also fails if the dialog never opens.
    bool gridShownMeanwhile = true;
    TDialogScript& script = Driver.Dialog("GRID");
    // The function runs while the dialog is open, before the fields are filled in. The references
    // it captures are still valid then, because the dialog is over when Command returns.
    script.Do([&](TDialog&) { gridShownMeanwhile = Window->ShowGrid; }).Retype(101, c.Horz).Retype(102, c.Vert);
    script.Press(c.Inches ? 103 : 104).Ok();
    if (!c.Accepted) Driver.MessageBox(IDOK);
    // Boxes from earlier cases are still counted, hence the comparison by difference.
    const size_t boxes = Boxes().size();
    Window->Command(cmDefineGrid);
    EXPECT_FALSE(gridShownMeanwhile);
    EXPECT_TRUE(Window->ShowGrid);
    if (c.Accepted) {
      EXPECT_EQ(boxes, Boxes().size()) << c.Horz << " " << c.Vert;
      EXPECT_STREQ(c.Horz, Window->Grid.HorzText);
      EXPECT_STREQ(c.Vert, Window->Grid.VertText);
      EXPECT_EQ(c.Inches ? 1 : 0, int(Window->Grid.Inches));  // a packed field: read, not bound
    } else {
      ASSERT_EQ(boxes + 1, Boxes().size()) << c.Horz << " " << c.Vert;
      EXPECT_EQ("Grid size too small", Boxes().back().Text);
      EXPECT_EQ("Error", Boxes().back().Caption);
      EXPECT_EQ(MB_OK | MB_ICONHAND, Boxes().back().Flags);
      EXPECT_EQ(Window.get(), Boxes().back().Owner);
      EXPECT_STREQ("0.5", Window->Grid.HorzText);
      EXPECT_EQ(1, int(Window->Grid.Inches));
    }
  }
}

TEST_F(LabWindowEdit, ShowGridAndSnappingToggle) {
  Window->Command(cmShowGrid);
  Window->Command(cmSnapping);
  EXPECT_TRUE(Window->ShowGrid && Window->Snapping);
  Window->Command(cmShowGrid);
  Window->Command(cmSnapping);
  EXPECT_FALSE(Window->ShowGrid || Window->Snapping);
}

// ---- label type

TEST_F(LabWindowEdit, SelectingALabelTypeRelaysTheLabelAndRemembersTheChoice) {
  Window->Command(cmAddRectangle);
  Window->Modified = false;
  Driver.Dialog("LABSEL").Select(401, "Wide 105.8 x 50").Press(IDOK);
  Window->Command(cmSelectLabelType);
  EXPECT_EQ(LabelTypeAt(1), Window->LabelType);
  EXPECT_EQ(LabelTypeAt(1), CurrentLabelType);
  EXPECT_EQ(400, Canvas().PixelWidth);
  EXPECT_EQ("Wide 105.8 x 50", Canvas().LabelTypeName);
  EXPECT_EQ("Wide 105.8 x 50", GetPrivateProfileString("Defaults", "NewLabel", "", ProgramFiles().IniFileName));
  EXPECT_FALSE(Window->Modified);

  Driver.Dialog("LABSEL").Select(401, "Address 63.5 x 38.1").Cancel();
  Window->Command(cmSelectLabelType);
  EXPECT_EQ(LabelTypeAt(1), Window->LabelType);
  EXPECT_EQ(LabelTypeAt(1), CurrentLabelType);
  // The ini file would outlast the test, so the stored choice is removed with it. The checks above
  // are expectations, which do not leave the function, so this line is reached even when one of
  // them fails.
  QFile::remove(ProgramFiles().IniFileName);
}

TEST_F(LabWindowEdit, WithoutLabelTypesSelectAndPrintSaySo) {
  SetLabelTypes(std::make_unique<TCollection>(10, 5));
  TLabWindow window;
  window.SetupWindow();
  Driver.MessageBox(IDOK).MessageBox(IDOK);
  window.Command(cmSelectLabelType);
  window.Command(cmPrint);
  const std::vector<TModalRecord> boxes = Boxes();
  ASSERT_EQ(2u, boxes.size());
  for (const TModalRecord& box : boxes) {
    EXPECT_EQ("No label type is defined yet. Use Labels, Add Label Definition to add one.", box.Text);
    EXPECT_EQ(&window, box.Owner);
  }
  EXPECT_TRUE(Driver.Asked(TModalKind::Dialog).empty());
  EXPECT_EQ(nullptr, window.LabelType);
  // The width of a canvas without a label type, the same as after the last type is deleted in the
  // next test.
  EXPECT_EQ(500, window.Canvas->PixelWidth);
}

TEST_F(LabWindowEdit, DeletingTheLabelTypeInUseMovesTheLabelToTheFirstLeft) {
  auto wide = std::make_unique<TLabWindow>();
  wide->resize(600, 400);
  wide->SetupWindow();
  wide->LabelType = LabelTypeAt(1);
  wide->Canvas->Reposition();
  {
    TLabWindow gone;  // a closed window hears of nothing afterwards
    gone.SetupWindow();
  }
  // The second type moves up to index 0. Window has lost its type and is laid out anew on that
  // one, while wide keeps the type it had, now found under the new index.
  DeleteLabelType(0);
  EXPECT_EQ(LabelTypeAt(0), Window->LabelType);
  EXPECT_EQ(400, Canvas().PixelWidth);
  EXPECT_EQ("Wide 105.8 x 50", Canvas().LabelTypeName);
  EXPECT_EQ(LabelTypeAt(0), wide->LabelType);

  DeleteLabelType(0);
  EXPECT_EQ(nullptr, Window->LabelType);
  EXPECT_EQ(nullptr, wide->LabelType);
  EXPECT_EQ(500, Canvas().PixelWidth);
}

// ---- menus and speed bar

// The window's command states shown on a menu, as the frame shows them on its own.
void ShowStates(const TLabWindow& window, QMenu& menu) {
  TCommandState state;
  state.AttachMenu(&menu);
  window.UpdateCommandStates(state);
}

TEST_F(LabWindowEdit, EditMenuFollowsUndoMarkSelectionAndClipboard) {
  auto edit = EditMenu();
  ShowStates(*Window, *edit);
  // Only Mark and Insert Object are open to an empty label with no mark, selection or copied
  // object.
  EXPECT_EQ((std::vector<int>{1, 9}), Enabled(*edit));

  Window->Command(cmAddRectangle);
  Window->Command(cmCopy);
  Window->Command(cmMark);
  ShowStates(*Window, *edit);
  // The add opens Undo, the mark Revert, the selection Cut and Copy, and the copied object Paste,
  // Paste With Position and the two pop-ups. Paste Link at 7 stays off, as the clipboard holds no
  // file.
  EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9, 11, 12}), Enabled(*edit));

  // Deselecting is no change: the add can still be undone.
  Window->Command(cmDeselectAll);
  ShowStates(*Window, *edit);
  // Cut and Copy, 4 and 5, go with the selection; the paste items depend on the clipboard and
  // stay.
  EXPECT_EQ((std::vector<int>{0, 1, 2, 6, 8, 9, 11, 12}), Enabled(*edit));

  // Undo and Redo say whether there is a step either way.
  TCommandState steps;
  Window->UpdateCommandStates(steps);
  EXPECT_TRUE(steps.IsEnabled(cmUndo) && !steps.IsEnabled(cmRedo));
  Window->Command(cmUndo);
  // The same state object is used again, so the update has to turn commands off as well as on.
  Window->UpdateCommandStates(steps);
  EXPECT_TRUE(!steps.IsEnabled(cmUndo) && steps.IsEnabled(cmRedo));

  // Commands that are not the window's keep their states.
  TCommandState state;
  state.Enable(cmNew, false);
  state.Enable(cmHelpIndex, false);
  Window->UpdateCommandStates(state);
  EXPECT_FALSE(state.IsEnabled(cmNew));
  EXPECT_FALSE(state.IsEnabled(cmHelpIndex));
}

TEST_F(LabWindowEdit, LayoutAndObjectsMenus) {
  auto layout = LayoutMenu();
  // With the items off at the start, those found enabled later were enabled by the window.
  for (QAction* action : layout->actions()) action->setEnabled(false);
  ShowStates(*Window, *layout);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 6, 7}), Enabled(*layout));
  EXPECT_EQ((std::vector<int>{4}), Checked(*layout));
  Window->Command(cmShowGrid);
  Window->Command(cmSnapping);
  Window->Command(cmShowRulers);
  ShowStates(*Window, *layout);
  EXPECT_EQ((std::vector<int>{1, 2}), Checked(*layout));

  auto objects = ObjectsMenu();
  ShowStates(*Window, *objects);
  // Modify Properties at 12 and Delete Object at 15 need a selection, which the rectangle added
  // next provides.
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}), Enabled(*objects));
  Window->Command(cmAddRectangle);
  ShowStates(*Window, *objects);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15}), Enabled(*objects));
}

TEST_F(LabWindowEdit, ActivationSetsTheSpeedBar) {
  const std::vector<int> buttons = {103, 105, 206, 280, 301, 302, 370, 304, 338, 303,
                                    308, 309, 315, 310, 316, 311, 312, 331, 305, 306};
  Window->Activate(true);
  // On an empty label just these three have nothing to work on: 280 is Undo, 305 Modify Properties
  // and 306 Delete Object.
  for (int button : buttons)
    EXPECT_EQ(button != 280 && button != 305 && button != 306, Frame.Enabled(button)) << button;
  Window->Command(cmAddRectangle);
  // Deactivating switches the buttons off although there is a selection and a step to undo;
  // activating again brings them back.
  Window->Activate(false);
  for (int button : buttons) EXPECT_FALSE(Frame.Enabled(button)) << button;
  Window->Activate(true);
  for (int button : buttons) EXPECT_TRUE(Frame.Enabled(button)) << button;
  // The window sets no state for these two, not even to off, so they have no entry.
  EXPECT_EQ(0u, Frame.Buttons.count(101));
  EXPECT_EQ(0u, Frame.Buttons.count(102));
}
