#pragma once
// A range validator that beeps: a refused keystroke with the default sound, the range message
// after the exclamation sound.

#include "platform/windows/Validator.h"

class TBeepRangeValidator : public TRangeValidator {
public:
  using TRangeValidator::TRangeValidator;
  void Error() override;
  bool IsValidInput(QString& text, bool suppressFill) override;
};
