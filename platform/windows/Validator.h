#pragma once
// Validators that an edit asks about its text: IsValidInput for each typed character (with the
// text that character makes), IsValid for the whole text, Error to tell the user. Bases of the
// program's own validators.

#include "platform/windows/Controls.h"

#include <QString>
#include <cstddef>
#include <cstdint>

class TValidator {
public:
  virtual ~TValidator() = default;
  virtual void Error() {}
  // May change text (a fill); false refuses the keystroke.
  virtual bool IsValidInput(QString& text, bool suppressFill) { return true; }
  virtual bool IsValid(const QString& text) { return true; }
  // Exchange with a transfer record in the validator's own form; 0 leaves it to the edit, which
  // exchanges the text.
  virtual size_t Transfer(QString& text, void* buffer, TTransferDirection direction) { return 0; }

  // IsValid, with Error when not.
  bool Valid(const QString& text);
};

// Accepts text made only of the given characters.
class TFilterValidator : public TValidator {
public:
  explicit TFilterValidator(const QString& validChars);
  void Error() override;  // "Invalid character in input"
  bool IsValidInput(QString& text, bool suppressFill) override;
  bool IsValid(const QString& text) override;
  const QString& ValidChars() const { return Chars; }

protected:
  bool AllValid(const QString& text) const;
  void SetValidChars(const QString& validChars) { Chars = validChars; }

private:
  QString Chars;
};

// A 32-bit integer from Min to Max, typed with digits and "+" ("-" too when Min is negative).
class TRangeValidator : public TFilterValidator {
public:
  TRangeValidator(int32_t min, int32_t max);
  void Error() override;  // "Value is not in the range %ld to %ld.", caption "Validator"
  bool IsValid(const QString& text) override;
  int32_t Min() const { return Minimum; }
  int32_t Max() const { return Maximum; }

private:
  int32_t Minimum;
  int32_t Maximum;
};

// The standard conversions from text. Integer: leading blanks, an optional sign, at least one
// digit, nothing after, within 32 bits. Real: leading blanks, an optional sign, digits with at
// most one decimal point (a lone point is 0), an optional exponent after "E" or "e"; the empty
// text fails. False when the text does not convert; value is then untouched.
bool TextToLong(const QString& text, int32_t& value);
bool TextToReal(const QString& text, double& value);
