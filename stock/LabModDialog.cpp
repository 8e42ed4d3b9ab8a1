/*
 * Adds a list of the existing definitions to the define dialog and, on Ok, swaps the chosen one
 * for a type built from the fields. The list yields a name and FindLabelType turns it into a
 * definition, so among duplicates the first is the one edited.
 */
#include "stock/LabModDialog.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/windows/ListControls.h"
#include "stock/LabTemplate.h"
#include "stock/LabelTypes.h"

namespace {

const TDialogTemplateRegistration Registration("LABMOD", [] { return MakeLabTemplate(TLabTemplateKind::Modify); });

}  // namespace

TLabModDialog::TLabModDialog(QWidget* parent, const QString& templateName) : TLabDefDialog(parent, templateName) {
  TypeCombo = new TComboBox(this, LabId::TypeCombo, 80);
}

void TLabModDialog::SetupWindow() {
  TLabDefDialog::SetupWindow();
  // LabelTypeAt gives null for empty slots and for types that cannot lay out a sheet, so neither
  // is listed.
  for (int i = 0; i < LabelTypeCount(); ++i)
    if (const TLabelType* type = LabelTypeAt(i)) TypeCombo->AddString(type->Name);
  if (!CurrentLabelType) CurrentLabelType = FirstLabelType();
  if (CurrentLabelType) TypeCombo->SetSelString(CurrentLabelType->Name);
  RefreshFields(true);
  // Read after the refresh, so that Metric follows the unit button as it stands for the definition
  // shown.
  Metric = MillimetresOn();
}

void TLabModDialog::OnCommand(int id, int notifyCode) {
  if (id == LabId::TypeCombo && notifyCode == CBN_SELCHANGE) {
    RefreshFields(true);
    Metric = MillimetresOn();
  }
  TLabDefDialog::OnCommand(id, notifyCode);
}

void TLabModDialog::Ok() {
  if (!CanClose()) return;
  const QString name = SelectedName();
  TLabelType* old = FindLabelType(name);
  if (old) ReplaceLabelType(LabelTypes().IndexOf(old), TypeFromFields(name));
  // The paper is saved only when a definition was replaced and the definition file was written.
  if (SaveLabelTypes(ProgramFiles().DefFileName) && old) SavePaper(name);
  CloseDialog(IDOK);
}

// The whole entry: a shortened name would find no definition, or another one.
QString TLabModDialog::SelectedName() const { return TypeCombo->GetSelIndex() < 0 ? QString() : TypeCombo->GetText(); }

TLabelType* TLabModDialog::SelectedType() const { return FindLabelType(SelectedName()); }

void TLabModDialog::DisableUnits() {
  MillimetresButton->EnableWindow(false);
  InchesButton->EnableWindow(false);
}
