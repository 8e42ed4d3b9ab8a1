#include "stock/LabDelDialog.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ListControls.h"
#include "stock/LabTemplate.h"
#include "stock/LabelTypes.h"

namespace {

const TDialogTemplateRegistration Registration("LABDEL", [] { return MakeLabTemplate(TLabTemplateKind::Delete); });

}  // namespace

TLabDelDialog::TLabDelDialog(QWidget* parent, const QString& templateName) : TLabModDialog(parent, templateName) {}

void TLabDelDialog::SetupWindow() {
  TLabModDialog::SetupWindow();
  DisableUnits();
}

void TLabDelDialog::Ok() {
  if (!CanClose()) return;
  if (TLabelType* doomed = SelectedType()) {
    DeleteLabelType(LabelTypes().IndexOf(doomed));
    TypeCombo->DeleteString(TypeCombo->GetSelIndex());
    SaveLabelTypes(ProgramFiles().DefFileName);
  }
  CloseDialog(IDOK);
}
