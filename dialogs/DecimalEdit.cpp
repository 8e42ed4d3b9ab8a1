/*
 * Puts a decimal validator in place of the 1 to 1 range check that the base constructor installs.
 */
#include "dialogs/DecimalEdit.h"

#include "dialogs/DecimalValidator.h"

TDecimalEdit::TDecimalEdit(TDialog* parent, int id, int textLength, const QString& initialText)
    : TDefaultEdit(parent, id, textLength, initialText, 1, 1) {
  SetValidator(std::make_unique<TDecimalValidator>());
}
