#pragma once
// A decimal number: typed with digits and "."; valid when the whole text converts to a real
// number (text pasted in is judged by that alone).

#include "platform/windows/Validator.h"

class TDecimalValidator : public TFilterValidator {
public:
  TDecimalValidator();
  void Error() override;  // "Decimal Value Required"
  bool IsValidInput(QString& text, bool suppressFill) override;
  bool IsValid(const QString& text) override;
};
