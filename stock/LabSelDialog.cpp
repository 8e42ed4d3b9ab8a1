/*
 * Makes the type chosen in the list, or a stock taken from the catalogue, the CurrentLabelType and
 * closes with IDOK.
 */
#include "stock/LabSelDialog.h"

#include "stock/LabTemplate.h"
#include "stock/LabelTypes.h"

namespace {

const TDialogTemplateRegistration Registration("LABSEL", [] { return MakeLabTemplate(TLabTemplateKind::Select); });

}  // namespace

TLabSelDialog::TLabSelDialog(QWidget* parent, const QString& templateName) : TLabModDialog(parent, templateName) {}

void TLabSelDialog::SetupWindow() {
  TLabModDialog::SetupWindow();
  DisableUnits();
}

void TLabSelDialog::Ok() {
  if (!CanClose()) return;
  CurrentLabelType = SelectedType();
  CloseDialog(IDOK);
}

void TLabSelDialog::StockChosen(TLabelType& type) {
  // The pointer is used after the dialog has closed, so type has to belong to LabelTypes.
  CurrentLabelType = &type;
  CloseDialog(IDOK);
}
