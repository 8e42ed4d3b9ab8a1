/*
 * Adds sounds to the range validator, while the base class still decides what is valid and reports
 * the error.
 */
#include "dialogs/BeepRangeValidator.h"

#include "platform/windows/Beep.h"
#include "platform/windows/MessageBox.h"

void TBeepRangeValidator::Error() {
  MessageBeep(MB_ICONEXCLAMATION);
  TRangeValidator::Error();
}

bool TBeepRangeValidator::IsValidInput(QString& text, bool suppressFill) {
  if (TRangeValidator::IsValidInput(text, suppressFill)) return true;
  MessageBeep(0);
  return false;
}
