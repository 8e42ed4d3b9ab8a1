/*
 * Lays out the "SERIAL" dialog and binds its two range-checked edits and one check box to the
 * caller's TSerialFormat. The record is the transfer buffer itself, so it must outlive the dialog.
 */
#include "dialogs/SerialDialog.h"

#include "dialogs/BeepRangeValidator.h"
#include "platform/windows/Edit.h"

namespace {

const TDialogTemplateRegistration SerialRegistration("SERIAL", [] {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Serial Number Format"),
                         {{GroupBox(-1, QT_TRANSLATE_NOOP("Dialog", "Format"),
                                    {{LText(QT_TRANSLATE_NOOP("Dialog", "Number of Digits")), Edit(101)},
                                     {LText(QT_TRANSLATE_NOOP("Dialog", "Starting Number")), Edit(102)},
                                     {CheckBox(201, QT_TRANSLATE_NOOP("Dialog", "Leading 0's"))}})},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "Ok")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
});

void RangeEdit(TDialog* dialog, int id, int textLength, int32_t min, int32_t max) {
  (new TEdit(dialog, id, textLength))->SetValidator(std::make_unique<TBeepRangeValidator>(min, max));
}

}  // namespace

// The controls are made in the order of the record's fields, which must be kept when either
// changes.
TSerialDialog::TSerialDialog(QWidget* parent, const QString& templateName, TSerialFormat* format)
    : TCentredDialog(parent, templateName) {
  // The sizes include the terminating zero: 3 bytes hold "10", the largest digit count, and the 11
  // bytes of Number hold the ten digits of 2147483647.
  RangeEdit(this, 101, int(sizeof format->Digits), SerialDigitsMin, SerialDigitsMax);
  RangeEdit(this, 102, int(sizeof format->Number), 0, SerialTypedMax);
  new TCheckBox(this, 201);
  SetTransferBuffer(format);
}
