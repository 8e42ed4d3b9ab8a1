#include "dialogs/SerialDialog.h"

#include "dialogs/BeepRangeValidator.h"
#include "platform/windows/Edit.h"

namespace {

const TDialogTemplateRegistration SerialRegistration("SERIAL", [] {
  using namespace Ctl;
  return TDialogTemplate{"Serial Number Format",
                         {{GroupBox(-1, "Format",
                                    {{LText("Number of Digits"), Edit(101)},
                                     {LText("Starting Number"), Edit(102)},
                                     {CheckBox(201, "Leading 0's")}})},
                          {DefPushButton(IDOK, "Ok"), PushButton(IDCANCEL, "Cancel")}}};
});

void RangeEdit(TDialog* dialog, int id, int textLength, int32_t min, int32_t max) {
  (new TEdit(dialog, id, textLength))->SetValidator(std::make_unique<TBeepRangeValidator>(min, max));
}

}  // namespace

TSerialDialog::TSerialDialog(QWidget* parent, const QString& templateName, TSerialFormat* format)
    : TCentredDialog(parent, templateName) {
  RangeEdit(this, 101, int(sizeof format->Digits), SerialDigitsMin, SerialDigitsMax);
  RangeEdit(this, 102, int(sizeof format->Number), 0, SerialTypedMax);
  new TCheckBox(this, 201);
  SetTransferBuffer(format);
}
