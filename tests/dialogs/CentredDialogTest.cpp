/*
 * Checks where a dialog lands when it is centred, first as plain arithmetic and then on a running
 * dialog. The table test feeds CentredPosition fixed rectangles and sizes, so it needs no window.
 * The second test registers a shown main window, runs a dialog over it, and compares the position
 * with what CentredPosition gives for the same frames.
 */
#include "dialogs/CentredDialog.h"
#include "platform/windows/MainWindow.h"
#include "platform/windows/ModalDriver.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(CentredPosition, FollowsTheRule) {
  const QSize screen(1024, 768);
  struct TCase {
    const char* Name;
    QRect Main;
    QSize Dialog;
    bool HasMain;
    QPoint Expected;
  };
  // With a main window, a coordinate is its origin plus half the size difference, cut toward zero
  // and then fitted to the screen: 800 + (400 - 300) / 2 = 850 would end at 1150, past 1024, so x
  // becomes 1024 - 300 = 724.
  const TCase cases[] = {
      {"over the main window", QRect(100, 50, 600, 400), QSize(200, 100), true, QPoint(300, 200)},
      {"odd difference truncates", QRect(0, 0, 601, 401), QSize(200, 100), true, QPoint(200, 150)},
      {"larger than main: negative offset kept", QRect(300, 300, 100, 100), QSize(201, 151), true, QPoint(250, 275)},
      {"negative offset truncates toward zero", QRect(0, 10, 100, 100), QSize(101, 103), true, QPoint(0, 9)},
      {"pulled back at the right edge", QRect(800, 100, 400, 300), QSize(300, 100), true, QPoint(724, 200)},
      {"pulled back at the bottom edge", QRect(100, 600, 400, 300), QSize(200, 200), true, QPoint(200, 568)},
      {"left and top of the screen become 0", QRect(-400, -300, 200, 200), QSize(300, 300), true, QPoint(0, 0)},
      {"bigger than the screen", QRect(0, 0, 1024, 768), QSize(1100, 800), true, QPoint(0, 0)},
      {"without a main window: the screen", QRect(), QSize(200, 100), false, QPoint(412, 334)},
  };
  for (const TCase& c : cases) EXPECT_EQ(CentredPosition(c.Main, c.Dialog, screen, c.HasMain), c.Expected) << c.Name;
}

TEST(CentredDialog, CentresItselfOverTheMainWindowWhenSetUp) {
  QWidget main;
  main.setGeometry(120, 90, 700, 500);
  main.show();
  SetMainWindow(&main);
  using namespace Ctl;
  TCentredDialog dialog(nullptr, TDialogTemplate{"Centred", {{LText("Hello")}, {DefPushButton(IDOK, "OK")}}}, "C");
  QPoint at, expected;
  TModalDriver driver;
  driver.Dialog("C")
      .Do([&](TDialog& d) {
        at = d.pos();
        expected = CentredPosition(main.frameGeometry(), d.frameGeometry().size(),
                                   QGuiApplication::primaryScreen()->geometry().size(), true);
      })
      .Ok();
  EXPECT_EQ(dialog.ExecDialog(), IDOK);
  // The registered window is a local of this test, so the registration is cleared before it is
  // destroyed.
  SetMainWindow(nullptr);
  EXPECT_EQ(at, expected);
  EXPECT_GT(at.x(), main.frameGeometry().left());
}
