/*
 * Runs the real main window through start-up, menus, keys, window arrangement, dialogs and
 * closing, and checks what a user would see. FrameTest puts a fresh definition file in place and
 * removes the settings before each test; a test that needs other contents changes those files
 * before Start(), which reads them. A modal dialog holds up the command that opens it, so its
 * answers are queued on a TModalDriver first and the driver's records are read afterwards. Menu
 * items get their state while a menu opens, so tests call Open() again after a change.
 */
#include "FrameFixture.h"
#include "objects/Commands.h"

#include "app/HelpWindow.h"
#include "app/MainMenu.h"
#include "document/PasteWindow.h"
#include "objects/RectangleObject.h"
#include "platform/desktop/Profile.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "print/LabPrinter.h"
#include "stock/LabelTypes.h"
#include "stream/BufStream.h"
#include "support/NestedRecords.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTextBrowser>
#include <cmath>

namespace {

// A label file holding one rectangle, on the first shipped label type.
void WriteLabelFile(const QString& path) {
  // LabelTypeAt(0) below reads the loaded list, and this helper runs before Start(), so it loads
  // the definitions itself.
  LoadLabelTypes(ProgramFiles().DefFileName);
  TPasteWindow canvas(nullptr);
  canvas.LabelTypeName = LabelTypeAt(0)->Name;
  // The canvas is given as the parent, which makes the rectangle part of what is written: the test
  // that opens such a file counts one child.
  new TRectangleObject(&canvas);
  TBufStream s(path, stCreate, 512);
  s.Put(&canvas);
  s.Close();
  // Checked after Close(), so a failure while closing counts too. A failed ASSERT leaves just this
  // helper; the calling test goes on.
  ASSERT_EQ(s.Status, stOk);
}

// Follows the order of LabWindows(), in which a newly opened window comes last; the title tests
// compare whole lists and depend on that.
QStringList Titles(const TLabFrame& frame) {
  QStringList titles;
  for (TLabWindow* window : frame.LabWindows()) titles << window->windowTitle();
  return titles;
}

// A position past the end yields a null action and so an empty text, which fails the comparison
// instead of crashing the test.
QString MenuText(QMenu& menu, int position) { return At(menu, position) ? At(menu, position)->text() : QString(); }

}  // namespace

// ---- start-up

TEST_F(FrameTest, StartsWithOneUntitledLabelWindow) {
  auto frame = Start();
  EXPECT_EQ(frame->windowTitle(), "Tagwright");
  EXPECT_FALSE(frame->windowIcon().isNull());
  ASSERT_EQ(Titles(*frame), QStringList{"Untitled"});
  EXPECT_EQ(SubWindowOf(frame->LabWindows()[0])->windowTitle(), "Untitled");
  EXPECT_EQ(frame->ActiveLabWindow(), frame->LabWindows()[0]);
  EXPECT_FALSE(frame->WorkspaceGraphics());
  // A sub window's geometry is relative to the viewport, so the area to compare with starts at 0,0
  // and not at the viewport's place on the screen.
  const QRect workspace(QPoint(0, 0), frame->Workspace()->viewport()->size());
  EXPECT_TRUE(workspace.contains(SubWindowOf(frame->LabWindows()[0])->geometry()));
}

TEST_F(FrameTest, AnExistingFileOnTheCommandLineOpensCaptionedWithItsName) {
  // A blank in the name: the whole command line is one file name.
  const QString path = Dir.Path("my label.twl");
  // Written before the program starts, because the command line is read during start-up.
  WriteLabelFile(path);
  auto frame = Start(path);
  ASSERT_EQ(Titles(*frame), QStringList{path});
  TLabWindow* window = frame->LabWindows()[0];
  EXPECT_EQ(SubWindowOf(window)->windowTitle(), path);
  EXPECT_EQ(window->FileName, path);
  ASSERT_TRUE(window->Canvas);
  EXPECT_EQ(window->Canvas->ChildCount(), 1);
  EXPECT_FALSE(window->Modified);
}

TEST_F(FrameTest, ADeeplyNestedDefinitionFileStartsTheProgramWithNoLabelTypes) {
  for (const int depth : {100, 2300, 26000}) {
    // Replaces the shipped definitions that SetUp() copied. SetUp() does not run again between the
    // depths, so each round removes the file of the round before.
    QFile::remove(ProgramFiles().DefFileName);
    QFile file(ProgramFiles().DefFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(NestedCollections(depth));
    file.close();
    // A new driver for each depth starts with no records, so the count of one message below holds
    // in every round.
    TModalDriver driver;
    driver.MessageBox(IDOK);
    auto frame = Start();
    ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u) << depth;
    EXPECT_EQ(driver.Asked(TModalKind::MessageBox)[0].Text, "Unable to load label definition file");
    EXPECT_EQ(LabelTypeCount(), 0) << depth;
    ASSERT_EQ(Titles(*frame), QStringList{"Untitled"}) << "the program goes on";
    EXPECT_EQ(frame->LabWindows()[0]->LabelType, nullptr);
  }
}

// ---- the menu

TEST_F(FrameTest, MenuHundredHasItsPopupsItemsAndHints) {
  auto frame = Start();
  const QStringList popups = {"&File", "&Edit", "&Layout", "&Objects", "La&bels", "&Window", "&Help"};
  // The list above is indexed up to MainPopupCount, so a pop-up added to the main menu needs its
  // title there as well.
  for (int i = 0; i < MainPopupCount; ++i) EXPECT_EQ(frame->MenuPopup(i)->title(), popups[i]);
  QMenu& edit = *frame->MenuPopup(EditPopup);
  EXPECT_EQ(MenuText(edit, 5), "&Cut\tCtrl+X");
  EXPECT_TRUE(At(edit, 4)->isSeparator());
  EXPECT_EQ(At(edit, 12)->menu()->title(), "Paste &Alignment");
  EXPECT_EQ(At(edit, 13)->menu()->actions().size(), 3);
  QMenu& objects = Open(*frame, ObjectsPopup);
  EXPECT_EQ(At(objects, 4)->menu()->title(), "&Graphic");
  EXPECT_EQ(MenuCommand(At(*At(objects, 4)->menu(), 1)), 310);
  // The kinds that came later, after the clipboard text.
  EXPECT_EQ(MenuText(objects, 11), "&Unique Input Field");
  EXPECT_EQ(MenuText(objects, 12), "Ba&rcode");
  EXPECT_EQ(MenuText(objects, 13), "&Line");
  EXPECT_EQ(MenuText(objects, 14), "Co&mposed Text");
  EXPECT_EQ(MenuText(objects, 17), "(Also Right Mouse Button)");
  EXPECT_FALSE(At(objects, 17)->isEnabled());
  EXPECT_EQ(MenuText(objects, 19), "&Delete Object\tDel");
}

TEST_F(FrameTest, WithoutALabelWindowOnlyTheFrameCommandsAreAvailable) {
  auto frame = Start();
  // Something to uncheck: the window's rulers are shown.
  Open(*frame, LayoutPopup);
  CloseAll(*frame);
  ASSERT_TRUE(frame->LabWindows().empty());
  EXPECT_EQ(frame->ActiveLabWindow(), nullptr);

  QMenu& file = Open(*frame, FilePopup);
  // Positions count separators too, as entry 4 of the Edit menu shows, which is why the lists of
  // positions have gaps. An entry added to a menu shifts the numbers after it.
  for (int position : {4, 5, 6, 8, 9, 10}) EXPECT_FALSE(At(file, position)->isEnabled()) << position;
  for (int position : {0, 1, 2, 3, 11, 13}) EXPECT_TRUE(At(file, position)->isEnabled()) << position;
  QMenu& edit = Open(*frame, EditPopup);
  for (int position : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 15})
    EXPECT_FALSE(At(edit, position)->isEnabled()) << position;
  QMenu& layout = Open(*frame, LayoutPopup);
  for (int position : {0, 1, 2, 4, 6, 7, 9, 10, 11}) EXPECT_FALSE(At(layout, position)->isEnabled()) << position;
  // Being disabled is not enough: the check marks set while a window was open must go as well.
  for (int position : {1, 2, 4}) EXPECT_FALSE(At(layout, position)->isChecked()) << position;
  QMenu& objects = Open(*frame, ObjectsPopup);
  for (int position : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19})
    EXPECT_FALSE(At(objects, position)->isEnabled()) << position;
  QMenu& labels = Open(*frame, LabelsPopup);
  EXPECT_FALSE(At(labels, 0)->isEnabled());
  for (int position : {1, 2, 3}) EXPECT_TRUE(At(labels, position)->isEnabled()) << position;
  QMenu& window = Open(*frame, WindowPopup);
  ASSERT_EQ(window.actions().size(), 4);  // no window listed
  for (int position : {0, 1, 2, 3}) EXPECT_FALSE(At(window, position)->isEnabled()) << position;

  // A label command has nowhere to go; a frame command still works.
  EXPECT_FALSE(frame->Command(cmAddRectangle));
  EXPECT_TRUE(frame->Command(cmNew));
  EXPECT_EQ(frame->LabWindows().size(), 1u);
  // Opened again, since the items are enabled or disabled on the way to showing the menu.
  EXPECT_TRUE(At(Open(*frame, FilePopup), 4)->isEnabled());
  EXPECT_TRUE(At(Open(*frame, LabelsPopup), 0)->isEnabled());
}

TEST_F(FrameTest, TheWindowMenuListsTheLabelWindowsAfterItsItems) {
  auto frame = Start();
  frame->Command(cmNew);
  QMenu& menu = Open(*frame, WindowPopup);
  // Four fixed items, a separator and two windows make 7. Without a label window the separator is
  // missing as well, which leaves 4.
  ASSERT_EQ(menu.actions().size(), 7);
  EXPECT_TRUE(At(menu, 4)->isSeparator());
  EXPECT_EQ(MenuText(menu, 5), "&1 Untitled");
  EXPECT_FALSE(At(menu, 5)->isChecked());
  EXPECT_TRUE(At(menu, 6)->isChecked());  // the new one is active
  At(menu, 5)->trigger();
  EXPECT_EQ(frame->ActiveLabWindow(), frame->LabWindows()[0]);
  // Adding to the old list would give 7 + 3 = 10 entries, the separator and both windows a second
  // time.
  EXPECT_EQ(Open(*frame, WindowPopup).actions().size(), 7);  // listed again, not added to
}

TEST_F(FrameTest, MenuItemsAndCommandsReachTheActiveLabelWindow) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  ASSERT_TRUE(window && window->Canvas);
  QMenu& objects = Open(*frame, ObjectsPopup);
  At(*At(objects, 4)->menu(), 1)->trigger();  // Graphic, Rectangle
  EXPECT_EQ(window->Canvas->ChildCount(), 1);
  EXPECT_TRUE(window->Modified);
  EXPECT_TRUE(frame->Command(cmDeselectAll));  // Esc: deselect
  EXPECT_EQ(window->Canvas->Selected, nullptr);
}

TEST_F(FrameTest, TheKeysReachTheLabelButNotFromEditsOrDialogs) {
  auto frame = Start();
  // The keys take effect in the active window, so the test waits for activation before it presses
  // one.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  TLabWindow* window = frame->ActiveLabWindow();
  frame->Command(cmAddRectangle);
  ASSERT_TRUE(window->Canvas->Selected);
  const QRect before = window->Canvas->Selected->OuterRect();
  QTest::keyClick(window, Qt::Key_Right);
  QTest::keyClick(window, Qt::Key_Down, Qt::ShiftModifier);
  // Right moves the object by one and Shift+Down makes it one taller: a rectangle at 10,10 of 50 x
  // 30 ends at 11,10 with 50 x 31.
  EXPECT_EQ(window->Canvas->Selected->OuterRect(), before.translated(1, 0).adjusted(0, 0, 0, 1));

  // An edit in the main window keeps the keys it uses.
  QLineEdit edit("abc", window);
  // The edit lives on the stack although the label window is its parent. It is declared after the
  // frame and so destroyed first, which takes it off its parent before the parent deletes its
  // children.
  edit.show();
  edit.setFocus();
  // The cursor starts behind the c. Left puts it between b and c, and Delete then removes the c,
  // not the selected rectangle.
  QTest::keyClick(&edit, Qt::Key_Left);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), "ab");
  EXPECT_EQ(window->Canvas->ChildCount(), 1);

  // A dialog's keys are the dialog's.
  TModalDriver driver;
  // Both keys would change the rectangle if they reached the label, so the unchanged count and
  // position below show that the dialog kept them.
  driver.Dialog("ABOUTR").Key(Qt::Key_Delete).Key(Qt::Key_Left).Press(IDOK);
  frame->Command(cmAbout);
  EXPECT_EQ(window->Canvas->ChildCount(), 1);
  EXPECT_EQ(window->Canvas->Selected->OuterRect(), before.translated(1, 0).adjusted(0, 0, 0, 1));

  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  // The edit had the focus and still exists, so the label window takes the focus back before
  // Delete is meant for the label.
  window->setFocus();
  QTest::keyClick(window, Qt::Key_Delete);
  EXPECT_EQ(window->Canvas->ChildCount(), 0);
}

// ---- the workspace picture

TEST_F(FrameTest, TheWorkspaceItemStaysLastAndNamesWhatChoosingItDoes) {
  auto frame = Start();
  // The second round catches an item that is added again, or loses its last place, when the menu
  // is opened once more.
  for (int round = 0; round < 2; ++round) {
    QMenu& help = Open(*frame, HelpPopup);
    int found = 0;
    // Each comparison adds 1 or 0, so found counts the entries with this command.
    for (QAction* action : help.actions()) found += MenuCommand(action) == cmWorkspaceGraphics;
    EXPECT_EQ(found, 1);
    EXPECT_EQ(MenuCommand(help.actions().last()), cmWorkspaceGraphics);
    EXPECT_EQ(help.actions().last()->text(), "&Enable Workspace Graphics");
  }
  frame->Command(cmWorkspaceGraphics);
  QMenu& help = Open(*frame, HelpPopup);
  EXPECT_EQ(help.actions().size(), 6);
  EXPECT_EQ(help.actions().last()->text(), "&Disable Workspace Graphics");
}

TEST_F(FrameTest, WorkspaceGraphicsPaintAtOnceAndAreRememberedForTheNextStart) {
  const QImage tile = QImage(":/images/BACK1.png").convertToFormat(QImage::Format_RGB32);
  // An image that failed to load would have an empty size, and the pixel comparison below would
  // mean nothing.
  ASSERT_EQ(tile.size(), QSize(208, 180));
  auto shows = [&tile](TLabFrame& frame) {
    // The corner of the workspace, where no label window lies after arranging them away.
    for (QMdiSubWindow* sub : frame.Workspace()->subWindowList()) sub->move(400, 300);
    // Both images are brought to the same format, so their pixel values can be compared directly.
    const QImage shot = frame.Workspace()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int same = 0;
    // The 60 x 60 corner lies inside the first tile of 208 x 180, so the same coordinates serve
    // for both images. All 3600 pixels must agree.
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) same += shot.pixel(x, y) == tile.pixel(x, y);
    return same == 3600;
  };
  {
    auto frame = Start();
    EXPECT_FALSE(shows(*frame));
    frame->Command(cmWorkspaceGraphics);
    EXPECT_TRUE(frame->WorkspaceGraphics());
    EXPECT_TRUE(shows(*frame));
    // The default of -1 tells a missing entry from a stored 0 or 1.
    EXPECT_EQ(GetPrivateProfileInt("Defaults", "MDIBackground", -1, ProgramFiles().IniFileName), 1);
  }
  {
    // The first frame was destroyed at the end of its block, so this one can know the choice only
    // from the settings file.
    auto frame = Start();
    EXPECT_TRUE(frame->WorkspaceGraphics());
    EXPECT_TRUE(shows(*frame));
    frame->Command(cmWorkspaceGraphics);
    EXPECT_FALSE(shows(*frame));
    EXPECT_EQ(GetPrivateProfileInt("Defaults", "MDIBackground", -1, ProgramFiles().IniFileName), 0);
  }
}

TEST_F(FrameTest, OnlyMDIBackgroundOneTurnsThePictureOn) {
  for (const char* value : {"2", "yes", ""}) {
    // Written before Start(), because the setting is read at start-up. The frame is a temporary
    // and is gone before the next value is tried.
    WritePrivateProfileString("Defaults", "MDIBackground", value, ProgramFiles().IniFileName);
    EXPECT_FALSE(Start()->WorkspaceGraphics()) << value;
  }
}

// ---- arranging the label windows

TEST_F(FrameTest, TileSetsTheWindowsSideBySideAndTileOnTopOneAboveTheOther) {
  auto frame = Start();
  frame->Command(cmNew);
  const std::vector<TLabWindow*> windows = frame->LabWindows();
  ASSERT_EQ(windows.size(), 2u);
  const QSize space = frame->Workspace()->viewport()->size();
  QRect first, second;
  // Reads both places anew. It has to be called after each arranging command, or the checks would
  // look at the old rectangles.
  auto geometries = [&] {
    first = SubWindowOf(windows[0])->geometry();
    second = SubWindowOf(windows[1])->geometry();
  };

  frame->Command(cmTile);
  geometries();
  EXPECT_EQ(first.top(), 0);
  EXPECT_EQ(second.top(), 0);
  EXPECT_EQ(first.height(), space.height());
  // Whole-number division: a workspace 801 wide gives two windows of 400 and leaves one pixel
  // over.
  EXPECT_EQ(first.width(), space.width() / 2);
  EXPECT_EQ(second.width(), space.width() / 2);
  EXPECT_NE(first.left(), second.left());
  // Which window goes to the left is left open; the distance between them is what must be half the
  // width.
  EXPECT_EQ(std::abs(first.left() - second.left()), space.width() / 2);

  frame->Command(cmTileOnTop);
  geometries();
  EXPECT_EQ(first.left(), 0);
  EXPECT_EQ(second.left(), 0);
  EXPECT_EQ(first.width(), space.width());
  EXPECT_EQ(first.height(), space.height() / 2);
  EXPECT_EQ(std::abs(first.top() - second.top()), space.height() / 2);
}

TEST_F(FrameTest, TilingRestoresAMaximizedWindowAndLeavesTheIconRow) {
  auto frame = Start();
  frame->Command(cmNew);
  frame->Command(cmNew);
  const std::vector<TLabWindow*> windows = frame->LabWindows();
  // Of the three windows the first becomes an icon, the second is maximized and the third stays as
  // it is, so tiling meets all three states.
  SubWindowOf(windows[0])->showMinimized();
  SubWindowOf(windows[1])->showMaximized();
  frame->Command(cmArrangeIcons);
  const QRect icon = SubWindowOf(windows[0])->geometry();
  const int bottom = frame->Workspace()->viewport()->height();
  // QRect::bottom() is the last row inside the rectangle. An icon 30 high at the foot of a
  // workspace 600 high has its top at 570 and its bottom at 599, hence the + 1.
  EXPECT_EQ(icon.bottom() + 1, bottom);
  EXPECT_EQ(icon.left(), 0);
  frame->Command(cmTile);
  EXPECT_FALSE(SubWindowOf(windows[1])->isMaximized());
  const QRect a = SubWindowOf(windows[1])->geometry();
  const QRect b = SubWindowOf(windows[2])->geometry();
  EXPECT_EQ(a.top(), 0);
  // The tiled windows stop above the icon row: with a height of 600 and an icon of 30 they are 570
  // high.
  EXPECT_EQ(a.height(), bottom - icon.height());
  // Dividing and multiplying by 2 drops an odd last pixel, so 801 is compared as 800, the sum of
  // two halves of 400.
  EXPECT_EQ(a.width() + b.width(), frame->Workspace()->viewport()->width() / 2 * 2);
  EXPECT_TRUE(SubWindowOf(windows[0])->isMinimized());
}

TEST_F(FrameTest, EachNewWindowHasATitleOfItsOwnUntilSaved) {
  auto frame = Start();
  frame->Command(cmNew);
  frame->Command(cmNew);
  EXPECT_EQ(Titles(*frame), (QStringList{"Untitled", "Untitled 2", "Untitled 3"}));
  SubWindowOf(frame->LabWindows()[1])->close();
  // Carries out pending deferred deletions at once, as the test runs no event loop of its own that
  // would do it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frame->Command(cmNew);  // the name given up is free again
  // The new window takes the free number 2 but comes last in the list, so the titles are no longer
  // in number order.
  EXPECT_EQ(Titles(*frame), (QStringList{"Untitled", "Untitled 3", "Untitled 2"}));
  TLabWindow* saved = frame->LabWindows()[0];
  TModalDriver driver;
  // The window has no file name yet, so Save asks for one; the answer must be waiting before the
  // command runs.
  driver.FileName(Dir.Path("first.twl"));
  saved->Command(cmSave);
  EXPECT_EQ(SubWindowOf(saved)->windowTitle(), Dir.Path("first.twl"));
  frame->Command(cmNew);
  EXPECT_EQ(Titles(*frame).last(), "Untitled");
  // The question before closing names the window as its title bar does.
  TLabWindow* second = frame->LabWindows()[2];
  // Modified is what makes CanClose() ask. Cancel as the answer means the window may not close.
  second->Modified = true;
  driver.MessageBox(IDCANCEL);
  EXPECT_FALSE(second->CanClose());
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).back().Caption, "Untitled 2");
}

TEST_F(FrameTest, NewWindowsCascadeInsideTheWorkspaceWhateverItsSize) {
  for (const QSize frameSize : {QSize(1000, 720), QSize(520, 380), QSize(300, 240)}) {
    auto frame = Start();
    frame->resize(frameSize);
    // Lets the workspace take up the frame's new size before its viewport is measured.
    QCoreApplication::processEvents();
    const QRect room(QPoint(0, 0), frame->Workspace()->viewport()->size());
    QPoint previous;
    for (int i = 0; i < 14; ++i) {
      TLabWindow* window = i == 0 ? frame->LabWindows()[0] : frame->NewLabWindow();
      // Gives the first window a known place and half the room's size, so the windows after it
      // have somewhere to step to.
      if (i == 0) SubWindowOf(window)->setGeometry(QRect(QPoint(0, 0), room.size() / 2));
      const QRect place = SubWindowOf(window)->geometry();
      EXPECT_TRUE(room.contains(place)) << frameSize << " window " << i << " at " << place << " in " << room;
      // A window at 0,0 has begun the cascade again at the corner, so its step from the one before
      // is not checked. Otherwise the step goes right and down by the same amount, as from 20,20
      // to 40,40.
      if (i > 0 && place.topLeft() != QPoint(0, 0)) {
        const QPoint step = place.topLeft() - previous;
        EXPECT_EQ(step.x(), step.y()) << i;
        EXPECT_GT(step.x(), 0) << i;
      }
      previous = place.topLeft();
    }
  }
}

TEST_F(FrameTest, TheZoomBoxShowsAndSetsTheActiveWindowsZoom) {
  auto frame = Start();
  QComboBox* box = frame->StatusLine()->ZoomBox();
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->currentText(), "100 %");
  TLabWindow* first = frame->ActiveLabWindow();
  frame->Command(cmZoomIn);  // Ctrl++ comes this way
  EXPECT_EQ(first->Zoom(), 150);
  EXPECT_EQ(box->currentText(), "150 %");
  frame->Command(cmNew);
  EXPECT_EQ(box->currentText(), "100 %");  // each window has its own
  box->setCurrentIndex(box->findText("400 %"));
  // QComboBox does not emit activated when the index is set from code, so the test sends it as a
  // choice by the user would.
  emit box->activated(box->currentIndex());
  EXPECT_EQ(frame->ActiveLabWindow()->Zoom(), 400);
  EXPECT_EQ(first->Zoom(), 150);
  // Changing the active window must be enough to update the box; no zoom command is sent here.
  frame->Workspace()->setActiveSubWindow(SubWindowOf(first));
  EXPECT_EQ(box->currentText(), "150 %");
  CloseAll(*frame);
  EXPECT_FALSE(box->isEnabled());
}

// ---- closing

TEST_F(FrameTest, ExitAsksEveryChangedLabelAndOneCancelKeepsAllOpen) {
  auto frame = Start();
  frame->Command(cmNew);
  for (TLabWindow* window : frame->LabWindows()) window->Modified = true;
  TModalDriver driver;
  // The first label agrees to close and the second refuses. Both must still be open afterwards, so
  // no window may close before all have been asked.
  driver.MessageBox(IDNO).MessageBox(IDCANCEL);
  frame->Command(cmExit);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).size(), 2u);
  EXPECT_TRUE(frame->isVisible());
  ASSERT_EQ(frame->LabWindows().size(), 2u);
  for (TLabWindow* window : frame->LabWindows()) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Canvas) << "a window kept open keeps its label";
  }
}

TEST_F(FrameTest, ExitClosesWhenEveryLabelAgrees) {
  auto frame = Start();
  frame->Command(cmNew);
  frame->LabWindows()[1]->Modified = true;
  TModalDriver driver;
  driver.MessageBox(IDNO);
  frame->Command(cmExit);
  // Two windows but one question: the unchanged label is not asked about.
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  EXPECT_FALSE(frame->isVisible());
}

TEST_F(FrameTest, ClosingOneLabelWindowAsksIt) {
  auto frame = Start();
  TLabWindow* window = frame->LabWindows()[0];
  window->Modified = true;
  {
    // Each attempt to close has its own driver, so the Cancel of the first cannot mix with the No
    // of the second.
    TModalDriver driver;
    driver.MessageBox(IDCANCEL);
    SubWindowOf(window)->close();
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(frame->LabWindows().size(), 1u);
  {
    TModalDriver driver;
    driver.MessageBox(IDNO);
    SubWindowOf(window)->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame->LabWindows().empty());
}

// ---- the frame's dialogs

TEST_F(FrameTest, OpenAsksForALabelFileAndOpensTheChosenOne) {
  const QString path = Dir.Path("shop.twl");
  WriteLabelFile(path);
  auto frame = Start();
  TModalDriver driver;
  // The answers are used in the order given: the first Open is cancelled and adds no window, the
  // second gets the path.
  driver.Cancel().FileName(path);
  frame->Command(cmOpen);
  EXPECT_EQ(frame->LabWindows().size(), 1u);
  frame->Command(cmOpen);
  EXPECT_EQ(Titles(*frame), (QStringList{"Untitled", path}));
  const TModalRecord asked = driver.Asked(TModalKind::OpenFile)[0];
  EXPECT_EQ(asked.Caption, "Load Label");
  EXPECT_EQ(asked.FilterName, "Tagwright Files(*.TWL)");
  EXPECT_EQ(asked.FilterPattern, "*.TWL");
  EXPECT_EQ(asked.DefaultExt, "twl");
  EXPECT_EQ(asked.FileName, "*.twl");
}

TEST_F(FrameTest, PrinterSetupKeepsTheChoiceForLaterPrinting) {
  auto frame = Start();
  // Printing goes through LabelPrinter(), so it has to be the frame's own printer for the choice
  // made in the setup to count.
  ASSERT_EQ(LabelPrinter(), &frame->Printer());
  const QString pdf = Dir.Path("labels.pdf");
  TModalDriver driver;
  // The function stands in for the user's choices in the dialog: it sets the output file on the
  // printer being set up.
  driver.PrinterSetup([&pdf](QPrinter& printer) { printer.setOutputFileName(pdf); }).Cancel();
  frame->Command(cmPrinterSetup);
  EXPECT_EQ(LabelPrinter()->Printer().outputFileName(), pdf);
  frame->Command(cmPrinterSetup);  // cancelled: the choice stands
  EXPECT_EQ(LabelPrinter()->Printer().outputFileName(), pdf);
  EXPECT_EQ(driver.Asked(TModalKind::PrinterSetup).size(), 2u);
}

TEST_F(FrameTest, AboutShowsTheReleaseAndClosesWithOk) {
  auto frame = Start();
  TModalDriver driver;
  QString shown;
  driver.Dialog("ABOUTR")
      .Do([&shown](TDialog& dialog) {
        // The texts are gathered while the dialog is open, before the next step presses OK.
        for (QLabel* label : dialog.findChildren<QLabel*>()) shown += label->text() + "\n";
      })
      .Press(IDOK);
  frame->Command(cmAbout);
  const TModalRecord asked = driver.Asked(TModalKind::Dialog)[0];
  EXPECT_EQ(asked.Caption, "About");
  EXPECT_EQ(asked.Result, IDOK);
  EXPECT_TRUE(shown.contains("Tagwright - Release 1.1")) << shown;
}

TEST_F(FrameTest, HelpShowsTheProgramsOwnPages) {
  auto frame = Start();
  EXPECT_EQ(frame->HelpWindow(), nullptr);
  frame->Command(cmHelpIndex);
  THelpWindow* help = frame->HelpWindow();
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentPage(), "index.html");
  EXPECT_TRUE(help->Browser()->toPlainText().contains("Contents"));
  frame->Command(cmUsingHelp);
  // The second help command turns the page in the window already open instead of creating another.
  EXPECT_EQ(frame->HelpWindow(), help);
  EXPECT_EQ(help->CurrentPage(), "usinghelp.html");
  EXPECT_TRUE(help->Browser()->toPlainText().contains("Back"));
  // Every link of the contents leads to a page of the help.
  help->ShowPage(THelpWindow::IndexPage);
  const QString html = help->Browser()->toHtml();
  for (const char* page : {"window.html", "designing.html", "labeltypes.html", "printing.html", "usinghelp.html"}) {
    EXPECT_TRUE(html.contains(page)) << page;
    EXPECT_TRUE(QFile::exists(QString(":/help/") + page)) << page;
  }
  frame->close();
  // The frame object still exists at this point. Closing it hides the help window, and the pointer
  // is still used here.
  EXPECT_FALSE(help->isVisible());
}

TEST_F(FrameTest, TheLabelDefinitionCommandsRunTheirDialogsWithoutALabelWindow) {
  auto frame = Start();
  CloseAll(*frame);
  TModalDriver driver;
  // The dialogs are scripted in the order in which commands 402, 403 and 404 open them.
  driver.Dialog("LABDEF").Cancel();
  driver.Dialog("LABMOD").Cancel();
  driver.Dialog("LABDEL").Cancel();
  for (int command : {402, 403, 404}) EXPECT_TRUE(frame->Command(command));
  ASSERT_EQ(driver.Asked(TModalKind::Dialog).size(), 3u);
  // With no label window left, the frame itself must be the owner of the dialog.
  EXPECT_EQ(driver.Asked(TModalKind::Dialog)[0].Owner, frame.get());
}
