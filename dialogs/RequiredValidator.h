#pragma once
// Any text but the empty one (blanks pass).

#include "platform/windows/Validator.h"

class TRequiredValidator : public TValidator {
public:
  void Error() override;  // "Field may not be blank"
  bool IsValid(const QString& text) override;
};
