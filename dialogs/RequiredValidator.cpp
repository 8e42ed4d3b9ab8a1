/*
 * Refuses an empty field; the check itself is silent, while Error beeps and shows the message.
 */
#include "dialogs/RequiredValidator.h"

#include "platform/windows/Beep.h"
#include "platform/windows/MessageBox.h"

void TRequiredValidator::Error() {
  MessageBeep(0);
  MessageBox(nullptr, QT_TRANSLATE_NOOP("Message", "Field may not be blank"), QT_TRANSLATE_NOOP("Message", "Error"),
             MB_ICONEXCLAMATION | MB_OK);
}

bool TRequiredValidator::IsValid(const QString& text) { return !text.isEmpty(); }
