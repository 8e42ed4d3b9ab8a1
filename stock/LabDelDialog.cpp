/*
 * Deletes the definition picked in the combo box, removes its list entry and rewrites the
 * definition file before closing.
 */
#include "stock/LabDelDialog.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ListControls.h"
#include "stock/LabTemplate.h"
#include "stock/LabelTypes.h"
#include "stock/StockSettings.h"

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
    // Copied now because DeleteLabelType destroys the object, while the name is still needed after
    // the save.
    const QString name = doomed->Name;
    DeleteLabelType(LabelTypes().IndexOf(doomed));
    // The list is sorted, so its own index is used here and not the collection's.
    TypeCombo->DeleteString(TypeCombo->GetSelIndex());
    // Another definition of the same name keeps the settings.
    if (SaveLabelTypes(ProgramFiles().DefFileName) && !FindLabelType(name)) ForgetStockSettings(name);
  }
  CloseDialog(IDOK);
}
