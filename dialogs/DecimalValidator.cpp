/*
 * Checks decimal text in two stages: a character filter while typing, which beeps on a refused
 * key, and a conversion of the whole text at the end.
 */
#include "dialogs/DecimalValidator.h"

#include "platform/windows/Beep.h"
#include "platform/windows/MessageBox.h"

TDecimalValidator::TDecimalValidator() : TFilterValidator(".0123456789") {}

void TDecimalValidator::Error() {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBox(nullptr, QT_TRANSLATE_NOOP("Message", "Decimal Value Required"), QT_TRANSLATE_NOOP("Message", "Error"),
             MB_ICONEXCLAMATION | MB_OK);
}

bool TDecimalValidator::IsValidInput(QString& text, bool suppressFill) {
  if (TFilterValidator::IsValidInput(text, suppressFill)) return true;
  MessageBeep(0);
  return false;
}

// The filter alone is not enough: "1.2.3" has only allowed characters but is no number.
bool TDecimalValidator::IsValid(const QString& text) {
  double value = 0;
  return TextToReal(text, value);
}
