// The keys of the main window, pressed on the real frame: each sends its command, the menus show
// the keys that work, and neither a dialog nor a text edit loses a key to the frame.
#include "FrameFixture.h"

#include "app/Accelerators.h"
#include "app/MainMenu.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"

#include <QLineEdit>

namespace {

// The main window with its commands noted instead of carried out, but for the few the test
// needs done: a label window to work in and a dialog to open.
class TKeyFrame : public TLabFrame {
public:
  TKeyFrame() : TLabFrame(QString()) {}
  bool Command(int id) override {
    Sent.push_back(id);
    return id == cmNew || id == cmAbout ? TLabFrame::Command(id) : true;
  }
  std::vector<int> Sent;
};

struct TKey {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  int Command;
  bool EditKeepsIt;  // a text edit uses the key itself
};

const TKey KeyTable[] = {
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, cmNew, false},
    {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, cmOpen, false},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, cmSave, false},
    {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, cmSaveAs, false},
    {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, cmPrint, false},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, cmUndo, true},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, cmRedo, true},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, cmRedo, true},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, cmCut, true},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, cmCopy, true},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, cmPaste, true},
    {"Shift+Del", Qt::Key_Delete, Qt::ShiftModifier, cmCut, true},
    {"Ctrl+Ins", Qt::Key_Insert, Qt::ControlModifier, cmCopy, true},
    {"Shift+Ins", Qt::Key_Insert, Qt::ShiftModifier, cmPaste, true},
    {"Del", Qt::Key_Delete, Qt::NoModifier, cmDeleteObject, true},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, cmSelectAll, true},
    {"F1", Qt::Key_F1, Qt::NoModifier, cmHelpIndex, false},
    {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, cmZoomIn, false},
    {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, cmZoomIn, false},
    {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, cmZoomOut, false},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, cmZoomActualSize, false},
    {"Left", Qt::Key_Left, Qt::NoModifier, cmMoveLeft, true},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, cmSizeDown, false},  // a one-line edit has no use for it
    {"Esc", Qt::Key_Escape, Qt::NoModifier, cmDeselectAll, false},
};

class Keys : public FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    Frame = std::make_unique<TKeyFrame>();
    Frame->show();
    Frame->SetupWindow();
    Frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    Frame->Sent.clear();
  }
  // The command the key sent, 0 when none.
  int Press(QWidget* target, const TKey& key) {
    Frame->Sent.clear();
    QTest::keyClick(target, key.Key, key.Modifiers);
    return Frame->Sent.empty() ? 0 : Frame->Sent.back();
  }

  // Every key of the table, pressed where the focus is in the label window.
  void ExpectEachKeySendsItsCommand() {
    Frame->ActiveLabWindow()->setFocus();
    for (const TKey& key : KeyTable) {
      EXPECT_EQ(Press(QApplication::focusWidget(), key), key.Command) << key.Name;
      EXPECT_LE(Frame->Sent.size(), 1u) << key.Name;
    }
  }

  std::unique_ptr<TKeyFrame> Frame;
};

}  // namespace

TEST_F(Keys, EachKeyOnTheLabelWindowSendsItsCommand) {
  ASSERT_TRUE(Frame->ActiveLabWindow());
  ExpectEachKeySendsItsCommand();
}

TEST_F(Keys, ATextEditKeepsTheKeysItUsesAndPassesTheOthersOn) {
  QLineEdit edit("abc", Frame->ActiveLabWindow());
  edit.show();
  edit.setFocus();
  for (const TKey& key : KeyTable) {
    const int sent = Press(&edit, key);
    EXPECT_EQ(sent, key.EditKeepsIt ? 0 : key.Command) << key.Name;
    edit.setFocus();  // a command may have opened another window
  }
}

TEST_F(Keys, AnOpenDialogGetsEveryKeyAndTheFrameNone) {
  TModalDriver driver;
  TDialogScript& about = driver.Dialog("ABOUTR");
  for (const TKey& key : KeyTable)
    if (key.Key != Qt::Key_Escape) about.Key(key.Key, key.Modifiers);
  about.Press(IDOK);
  Frame->Command(cmAbout);
  EXPECT_EQ(Frame->Sent, std::vector<int>{cmAbout});
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  // Closed, it leaves the keys to the main window again.
  Frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
  ExpectEachKeySendsItsCommand();
}

TEST_F(Keys, MenuItemsShowTheirCommandsFirstKey) {
  struct TShown {
    int Popup;
    int Command;
    const char* Text;
  };
  const TShown shown[] = {
      {FilePopup, cmNew, "&New\tCtrl+N"},
      {FilePopup, cmSaveAs, "Save &as...\tCtrl+Shift+S"},
      {FilePopup, cmPrint, "&Print...\tCtrl+P"},
      {FilePopup, cmExit, "E&xit"},
      {EditPopup, cmUndo, "&Undo\tCtrl+Z"},
      {EditPopup, cmRedo, "Re&do\tCtrl+Shift+Z"},
      {EditPopup, cmCut, "&Cut\tCtrl+X"},
      {EditPopup, cmCopy, "C&opy\tCtrl+C"},
      {EditPopup, cmPaste, "&Paste\tCtrl+V"},
      {EditPopup, cmSelectAll, "Select &All\tCtrl+A"},
      {LayoutPopup, cmZoomIn, "Zoom &In\tCtrl++"},
      {LayoutPopup, cmZoomActualSize, "&Actual Size\tCtrl+0"},
      {ObjectsPopup, cmDeleteObject, "&Delete Object\tDel"},
      {HelpPopup, cmHelpIndex, "&Index\tF1"},
  };
  for (const TShown& item : shown) {
    QAction* action = FindMenuCommand(*Frame->MenuPopup(item.Popup), item.Command);
    ASSERT_TRUE(action) << item.Text;
    EXPECT_EQ(action->text(), item.Text);
  }
  // Every key a menu names is one the table binds to that item's command.
  for (int popup = 0; popup < MainPopupCount; ++popup)
    for (QAction* action : Frame->MenuPopup(popup)->findChildren<QAction*>()) {
      const QString text = action->text();
      if (!text.contains('\t') || !MenuCommand(action)) continue;
      const QKeySequence named(text.section('\t', 1), QKeySequence::NativeText);
      bool bound = false;
      for (const TAccelerator& a : Accelerators())
        bound = bound || (QKeySequence(a.Key) == named && a.Command == MenuCommand(action));
      EXPECT_TRUE(bound) << text.toStdString();
    }
}
