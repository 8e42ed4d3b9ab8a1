/*
 * Lays out the "GRID" dialog and ties its four controls to a TGridSettings record. The template
 * and the constructor share the control numbers 101 to 104, so a change to one needs the same
 * change in the other. The record is used in place as the transfer buffer and must outlive the
 * dialog.
 */
#include "dialogs/GridDialog.h"

#include "dialogs/DecimalValidator.h"
#include "platform/windows/Edit.h"

namespace {

TDialogTemplate GridTemplate() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Define Grid"),
                         {{GroupBox(106, QT_TRANSLATE_NOOP("Dialog", "Dimensions"),
                                    {{LText(QT_TRANSLATE_NOOP("Dialog", "Horizontal")), Edit(101)},
                                     {LText(QT_TRANSLATE_NOOP("Dialog", "Vertical")), Edit(102)}}),
                           GroupBox(107, QT_TRANSLATE_NOOP("Dialog", "Units"),
                                    {{RadioButton(103, QT_TRANSLATE_NOOP("Dialog", "Inches"))},
                                     {RadioButton(104, QT_TRANSLATE_NOOP("Dialog", "Millimetres"))}})},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "OK")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration GridRegistration("GRID", GridTemplate);

void DecimalEdit(TDialog* dialog, int id, int textLength) {
  (new TEdit(dialog, id, textLength))->SetValidator(std::make_unique<TDecimalValidator>());
}

}  // namespace

// The controls are made in the order of the record's fields: both texts, then Inches and
// Millimetres. Keep the two in step.
TGridDialog::TGridDialog(QWidget* parent, const QString& templateName, TGridSettings* grid)
    : TCentredDialog(parent, templateName) {
  // The size counts the terminating zero, so 9 bytes allow 8 typed characters.
  DecimalEdit(this, 101, int(sizeof grid->HorzText));
  DecimalEdit(this, 102, int(sizeof grid->VertText));
  new TRadioButton(this, 103);
  new TRadioButton(this, 104);
  SetTransferBuffer(grid);
}
