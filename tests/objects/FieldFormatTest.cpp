// How the date, time and serial-number fields write their values, one table per algorithm.
#include "objects/DateFormat.h"
#include "objects/SerialNumber.h"
#include "objects/TimeFormat.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

template <class TStyle>
TStyle Chosen(const std::vector<int>& choices) {
  TStyle style;
  for (const int choice : choices) style.Word[choice] = 1;
  return style;
}

using D = TDateStyle;
using T = TTimeStyle;

}  // namespace

TEST(FieldFormat, Dates) {
  const QDate march5(2024, 3, 5);
  const struct {
    std::vector<int> Style;
    QDate Date;
    const char* Shows;
  } cases[] = {
      {{D::DayMonthYear, D::TwoDigits, D::FourDigitYear, D::Blank, D::Day, D::Month, D::Year}, march5, "05 03 2024"},
      {{D::DayMonthYear, D::TwoDigits, D::TwoDigitYear, D::Blank, D::Day, D::Month, D::Year}, march5, "05 03 24"},
      {{D::DayMonthYear, D::FullWord, D::FourDigitYear, D::Slash, D::Day, D::Month, D::Year}, march5, "05/March/2024"},
      {{D::DayMonthYear, D::ShortWord, D::FourDigitYear, D::Comma, D::Day, D::Month, D::Year}, march5, "05,Mar,2024"},
      {{D::YearMonthDay, D::TwoDigits, D::FourDigitYear, D::Blank, D::Day, D::Month, D::Year}, march5, "2024 03 05"},
      {{D::MonthDayYear, D::TwoDigits, D::FourDigitYear, D::Period, D::Day, D::Month, D::Year}, march5, "03.05.2024"},
      // The separators stay where a part is left out.
      {{D::DayMonthYear, D::TwoDigits, D::FourDigitYear, D::Blank, D::Month, D::Year}, march5, " 03 2024"},
      {{D::DayMonthYear, D::TwoDigits, D::FourDigitYear, D::Period, D::Day, D::Year}, march5, "05..2024"},
      {{D::DayMonthYear, D::TwoDigits, D::FourDigitYear, D::Day, D::Month, D::Year}, march5, "05032024"},
      // The last separator chosen wins; so does "Full Word" over "Short Word".
      {{D::DayMonthYear, D::ShortWord, D::FullWord, D::Blank, D::Slash, D::Day, D::Month, D::Year},
       march5,
       "05/March/2024"},
      {{D::DayMonthYear, D::TwoDigits, D::TwoDigitYear, D::Blank, D::Day, D::Month, D::Year},
       QDate(1999, 12, 31),
       "31 12 99"},
      {{D::DayMonthYear, D::TwoDigits, D::TwoDigitYear, D::Blank, D::Day, D::Month, D::Year},
       QDate(2007, 1, 9),
       "09 01 07"},
      // Every chosen order in turn; none chosen, no text.
      {{D::DayMonthYear, D::YearMonthDay, D::TwoDigits, D::FourDigitYear, D::Blank, D::Day, D::Month, D::Year},
       march5,
       "05 03 20242024 03 05"},
      {{D::TwoDigits, D::FourDigitYear, D::Blank, D::Day, D::Month, D::Year}, march5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDate(Chosen<TDateStyle>(c.Style), c.Date), c.Shows) << c.Shows;
}

TEST(FieldFormat, Times) {
  const std::vector<int> newField = {T::HoursMinsSecs, T::TwelveHour, T::Colon, T::Legend};
  const struct {
    std::vector<int> Style;
    QTime Time;
    const char* Shows;
  } cases[] = {
      {newField, QTime(21, 5, 30), " 9:05:30 PM"},
      {newField, QTime(11, 15, 0), "11:15:00 AM"},
      {newField, QTime(0, 30, 0), " 0:30:00 AM"},
      {newField, QTime(12, 30, 0), "12:30:00 PM"},
      {newField, QTime(13, 0, 0), " 1:00:00 PM"},
      {{T::HoursMins, T::TwentyFourHour, T::Period, T::LeadingZero}, QTime(7, 45, 10), "07.45"},
      {{T::HoursMinsSecs, T::TwelveHour, T::Colon, T::Legend, T::LeadingZero}, QTime(21, 5, 30), "09:05:30 PM"},
      // The legend also with the 24-hour clock.
      {{T::HoursMinsSecs, T::TwentyFourHour, T::Colon, T::Legend}, QTime(21, 5, 30), "21:05:30 PM"},
      {{T::HoursMins, T::TwentyFourHour, T::Comma}, QTime(8, 9, 10), " 8,09"},
      {{T::HoursMinsSecs, T::TwentyFourHour, T::Blank}, QTime(23, 59, 59), "23 59 59"},
      {{T::HoursMinsSecs, T::TwentyFourHour, T::Blank, T::Colon}, QTime(23, 59, 59), "23:59:59"},
      {{T::HoursMinsSecs, T::TwentyFourHour}, QTime(8, 9, 10), " 80910"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTime(Chosen<TTimeStyle>(c.Style), c.Time), c.Shows) << c.Shows;
}

TEST(FieldFormat, SerialNumbers) {
  const struct {
    const char* Digits;
    const char* Number;
    uint16_t LeadingZeros;
    int Step;
    const char* Becomes;
    bool Counted;
  } cases[] = {
      {"8", "00000001", 1, 0, "00000001", true},
      {"8", "00000001", 0, 0, "1", true},
      {"8", "00000001", 1, 1, "00000002", true},
      {"8", "99999999", 1, 1, "100000000", true},  // longer than Digits
      {"8", "99999999", 0, 1, "100000000", true},
      {"3", "7", 1, 0, "007", true},
      {"5", "42", 2, 0, "   42", true},  // padded, but neither with zeros nor taken off again
      // Text that is no number counts as 0; leading spaces and a "+" are skipped.
      {"8", "abc", 1, 1, "00000001", true},
      {"8", "12ab", 1, 0, "00000000", true},
      {"8", "", 1, 1, "00000001", true},
      {"8", "   41", 0, 1, "42", true},
      {"8", "+41", 0, 1, "42", true},
      // Past 2147483647 the series goes on for as long as Number has room.
      {"8", "2147483647", 1, 1, "2147483648", true},
      {"8", "2147483648", 1, 1, "2147483649", true},
      {"10", "4294967295", 1, 1, "4294967296", true},
      {"10", "9999999998", 1, 1, "9999999999", true},
      // The last number: it stays, and the count says so.
      {"10", "9999999999", 1, 1, "9999999999", false},
      {"10", "9999999999", 1, 0, "9999999999", true},
      // A negative number is no count.
      {"8", "-5", 1, 1, "00000001", true},
      // Digits wider than Number holds, or no number at all.
      {"99", "7", 1, 0, "0000000007", true},
      {"x", "7", 1, 0, "7", true},
      {"", "7", 1, 0, "7", true},
      {"0", "7", 1, 0, "7", true},
  };
  for (const auto& c : cases) {
    TSerialFormat format;
    std::strcpy(format.Digits, c.Digits);
    std::strcpy(format.Number, c.Number);
    format.LeadingZeros = c.LeadingZeros;
    EXPECT_EQ(AdvanceSerial(format, c.Step), c.Counted) << c.Number << " + " << c.Step;
    EXPECT_EQ(SerialNumberText(format), c.Becomes) << c.Digits << " " << c.Number << " + " << c.Step;
  }
}

TEST(FieldFormat, ANumberFillingEveryByteOfItsFieldIsReadSafely) {
  TSerialFormat format;
  std::memcpy(format.Digits, "999", 3);           // no terminating zero
  std::memcpy(format.Number, "12345678901", 11);  // eleven digits: more than the field holds
  format.LeadingZeros = 1;
  EXPECT_EQ(SerialWidth(format), 10);
  EXPECT_EQ(SerialValue(format), 0);
  EXPECT_TRUE(AdvanceSerial(format, 1));
  EXPECT_EQ(SerialNumberText(format), "0000000001");
  EXPECT_EQ(format.LeadingZeros, 1);  // nothing written past Number
}
