/*
 * Checks typed text against a character set and a number range, and converts text to integers and
 * reals. Valid calls the virtual IsValid and, on failure, Error, so a derived class changes the
 * rule and the message separately. The range check builds on the character check and TextToLong.
 * Both conversions walk the text with the Skip helpers, which return the position where their part
 * ends, and write the result only on success.
 */
#include "platform/windows/Validator.h"

#include <QCoreApplication>

#include "platform/windows/MessageBox.h"

#include <cmath>
#include <limits>

namespace {

int SkipBlanks(const QString& text, int at) {
  while (at < text.size() && text[at] == ' ') ++at;
  return at;
}

int SkipSign(const QString& text, int at) {
  return (at < text.size() && (text[at] == '+' || text[at] == '-')) ? at + 1 : at;
}

int SkipDigits(const QString& text, int at) {
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at;
}

}  // namespace

bool TValidator::Valid(const QString& text) {
  if (IsValid(text)) return true;
  Error();
  return false;
}

TFilterValidator::TFilterValidator(const QString& validChars) : Chars(validChars) {}

// Empty text passes, as it holds no character outside the set.
bool TFilterValidator::AllValid(const QString& text) const {
  for (const QChar c : text)
    if (!Chars.contains(c)) return false;
  return true;
}

void TFilterValidator::Error() {
  MessageBox(nullptr, QT_TRANSLATE_NOOP("Message", "Invalid character in input"),
             QT_TRANSLATE_NOOP("Message", "Validator"), MB_ICONEXCLAMATION | MB_OK);
}

// Looks at characters only, so unfinished input can be typed: with a range of 10 to 99, the "5" of
// "50" is accepted here and the range is left to IsValid.
bool TFilterValidator::IsValidInput(QString& text, bool) { return AllValid(text); }

bool TFilterValidator::IsValid(const QString& text) { return AllValid(text); }

TRangeValidator::TRangeValidator(int32_t min, int32_t max)
    : TFilterValidator(min < 0 ? "0123456789+-" : "0123456789+"), Minimum(min), Maximum(max) {}

void TRangeValidator::Error() {
  MessageBox(nullptr,
             QCoreApplication::translate("Message", "Value is not in the range %1 to %2.").arg(Minimum).arg(Maximum),
             QT_TRANSLATE_NOOP("Message", "Validator"), MB_ICONEXCLAMATION | MB_OK);
}

bool TRangeValidator::IsValid(const QString& text) {
  int32_t value = 0;
  // Empty text passes AllValid but fails TextToLong, which needs a digit. A leading blank, which
  // TextToLong would skip, is already refused because the constructor's character sets have none.
  return AllValid(text) && TextToLong(text, value) && value >= Minimum && value <= Maximum;
}

bool TextToLong(const QString& text, int32_t& value) {
  const int signAt = SkipBlanks(text, 0);
  const int digitsAt = SkipSign(text, signAt);
  const int end = SkipDigits(text, digitsAt);
  if (end == digitsAt || end != text.size()) return false;
  // Leading zeros go before the length is tested, so "000000000042" is 42. At most ten digits
  // remain, which cannot overflow the 64-bit magnitude.
  QString digits = text.mid(digitsAt);
  while (digits.size() > 1 && digits.startsWith('0')) digits.remove(0, 1);
  if (digits.size() > 10) return false;
  const bool negative = text[signAt] == '-';
  const qlonglong magnitude = digits.toLongLong();
  // The negative side reaches one further: -2147483648 converts, 2147483648 does not.
  const qlonglong limit = negative ? qlonglong(1) << 31 : std::numeric_limits<int32_t>::max();
  if (magnitude > limit) return false;
  value = int32_t(negative ? -magnitude : magnitude);
  return true;
}

bool TextToReal(const QString& text, double& value) {
  const int signAt = SkipBlanks(text, 0);
  const int intAt = SkipSign(text, signAt);
  const int intEnd = SkipDigits(text, intAt);
  const bool point = intEnd < text.size() && text[intEnd] == '.';
  const int fracEnd = point ? SkipDigits(text, intEnd + 1) : intEnd;
  // Without a point there must be a digit; with one, both sides may be empty.
  if (!point && intEnd == intAt) return false;
  int end = fracEnd;
  QString exponent;
  if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
    const int expDigits = SkipSign(text, end + 1);
    end = SkipDigits(text, expDigits);
    if (end == expDigits) return false;
    // Takes the exponent's sign and digits. For "-.5E+3", fracEnd is 3 and end is 6, giving "e+3";
    // the whole is then spelled "-0.5e+3", which is -500.
    exponent = "e" + text.mid(fracEnd + 1, end - fracEnd - 1);
  }
  if (end != text.size()) return false;
  // Spelled out in full, so "5.", ".5" and "." convert alike.
  const QString intPart = intEnd > intAt ? text.mid(intAt, intEnd - intAt) : QString("0");
  const QString fracPart = point && fracEnd > intEnd + 1 ? text.mid(intEnd + 1, fracEnd - intEnd - 1) : QString("0");
  const QString sign = intAt > signAt ? text.mid(signAt, 1) : QString();
  bool ok = false;
  const double converted = (sign + intPart + "." + fracPart + exponent).toDouble(&ok);
  // Refuses numbers too large for a double, such as "1e999".
  if (!ok || !std::isfinite(converted)) return false;
  value = converted;
  return true;
}
