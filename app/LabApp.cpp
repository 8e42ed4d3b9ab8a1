/*
 * Brings the program up, runs Qt's event loop and takes it down. InitProgram must come before
 * InitInstance, because the frame reads its label types and settings through ProgramFiles(), which
 * SetUpProgramFiles fills.
 */
#include "app/LabApp.h"

#include "app/DataFolder.h"
#include "app/LabFrame.h"
#include "app/ReleaseMarker.h"
#include "document/StreamTypes.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/ProgramFiles.h"
#include "print/InputRound.h"
#include "stock/LabelTypes.h"

#include <QApplication>

void InitProgram() {
  CurrentLabelType = nullptr;
  RegisterStreamTypes();
  SetUpProgramFiles(QCoreApplication::applicationDirPath());
  RegisterPlatformStreamTypes();
  InstallInputDialogs();
}

std::unique_ptr<TLabFrame> TLabApp::InitInstance(const QString& commandLine) {
  auto frame = std::make_unique<TLabFrame>(commandLine);
  frame->show();
  frame->SetupWindow();
  frame->SetWorkspaceGraphics(GetPrivateProfileInt("Defaults", "MDIBackground", 0, ProgramFiles().IniFileName) == 1);
  return frame;
}

int TLabApp::Run(const QString& commandLine) {
  InitProgram();
  std::unique_ptr<TLabFrame> frame = InitInstance(commandLine);
  const int status = QApplication::exec();
  // Destroys the window and its label windows before the marker is written, not at the end of the
  // scope.
  frame.reset();
  WriteReleaseMarker("TagWrite", 11);
  return status;
}
