#include "dialogs/GridDialog.h"

#include "dialogs/DecimalValidator.h"
#include "platform/windows/Edit.h"

namespace {

TDialogTemplate GridTemplate() {
  using namespace Ctl;
  return TDialogTemplate{
      "Define Grid",
      {{GroupBox(106, "Dimensions", {{LText("Horizontal"), Edit(101)}, {LText("Vertical"), Edit(102)}}),
        GroupBox(107, "Units", {{RadioButton(103, "Inches")}, {RadioButton(104, "Millimetres")}})},
       {DefPushButton(IDOK, "OK"), PushButton(IDCANCEL, "Cancel")}}};
}

const TDialogTemplateRegistration GridRegistration("GRID", GridTemplate);

void DecimalEdit(TDialog* dialog, int id, int textLength) {
  (new TEdit(dialog, id, textLength))->SetValidator(std::make_unique<TDecimalValidator>());
}

}  // namespace

TGridDialog::TGridDialog(QWidget* parent, const QString& templateName, TGridSettings* grid)
    : TCentredDialog(parent, templateName) {
  DecimalEdit(this, 101, int(sizeof grid->HorzText));
  DecimalEdit(this, 102, int(sizeof grid->VertText));
  new TRadioButton(this, 103);
  new TRadioButton(this, 104);
  SetTransferBuffer(grid);
}
