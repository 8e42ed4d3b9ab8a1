#include "app/LabApp.h"

#include "app/DataFolder.h"
#include "app/LabFrame.h"
#include "app/ReleaseMarker.h"
#include "document/StreamTypes.h"
#include "platform/Profile.h"
#include "platform/ProgramFiles.h"
#include "stock/LabelTypes.h"

#include <QApplication>
#include <QScreen>

namespace {

void ReadScreenPixels() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    ScreenPixelsX = int16_t(qRound(screen->logicalDotsPerInchX()));
    ScreenPixelsY = int16_t(qRound(screen->logicalDotsPerInchY()));
  }
}

}  // namespace

void InitProgram() {
  CurrentLabelType = nullptr;
  RegisterStreamTypes();
  SetUpProgramFiles(QCoreApplication::applicationDirPath());
  RegisterPlatformStreamTypes();
  ReadScreenPixels();
}

int TLabApp::Run(const QString& commandLine) {
  InitProgram();
  int status = 0;
  {
    TLabFrame frame(commandLine);
    frame.show();
    frame.SetupWindow();
    frame.SetWorkspaceGraphics(GetPrivateProfileInt("Defaults", "MDIBackground", 0, ProgramFiles().IniFileName) == 1);
    status = QApplication::exec();
  }
  WriteReleaseMarker("TagWrite", 11);
  return status;
}
