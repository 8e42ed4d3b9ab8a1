/*
 * Places a dialog over the main window, or mid-screen without one, once the base class has set it
 * up.
 */
#include "dialogs/CentredDialog.h"

#include "platform/windows/MainWindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>

void TCentredDialog::SetupWindow() {
  TDialog::SetupWindow();
  Centre();
}

void TCentredDialog::Centre() {
  // The layout must be up to date before adjustSize takes its size from it.
  if (layout()) layout()->activate();
  adjustSize();
  const QWidget* main = MainWindow();
  const QScreen* screen = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->geometry().size() : QSize();
  // Before it first shows, the dialog's frame is not known yet: take the main window's.
  QSize outer = frameGeometry().size();
  if (main && outer == size()) outer += main->frameGeometry().size() - main->size();
  move(CentredPosition(main ? main->frameGeometry() : QRect(), outer, screenSize, main != nullptr));
}

QPoint CentredPosition(const QRect& mainRect, const QSize& dialogSize, const QSize& screenSize, bool hasMain) {
  const QRect over = hasMain ? mainRect : QRect(QPoint(0, 0), screenSize);
  // A main window at left 900, 400 wide, puts a dialog 300 wide at 950; on a screen 1024 wide that
  // would end at 1250, so it moves back to 724. The clamp to 0 comes last, keeping the top-left
  // corner visible when the dialog is larger than the screen.
  int x = over.left() + (over.width() - dialogSize.width()) / 2;
  int y = over.top() + (over.height() - dialogSize.height()) / 2;
  if (x + dialogSize.width() > screenSize.width()) x = screenSize.width() - dialogSize.width();
  if (y + dialogSize.height() > screenSize.height()) y = screenSize.height() - dialogSize.height();
  return QPoint(std::max(x, 0), std::max(y, 0));
}
