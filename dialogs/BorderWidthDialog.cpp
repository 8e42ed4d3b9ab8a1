/*
 * Lets the user type a border width, kept as text in the caller's record, and closes on OK only
 * when that text is a whole number in range. The two text helpers convert between the fixed array
 * and a QString.
 */
#include "dialogs/BorderWidthDialog.h"

#include "platform/windows/Edit.h"
#include "platform/windows/Validator.h"

#include <cstring>

namespace {

TDialogTemplate MakeBorderWidth() {
  using namespace Ctl;
  return TDialogTemplate{QT_TRANSLATE_NOOP("Dialog", "Border Width"),
                         {{Edit(101), LText(QT_TRANSLATE_NOOP("Dialog", "Pixels"))},
                          {DefPushButton(IDOK, QT_TRANSLATE_NOOP("Dialog", "OK")),
                           PushButton(IDCANCEL, QT_TRANSLATE_NOOP("Dialog", "Cancel"))}}};
}

const TDialogTemplateRegistration BorderWidth("BORDWIDTH", MakeBorderWidth);

}  // namespace

QString BorderWidthText(const TBorderWidthRecord& record) {
  // The length is bounded by the array, so a record without a terminating zero is not read past
  // its end.
  return QString::fromLatin1(record.Width, int(strnlen(record.Width, sizeof record.Width)));
}

void SetBorderWidthText(TBorderWidthRecord& record, const QString& text) {
  // At most 7 characters are kept, leaving the eighth byte as the zero: "12345678" is stored as
  // "1234567".
  const QByteArray bytes = text.toLatin1().left(int(sizeof record.Width) - 1);
  std::memset(record.Width, 0, sizeof record.Width);
  std::memcpy(record.Width, bytes.constData(), size_t(bytes.size()));
}

TBorderWidthDialog::TBorderWidthDialog(QWidget* parent, const QString& templateName, TBorderWidthRecord* record)
    : TCentredDialog(parent, templateName), Record(record) {
  new TEdit(this, 101, int(sizeof record->Width));
  SetTransferBuffer(record);
}

void TBorderWidthDialog::Ok() {
  // The check reads the record, so the edit's text must be fetched first; a refused text such as
  // "200" is therefore in the caller's record too.
  TransferData(TTransferDirection::Get);
  int32_t width = 0;
  if (!TextToLong(BorderWidthText(*Record), width) || width < 1 || width > 199) {
    MessageBox(this, QT_TRANSLATE_NOOP("Message", "Invalid Width, must be an integer between 1 and 199 pixels"),
               QT_TRANSLATE_NOOP("Message", "Error"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CloseDialog(IDOK);
}
