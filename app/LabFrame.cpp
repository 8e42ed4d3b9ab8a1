#include "app/LabFrame.h"

#include "platform/ProgramFiles.h"
#include "stock/LabelTypes.h"

#include <QMdiArea>

TLabFrame::TLabFrame(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), CommandLine(commandLine), Client(new QMdiArea(this)) {
  setWindowTitle("Tagwright");
  setCentralWidget(Client);
  resize(900, 640);
}

void TLabFrame::SetupWindow() { LoadLabelTypes(ProgramFiles().DefFileName); }

void TLabFrame::SetWorkspaceGraphics(bool on) { Graphics = on; }
