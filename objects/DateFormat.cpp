/*
 * Turns a date into text by the choices of a style. Year, month, day and separator are prepared as
 * strings first; then each chosen order appends its own arrangement of them to the result, with
 * nothing between two arrangements.
 */
#include "objects/DateFormat.h"

namespace {

const char* const ShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const FullMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// Pads with zeros on the left but does not cut: a value longer than width keeps all its digits.
QString Digits(int value, int width) { return QString::number(value).rightJustified(width, '0'); }

}  // namespace

QString FormatDate(const TDateStyle& style, const QDate& date) {
  // Must come before the month tables are indexed: an invalid date has month 0, which would read
  // before their start.
  if (!date.isValid()) return QString();
  using S = TDateStyle;
  const int year = date.year();
  const int month = date.month();
  // With two digits, 1999 becomes 99 and 2005 becomes 05.
  const QString y =
      style.LastChosen(Digits(year, 4), {{S::TwoDigitYear, Digits(year < 2000 ? year - 1900 : year - 2000, 2)}});
  const QString m = style.LastChosen(Digits(month, 2),
                                     {{S::ShortWord, ShortMonths[month - 1]}, {S::FullWord, FullMonths[month - 1]}});
  const QString d = Digits(date.day(), 2);
  const QString separator =
      style.LastChosen(QString(), {{S::Blank, " "}, {S::Comma, ","}, {S::Period, "."}, {S::Slash, "/"}});
  struct TPart {
    int Include;
    QString Text;
  };
  auto shown = [&](const TPart& part) { return style.Chosen(part.Include) ? part.Text : QString(); };
  auto write = [&](const TPart& first, const TPart& second, const TPart& third) {
    // With Slash, and Day and Month but not Year chosen, 7 March in day-month-year order gives
    // "07/03/".
    return shown(first) + separator + shown(second) + separator + shown(third);
  };
  const TPart day{S::Day, d}, monthPart{S::Month, m}, yearPart{S::Year, y};
  QString result;
  if (style.Chosen(S::DayMonthYear)) result += write(day, monthPart, yearPart);
  if (style.Chosen(S::MonthDayYear)) result += write(monthPart, day, yearPart);
  if (style.Chosen(S::YearMonthDay)) result += write(yearPart, monthPart, day);
  return result;
}
