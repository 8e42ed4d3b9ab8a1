#pragma once
// The main window as the program starts it, on the shipped label types, with a fresh settings
// file for each test.

#include "app/LabApp.h"
#include "app/LabFrame.h"
#include "app/SpeedBar.h"
#include "app/StatusLine.h"
#include "document/LabWindow.h"
#include "platform/desktop/ProgramFiles.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

inline QMdiSubWindow* SubWindowOf(const TLabWindow* window) {
  return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// The pop-up as it is about to show when a person opens it: its items are set on the way.
inline QMenu& Open(TLabFrame& frame, int popup) {
  QMenu& menu = *frame.MenuPopup(popup);
  emit menu.aboutToShow();
  return menu;
}

inline QAction* At(QMenu& menu, int position) { return menu.actions().value(position); }

// Closes every label window as its close button would.
inline void CloseAll(TLabFrame& frame) {
  for (QMdiSubWindow* sub : frame.Workspace()->subWindowList()) sub->close();
  QCoreApplication::processEvents();
}

class FrameTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { InitProgram(); }

  void SetUp() override {
    QFile::remove(ProgramFiles().IniFileName);
    QFile::remove(ProgramFiles().DefFileName);
    QFile::copy(":/TAGWRITE.LDF", ProgramFiles().DefFileName);
    QFile::setPermissions(ProgramFiles().DefFileName, QFile::ReadOwner | QFile::WriteOwner);
  }

  // As the program starts: shown, set up, the workspace picture read from the settings.
  static std::unique_ptr<TLabFrame> Start(const QString& commandLine = QString()) {
    std::unique_ptr<TLabFrame> frame = TLabApp().InitInstance(commandLine);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    return frame;
  }

  TTempFolder Dir;
};
