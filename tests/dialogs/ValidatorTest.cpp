// The validators on their own: what each accepts, what it says, how it sounds.
#include "dialogs/BeepRangeValidator.h"
#include "dialogs/DecimalValidator.h"
#include "dialogs/RequiredValidator.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"

#include <gtest/gtest.h>

// Checks the two conversions from text to number with tables of cases, then the three validators
// without a dialog around them. IsValidInput judges text while it is being typed and IsValid
// judges it as a whole, so the two can differ on the same text. In the validator tests a
// TModalDriver is made before any call, to record the beeps and answer the message boxes, so that
// sounds are compared as well as verdicts.
TEST(TextConversion, Integers) {
  struct TCase {
    QString Text;
    bool Converts;
    int32_t Value;
  };
  // Blanks, one sign and zeros may lead, but nothing may follow the digits: "  7" converts and "5
  // " does not. The int32_t range is exact, with 2147483647 taken and 2147483648 refused.
  const TCase cases[] = {
      {"5", true, 5},
      {"+5", true, 5},
      {"-12", true, -12},
      {"  7", true, 7},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"+", false, 0},
      {"5 ", false, 0},
      {"1.0", false, 0},
      {"++5", false, 0},
      {"5+", false, 0},
  };
  for (const TCase& c : cases) {
    // No row expects -1, so a conversion that reports success without storing a value fails. The
    // zeros in the refused rows are never compared.
    int32_t value = -1;
    EXPECT_EQ(TextToLong(c.Text, value), c.Converts) << c.Text.toStdString();
    if (c.Converts) {
      EXPECT_EQ(value, c.Value) << c.Text.toStdString();
    }
  }
}

TEST(TextConversion, Reals) {
  struct TCase {
    QString Text;
    bool Converts;
    double Value;
  };
  // A lone point counts as zero, while a lone sign or empty text is refused. An exponent needs
  // digits on both sides, so "1e" and "e5" fail, and 1e400 fails because it is beyond the range of
  // a double.
  const TCase cases[] = {
      {"12.5", true, 12.5}, {".", true, 0},       {"5.", true, 5},     {".25", true, 0.25},
      {"-3", true, -3},     {" +1.5", true, 1.5}, {"1e3", true, 1000}, {"2.5E-1", true, 0.25},
      {"", false, 0},       {"12.5.1", false, 0}, {"1e", false, 0},    {"e5", false, 0},
      {"+", false, 0},      {"1 ", false, 0},     {"1,5", false, 0},   {"1e400", false, 0},
  };
  for (const TCase& c : cases) {
    double value = -1;
    EXPECT_EQ(TextToReal(c.Text, value), c.Converts) << c.Text.toStdString();
    if (c.Converts) {
      EXPECT_DOUBLE_EQ(value, c.Value) << c.Text.toStdString();
    }
  }
}

TEST(BeepRangeValidator, AllowsDigitsPlusAndMinusOnlyBelowZero) {
  TModalDriver driver;
  TBeepRangeValidator positive(1, 99);
  TBeepRangeValidator negative(-5, 5);
  QString text = "+5";
  EXPECT_TRUE(positive.IsValidInput(text, false));
  text = "-5";
  // The same text is refused for 1 to 99 and taken for -5 to 5: the lower bound decides whether a
  // minus may be typed.
  EXPECT_FALSE(positive.IsValidInput(text, false));
  EXPECT_TRUE(negative.IsValidInput(text, false));
  EXPECT_TRUE(negative.IsValid("-5"));
  EXPECT_FALSE(negative.IsValid("-6"));
  EXPECT_FALSE(positive.IsValid("0"));
  EXPECT_FALSE(positive.IsValid("100"));
  EXPECT_TRUE(positive.IsValid("99"));
  EXPECT_FALSE(positive.IsValid(" 5"));                 // blanks are not allowed characters
  EXPECT_EQ(driver.Beeps(), std::vector<unsigned>{0});  // the refused "-" only
}

TEST(Validators, ErrorsBeepThenSpeakWithoutAnOwner) {
  TModalDriver driver;
  // One answer for each Error call below, queued before the first box opens.
  driver.MessageBox(IDOK).MessageBox(IDOK).MessageBox(IDOK);
  TBeepRangeValidator(1, 999).Error();
  TDecimalValidator().Error();
  TRequiredValidator().Error();
  // Comparing the whole transcript fixes the order too: each beep comes before its box.
  EXPECT_EQ(driver.Transcript(),
            (QStringList{"beep 0x30", "message box \"Validator\": \"Value is not in the range 1 to 999.\" (flags 0x30)",
                         "beep 0x30", "message box \"Error\": \"Decimal Value Required\" (flags 0x30)", "beep 0x0",
                         "message box \"Error\": \"Field may not be blank\" (flags 0x30)"}));
  for (const TModalRecord& box : driver.Asked(TModalKind::MessageBox)) EXPECT_EQ(box.Owner, nullptr);
}

TEST(DecimalValidator, TypingTakesDigitsAndPointsOnly) {
  TModalDriver driver;
  TDecimalValidator decimal;
  QString text = "12.5.1";
  EXPECT_TRUE(decimal.IsValidInput(text, false));  // judged later, as a whole
  EXPECT_FALSE(decimal.IsValid(text));
  text = "1e3";
  EXPECT_FALSE(decimal.IsValidInput(text, false));
  EXPECT_TRUE(decimal.IsValid(text));  // pasted text is judged by conversion alone
  // The one beep belongs to "1e3" refused in typing; "12.5.1" failing IsValid made no sound.
  EXPECT_EQ(driver.Beeps(), std::vector<unsigned>{0});
}
