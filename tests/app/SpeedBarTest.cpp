/*
 * Drives the frame's button bar and status line with simulated mouse events and commands, then
 * compares positions, texts, enabled states and grabbed pixels. Each test starts a frame of its
 * own, which opens with one label window, and looks buttons up by command number. What a test does
 * to the label windows, by adding, selecting, activating or closing, has to show in the bar and
 * the status line without any refresh call from the test.
 */
#include "FrameFixture.h"
#include "objects/Commands.h"

#include "document/PasteView.h"
#include "document/PasteWindow.h"
#include "objects/LabObjWindow.h"

#include <QMouseEvent>

namespace {

// Gives nullptr for a command without a button, as 107 shows below; the other callers use the
// result unchecked, so they must name commands the bar has.
TSpeedButton* Button(TLabFrame& frame, int command) { return frame.SpeedBar()->Button(command); }

// Press and release are apart so that a test can look at the status line while the button is held.
// Points are in the widget's own coordinates: (5, 5) is inside a 24 by 24 button.
void Press(QWidget* widget, QPoint at = QPoint(5, 5)) { QTest::mousePress(widget, Qt::LeftButton, {}, at); }
void Release(QWidget* widget, QPoint at = QPoint(5, 5)) { QTest::mouseRelease(widget, Qt::LeftButton, {}, at); }

// Keeps the order of the bar, which matters where the result is compared with a whole list.
std::vector<int> EnabledButtons(TLabFrame& frame) {
  std::vector<int> enabled;
  for (TSpeedButton* button : frame.SpeedBar()->Buttons())
    if (button->isEnabled()) enabled.push_back(button->Command());
  return enabled;
}

}  // namespace

TEST_F(FrameTest, TheBarHasItsButtonsWhereTheRulePutsThem) {
  auto frame = Start();
  // Command and left edge. Neighbours stand 26 apart, a button's 24 and a gap of 2; a new group
  // starts 36 on, as from 54 to 90.
  const std::vector<std::pair<int, int>> expected = {
      {101, 2},   {102, 28},  {103, 54},  {280, 90},  {105, 126}, {106, 152}, {301, 188}, {302, 214},
      {206, 240}, {370, 266}, {304, 292}, {338, 318}, {303, 344}, {308, 370}, {309, 396}, {315, 422},
      {310, 448}, {316, 474}, {311, 500}, {312, 526}, {331, 552}, {340, 578}, {305, 614}, {306, 640}};
  const std::vector<TSpeedButton*> buttons = frame->SpeedBar()->Buttons();
  // Has to stop the test on a mismatch, since the loop indexes buttons by the length of expected.
  ASSERT_EQ(buttons.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(buttons[i]->Command(), expected[i].first);
    // In the client area, inside the bar's border.
    const QPoint client = buttons[i]->pos() - QPoint(TSpeedBar::Border, TSpeedBar::Border);
    EXPECT_EQ(client, QPoint(expected[i].second, 2)) << expected[i].first;
    EXPECT_EQ(buttons[i]->size(), QSize(24, 24));
  }
  EXPECT_EQ(Button(*frame, 107), nullptr);  // no picture, no button
  EXPECT_EQ(frame->SpeedBar()->BarHeight(), 30);
}

TEST_F(FrameTest, StatusLineBarAndWorkspaceShareTheClientArea) {
  auto frame = Start();
  frame->resize(800, 600);
  // Handles the events left by the resize before any geometry is read.
  QCoreApplication::processEvents();
  const QWidget* area = frame->centralWidget();
  const int w = area->width(), h = area->height();
  const int line = frame->StatusLine()->LineHeight();
  EXPECT_GT(line, 8);
  // The outer edges lie one pixel outside the area: left, right and bottom for the status line,
  // top and right for the bar. With h 560 and a line of 20, the workspace runs from 29 for 511
  // pixels and ends at 540, where the line begins.
  EXPECT_EQ(frame->StatusLine()->geometry(), QRect(-1, h - line, w + 2, line + 1));
  EXPECT_EQ(frame->SpeedBar()->geometry(), QRect(0, -1, w + 1, 30));
  EXPECT_EQ(frame->Workspace()->geometry(), QRect(0, 29, w, h - line - 29));
}

TEST_F(FrameTest, HoldingAButtonShowsItsTextAndLettingGoOffItSendsNothing) {
  auto frame = Start();
  TStatusLine* status = frame->StatusLine();
  // A text other than the default line, so that giving back the earlier text can be told from
  // falling back on the default.
  status->SetStatusText("Rectangle");
  Press(Button(*frame, 101));
  EXPECT_EQ(status->ShownText(), "Start new label file");
  // (-20, 40) is off the button, so the press is called off.
  Release(Button(*frame, 101), QPoint(-20, 40));
  EXPECT_EQ(status->ShownText(), "Rectangle");
  EXPECT_EQ(frame->LabWindows().size(), 1u);

  // Let go on the button: the command.
  Press(Button(*frame, 101));
  Release(Button(*frame, 101));
  EXPECT_EQ(frame->LabWindows().size(), 2u);
}

TEST_F(FrameTest, AButtonSendsItsCommandToTheActiveLabelWindow) {
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  QTest::mouseClick(Button(*frame, 310), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(window->Canvas);
  EXPECT_EQ(window->Canvas->ChildCount(), 1);
  // The keyboard goes back to the label window.
  EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == window);
}

TEST_F(FrameTest, SelectingARectangleNamesItAndEmptyCanvasBringsTheDefaultLine) {
  auto frame = Start();
  TStatusLine* status = frame->StatusLine();
  EXPECT_EQ(status->ShownText(), status->DefaultLine());
  EXPECT_TRUE(status->DefaultLine().startsWith("Tagwright"));
  TLabWindow* window = frame->ActiveLabWindow();
  frame->Command(cmAddRectangle);
  EXPECT_EQ(status->ShownText(), "Rectangle");
  EXPECT_TRUE(Button(*frame, 305)->isEnabled());
  EXPECT_TRUE(Button(*frame, 306)->isEnabled());

  TPasteView* view = window->View();
  ASSERT_TRUE(view && window->Canvas->Selected);
  const QRect object = window->Canvas->Selected->OuterRect();
  // Four pixels beyond the object's last corner pixel. The check below makes sure that this is
  // still canvas, or the click would prove nothing.
  const QPoint empty = object.bottomRight() + QPoint(4, 4);
  ASSERT_TRUE(
      QRect(QPoint(0, 0), QSize(window->Canvas->ClientWidth(), window->Canvas->ClientHeight())).contains(empty));
  // The point is in canvas coordinates; (1, 1) more takes it past the view's one-pixel border.
  QTest::mouseClick(view, Qt::LeftButton, {}, empty + QPoint(1, 1));
  EXPECT_EQ(window->Canvas->Selected, nullptr);
  // StatusText() is the text that was set; with none set, ShownText() gives the default line
  // instead.
  EXPECT_TRUE(status->StatusText().isEmpty());
  EXPECT_EQ(status->ShownText(), status->DefaultLine());
  EXPECT_FALSE(Button(*frame, 305)->isEnabled());
}

TEST_F(FrameTest, WithoutALabelWindowOnlyNewAndOpenCanBePressed) {
  auto frame = Start();
  CloseAll(*frame);
  EXPECT_EQ(EnabledButtons(*frame), (std::vector<int>{101, 102}));
  // A grey button takes no press: no text, no command.
  TSpeedButton* rectangle = Button(*frame, 310);
  Press(rectangle);
  EXPECT_FALSE(rectangle->isDown());
  EXPECT_EQ(frame->StatusLine()->ShownText(), frame->StatusLine()->DefaultLine());
  Release(rectangle);
  EXPECT_TRUE(frame->LabWindows().empty());

  frame->Command(cmNew);
  // Only samples are checked from here on, unlike the exact list above: a button in neither loop
  // may be in either state.
  const std::vector<int> enabled = EnabledButtons(*frame);
  // A fresh label: nothing selected, nothing to undo.
  for (int command : {101, 102, 103, 105, 301, 310, 331})
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), command), enabled.end()) << command;
  for (int command : {280, 305, 306})
    EXPECT_EQ(std::find(enabled.begin(), enabled.end(), command), enabled.end()) << command;
}

TEST_F(FrameTest, ButtonsFollowTheActiveLabelWindow) {
  auto frame = Start();
  TLabWindow* first = frame->ActiveLabWindow();
  frame->Command(cmAddRectangle);  // selected: Modify, Delete and Undo
  frame->Command(cmNew);
  EXPECT_FALSE(Button(*frame, 306)->isEnabled());
  // No command runs between this and the checks, so activation alone must bring the buttons up to
  // date with the first window's selection and undo step.
  frame->Workspace()->setActiveSubWindow(SubWindowOf(first));
  EXPECT_EQ(frame->ActiveLabWindow(), first);
  EXPECT_TRUE(Button(*frame, 306)->isEnabled());
  EXPECT_TRUE(Button(*frame, 280)->isEnabled());
}

TEST_F(FrameTest, TheStatusTextIsCutAtEightyCharacters) {
  auto frame = Start();
  TStatusLine* status = frame->StatusLine();
  const QString eighty(80, 'x');
  // 82 characters lose their last two; exactly 80, set next, stay whole.
  status->SetStatusText(eighty + "yz");
  EXPECT_EQ(status->StatusText(), eighty);
  status->SetStatusText(eighty);
  EXPECT_EQ(status->StatusText(), eighty);
  status->SetStatusText(QString());
  EXPECT_EQ(status->ShownText(), status->DefaultLine());
}

TEST_F(FrameTest, TheStatusLineDrawsItsTextInASunkenFrame) {
  auto frame = Start();
  TStatusLine* status = frame->StatusLine();
  status->SetStatusText(QString());
  const QImage plain = status->grab().toImage().convertToFormat(QImage::Format_RGB32);
  status->SetStatusText("Rectangle");
  const QImage shot = status->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Client (0, 0) is widget (1, 1); the frame runs 4, 2, 4 and 3 pixels inside the client area:
  // dark along the top and left, light along the right and bottom.
  const int w = status->width() - 2, h = status->height() - 2;
  // Reads one image pixel per widget unit, so the numbers below hold only for a grab at a device
  // pixel ratio of 1.
  auto at = [&shot](int x, int y) { return QColor(shot.pixel(1 + x, 1 + y)); };
  EXPECT_EQ(at(4, h / 2), QColor(128, 128, 128));
  EXPECT_EQ(at(w / 2, 2), QColor(128, 128, 128));
  EXPECT_EQ(at(w - 4, h / 2), QColor(255, 255, 255));
  EXPECT_EQ(at(w / 2, h - 3), QColor(255, 255, 255));
  // Between the border and the frame's left edge at 4: plain background.
  EXPECT_EQ(at(2, h / 2), QColor(192, 192, 192));
  EXPECT_EQ(QColor(shot.pixel(0, h / 2)), QColor(0, 0, 0));  // the window border
  const int bottom = h - 3;
  // Black text from (8, 3) on; nothing left of it.
  bool ink = false;
  // One pure black pixel is enough, whatever shapes the font gives the letters.
  for (int y = 3; y < bottom; ++y)
    for (int x = 8; x < 60; ++x) ink = ink || at(x, y) == QColor(0, 0, 0);
  EXPECT_TRUE(ink);
  for (int y = 3; y < bottom; ++y)
    for (int x = 5; x < 8; ++x) EXPECT_NE(at(x, y), QColor(0, 0, 0)) << x << "," << y;
  // The first picture holds the default line, not an empty one, so the difference shows that the
  // drawing follows the text.
  EXPECT_NE(plain, shot);
}

TEST_F(FrameTest, PressedAndDisabledButtonsShowTheirPictures) {
  auto frame = Start();
  // The strip holds the normal picture in its first 24 columns and the disabled one in the next
  // 24.
  const QImage strip = QImage(":/images/310.png").convertToFormat(QImage::Format_RGB32);
  TSpeedButton* button = Button(*frame, 310);
  auto shot = [button] { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  EXPECT_EQ(shot(), strip.copy(0, 0, 24, 24));
  button->setDown(true);
  const QImage pressed = shot();
  // A pressed button draws its picture one pixel right and down: its (1, 1) is the strip's (0, 0).
  // The outermost pixels are left out of the comparison.
  EXPECT_EQ(pressed.copy(1, 1, 22, 22), strip.copy(0, 0, 22, 22));
  button->setDown(false);
  // Without a label window command 310 is disabled, which brings up the second picture.
  CloseAll(*frame);
  EXPECT_EQ(shot(), strip.copy(24, 0, 24, 24));
}

TEST_F(FrameTest, AButtonShowsTheDesktopThemesIconWhereTheThemeHasOne) {
  // A theme of one icon: Save's, a green square.
  QDir().mkpath(Dir.Path("icons/tw-test/scalable/actions"));
  Dir.WriteAll(
      "icons/tw-test/index.theme",
      "[Icon Theme]\nName=tw-test\nDirectories=scalable/actions\n\n[scalable/actions]\nSize=16\nType=Scalable\n"
      "MinSize=8\nMaxSize=512\n");
  Dir.WriteAll("icons/tw-test/scalable/actions/document-save.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16' "
               "fill='#00ff00'/></svg>");
  // The icon theme belongs to the whole process, so the old settings are kept here and put back at
  // the end for the tests that follow.
  const QStringList paths = QIcon::themeSearchPaths();
  const QString theme = QIcon::themeName();
  QIcon::setThemeSearchPaths({Dir.Path("icons")});
  QIcon::setThemeName("tw-test");
  // Started only after the theme is set, so the bar is built with it in place.
  auto frame = Start();
  const auto centre = [&](int command) {
    const QImage shot = Button(*frame, command)->grab().toImage();
    return QColor(shot.pixel(shot.width() / 2, shot.height() / 2));
  };
  EXPECT_EQ(centre(cmSave), QColor(0, 255, 0));
  // Open has none in this theme: its own picture.
  const QImage own = QImage(":/images/102.png").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Button(*frame, cmOpen)->grab().toImage().convertToFormat(QImage::Format_RGB32), own.copy(0, 0, 24, 24));
  // The theme changes the picture only; the name for assistive tools stays.
  EXPECT_EQ(Button(*frame, cmSave)->accessibleName(), "Save Current Label File");
  QIcon::setThemeName(theme);
  QIcon::setThemeSearchPaths(paths);
}
