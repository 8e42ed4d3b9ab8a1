// The label window's file: loading, saving, Save and Save As, and the question before closing.
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WaitCursor.h"
#include "stream/Stream.h"

#include <QCoreApplication>

namespace {

void ReportError(QWidget* owner, const QString& text) {
  MessageBox(owner, text, QT_TRANSLATE_NOOP("Message", "Error"), MB_OK | MB_ICONHAND);
}

}  // namespace

bool TLabWindow::LoadFromFile(const QString& name) {
  int16_t status = stOk;
  const TLoadResult result = Doc->Load(name, &status);
  if (result != TLoadResult::Unreadable) setWindowTitle(name);
  UpdateScrollRange();
  ReportLoad(result);
  return status == stOk;
}

void TLabWindow::ReportLoad(TLoadResult result) {
  if (result == TLoadResult::Unreadable)
    ReportError(nullptr, QT_TRANSLATE_NOOP("Message", "Unable to load label file"));
  if (result != TLoadResult::TypeMissing) return;
  ReportError(
      this,
      QCoreApplication::translate("Message", "Definition of original label type %1 not found").arg(Doc->MissingType()));
  Command(cmSelectLabelType);
}

bool TLabWindow::SaveToFile(const QString& name) {
  if (!Canvas) return false;
  int16_t status = stOk;
  {
    TWaitCursor wait;
    status = Doc->Save(name);
  }
  if (status != stOk) {
    ReportError(nullptr,
                QCoreApplication::translate("Message", "Unable to save label file - Error code %1").arg(status));
    return false;
  }
  setWindowTitle(FileName);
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
