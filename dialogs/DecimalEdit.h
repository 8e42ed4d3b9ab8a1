#pragma once
// A default edit for a decimal number.

#include "dialogs/DefaultEdit.h"

class TDecimalEdit : public TDefaultEdit {
public:
  TDecimalEdit(TDialog* parent, int id, int textLength, const QString& initialText);
};
