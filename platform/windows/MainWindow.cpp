/*
 * Keeps the main window in one function-local static QPointer, created on first use.
 */
#include "platform/windows/MainWindow.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& Main() {
  static QPointer<QWidget> main;
  return main;
}

}  // namespace

void SetMainWindow(QWidget* window) { Main() = window; }

QWidget* MainWindow() { return Main().data(); }
