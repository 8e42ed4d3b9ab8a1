// The label window's file: loading, saving, Save and Save As, and the question before closing.
#include "document/FileProblem.h"
#include "document/LabFile.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "document/StandInLabelType.h"
#include "objects/Commands.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WaitCursor.h"
#include "stock/LabelTypes.h"
#include "stream/Stream.h"

#include <QDir>
#include <QFileInfo>

namespace {

void ReportError(QWidget* owner, const QString& text) { MessageBox(owner, text, "Error", MB_OK | MB_ICONHAND); }

// The caption names the file wherever it lies, whatever folder the program started in.
QString FileTitle(const QString& name) { return QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath()); }

}  // namespace

bool TLabWindow::LoadFromFile(const QString& name) {
  CloseCanvas();
  int16_t status = stOk;
  int16_t errorInfo = 0;
  std::unique_ptr<TPasteWindow> canvas = ReadLabelFile(name, status, &errorInfo);
  if (!canvas) {
    ReportError(nullptr, LoadFailureText(name, status, errorInfo));
    NewCanvas();
  } else {
    TLabelType* found = FindLabelType(canvas->LabelTypeName);
    const QString designedFor = canvas->LabelTypeName;
    // Until the user picks one, a type large enough that every object stays in view.
    LabelType = found ? found : StandInLabelType(canvas->PixelWidth, canvas->PixelHeight);
    // Before the objects are set up: they look for their pictures beside the label file.
    FileName = name;
    InstallCanvas(std::move(canvas));
    setWindowTitle(FileTitle(name));
    if (!found) ChooseMissingLabelType(designedFor);
  }
  Canvas->Reposition();
  Canvas->DeselectAll();
  // The objects report themselves as changed while their windows are made.
  Modified = false;
  TakeMark();
  UpdateScrollRange();
  RestartHistory();
  return status == stOk;
}

bool TLabWindow::SaveToFile(const QString& name) {
  if (!Canvas) return false;
  // name may be FileName itself.
  const QString target = name;
  int16_t status = stOk;
  int16_t errorInfo = 0;
  {
    TWaitCursor wait;
    status = WriteLabelFile(target, *Canvas, &errorInfo);
  }
  if (status != stOk) {
    ReportError(nullptr, SaveFailureText(target, status, errorInfo));
    return false;
  }
  setWindowTitle(FileTitle(target));
  FileName = target;
  Modified = false;
  TakeMark();
  SavedState = Canvas->StateRecord();
  return true;
}

// The label type the file names is gone: the user picks one; Cancel keeps the stand-in, and
// says which it is, so that the label is not silently printed on another stock.
void TLabWindow::ChooseMissingLabelType(const QString& designedFor) {
  ReportError(this, QString("Definition of original label type %1 not found").arg(designedFor));
  if (!SelectLabelType() && LabelType)
    MessageBox(this, QString("The label is shown on label type %1 until you select another one.").arg(LabelType->Name),
               "Label Type", MB_OK | MB_ICONINFORMATION);
}

void TLabWindow::Save() {
  if (!FileName.isNull())
    SaveToFile(FileName);
  else
    SaveAs();
}

void TLabWindow::SaveAs() {
  QString name;
  if (FileDialog(this, TFileDialogMode::Save, name, "Tagwright Files(*.TWL)", "*.TWL", "twl", "Save Label"))
    SaveToFile(name);
}

bool TLabWindow::CanClose() {
  if (Canvas && !Canvas->CanClose()) return false;
  if (!Modified) return true;
  // "Untitled 2" or the file's name, as the window's title bar reads.
  const QString caption = windowTitle();
  switch (MessageBox(this, "Label has been modified - do you want to save before closing?", caption,
                     MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: Command(cmSave); return !Modified;
    case IDNO: return true;
    default: return false;
  }
}
