// The label window's file: loading, saving, Save and Save As, and the question before closing.
#include "document/LabFile.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WaitCursor.h"
#include "stock/LabelTypes.h"
#include "stream/Stream.h"

#include <QCoreApplication>

namespace {

void ReportError(QWidget* owner, const QString& text) {
  MessageBox(owner, text, QT_TRANSLATE_NOOP("Message", "Error"), MB_OK | MB_ICONHAND);
}

}  // namespace

bool TLabWindow::LoadFromFile(const QString& name) {
  CloseCanvas();
  int16_t status = stOk;
  std::unique_ptr<TPasteWindow> canvas = ReadLabelFile(name, status);
  TLabelType* found = nullptr;
  if (!canvas) {
    ReportError(nullptr, QT_TRANSLATE_NOOP("Message", "Unable to load label file"));
    NewCanvas();
  } else {
    found = FindLabelType(canvas->LabelTypeName);
    const QString designedFor = canvas->LabelTypeName;
    LabelType = found ? found : FirstLabelType();
    // Before the objects are set up: they look for their pictures beside the label file.
    FileName = name;
    InstallCanvas(std::move(canvas));
    if (!found) {
      ReportError(
          this,
          QCoreApplication::translate("Message", "Definition of original label type %1 not found").arg(designedFor));
      Command(cmSelectLabelType);
    }
    setWindowTitle(name);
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
  {
    TWaitCursor wait;
    status = WriteLabelFile(target, *Canvas);
  }
  if (status != stOk) {
    ReportError(nullptr,
                QCoreApplication::translate("Message", "Unable to save label file - Error code %1").arg(status));
    return false;
  }
  setWindowTitle(target);
  FileName = target;
  Modified = false;
  TakeMark();
  SavedState = Canvas->StateRecord();
  return true;
}

void TLabWindow::Save() {
  if (!FileName.isNull())
    SaveToFile(FileName);
  else
    SaveAs();
}

void TLabWindow::SaveAs() {
  QString name;
  if (FileDialog(this, TFileDialogMode::Save, name, QT_TRANSLATE_NOOP("Dialog", "Tagwright Files(*.TWL)"), "*.TWL",
                 "twl", QT_TRANSLATE_NOOP("Dialog", "Save Label")))
    SaveToFile(name);
}

bool TLabWindow::CanClose() {
  if (Canvas && !Canvas->CanClose()) return false;
  if (!Modified) return true;
  // "Untitled 2" or the file's name, as the window's title bar reads.
  const QString caption = windowTitle();
  switch (MessageBox(this,
                     QT_TRANSLATE_NOOP("Message", "Label has been modified - do you want to save before closing?"),
                     caption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: Command(cmSave); return !Modified;
    case IDNO: return true;
    default: return false;
  }
}
