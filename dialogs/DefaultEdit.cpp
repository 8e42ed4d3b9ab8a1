/*
 * Holds the initial text from construction until the window is set up, then shows it.
 */
#include "dialogs/DefaultEdit.h"

#include "dialogs/BeepRangeValidator.h"

TDefaultEdit::TDefaultEdit(TDialog* parent, int id, int textLength, const QString& initialText, int16_t minimum,
                           int16_t maximum)
    : TEdit(parent, id, textLength), Initial(initialText.left(80)) {
  SetValidator(std::make_unique<TBeepRangeValidator>(minimum, maximum));
}

void TDefaultEdit::SetupWindow() {
  // The base set-up comes first, so that the text goes into a control already set up.
  TEdit::SetupWindow();
  SetText(Initial);
}
