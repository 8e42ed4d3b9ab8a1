// The label window's file: loading, saving, Save and Save As, and the question before closing.
#include "document/FileProblem.h"
#include "document/LabWindow.h"
#include "document/PasteWindow.h"
#include "objects/Commands.h"
#include "platform/desktop/FileLock.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WaitCursor.h"
#include "stock/LabelType.h"
#include "stream/Stream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

void ReportError(QWidget* owner, const QString& text) {
  MessageBox(owner, text, QT_TRANSLATE_NOOP("Message", "Error"), MB_OK | MB_ICONHAND);
}

// The caption names the file wherever it lies, whatever folder the program started in.
QString FileTitle(const QString& name) { return QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath()); }

}  // namespace

bool TLabWindow::LoadFromFile(const QString& name) {
  int16_t status = stOk;
  const TLoadResult result = Doc->Load(name, &status);
  if (result != TLoadResult::Unreadable) setWindowTitle(FileTitle(name));
  UpdateScrollRange();
  if (result == TLoadResult::Unreadable) ReportError(nullptr, LoadFailureText(name, status, Doc->ErrorInfo()));
  if (result == TLoadResult::TypeMissing) ChooseMissingLabelType(Doc->MissingType());
  return status == stOk;
}

// The label type the file names is gone: the user picks one; Cancel keeps the stand-in (one
// that holds the whole label), and says which it is, so that the label is not silently printed
// on another stock.
void TLabWindow::ChooseMissingLabelType(const QString& designedFor) {
  ReportError(
      this, QCoreApplication::translate("Message", "Definition of original label type %1 not found").arg(designedFor));
  if (!SelectLabelType() && LabelType)
    MessageBox(
        this,
        QCoreApplication::translate("Message", "The label is shown on label type %1 until you select another one.")
            .arg(LabelType->Name),
        QT_TRANSLATE_NOOP("Message", "Label Type"), MB_OK | MB_ICONINFORMATION);
}

bool TLabWindow::SaveToFile(const QString& name) {
  if (!Canvas || !MaySaveOver(name)) return false;
  // Held while writing: a print that saves its serial numbers into the file waits meanwhile.
  // Where no lock can be made (a folder that is not there), the save says what is wrong.
  TFileLock lock(name);
  if (!lock.TryLock() && lock.HeldElsewhere()) {
    ReportError(this, QCoreApplication::translate(
                          "Message",
                          "The label file %1 is being printed by another program, which saves its serial numbers "
                          "into it. Save again when it has finished.")
                          .arg(name));
    return false;
  }
  int16_t status = stOk;
  {
    TWaitCursor wait;
    status = Doc->Save(name);
  }
  if (status != stOk) {
    ReportError(nullptr, SaveFailureText(name, status, Doc->ErrorInfo()));
    return false;
  }
  setWindowTitle(FileTitle(FileName));
  return true;
}

// Saving over the label's own file when another program wrote it since asks first: its serial
// numbers, or the other program's changes, would be lost.
bool TLabWindow::MaySaveOver(const QString& name) {
  if (FileName.isNull() || QFileInfo(name).absoluteFilePath() != QFileInfo(FileName).absoluteFilePath() ||
      !Doc->ChangedOnDisk())
    return true;
  return MessageBox(this,
                    QCoreApplication::translate(
                        "Message",
                        "The label file %1 has changed on disk since it was opened here (a print may have saved "
                        "its serial numbers into it). Save over it?")
                        .arg(name),
                    windowTitle(), MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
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
