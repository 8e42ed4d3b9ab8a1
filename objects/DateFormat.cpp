#include "objects/DateFormat.h"

namespace {

const char* const ShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const FullMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

QString Digits(int value, int width) { return QString::number(value).rightJustified(width, '0'); }

// The last separator chosen wins; none chosen, none written.
QString Separator(const TDateStyle& style) {
  QString separator;
  if (style.Chosen(TDateStyle::Blank)) separator = " ";
  if (style.Chosen(TDateStyle::Comma)) separator = ",";
  if (style.Chosen(TDateStyle::Period)) separator = ".";
  if (style.Chosen(TDateStyle::Slash)) separator = "/";
  return separator;
}

QString YearText(const TDateStyle& style, int year) {
  if (!style.Chosen(TDateStyle::TwoDigitYear)) return Digits(year, 4);
  return Digits(year < 2000 ? year - 1900 : year - 2000, 2);
}

QString MonthText(const TDateStyle& style, int month) {
  QString text = Digits(month, 2);
  if (style.Chosen(TDateStyle::ShortWord)) text = ShortMonths[month - 1];
  if (style.Chosen(TDateStyle::FullWord)) text = FullMonths[month - 1];
  return text;
}

}  // namespace

QString FormatDate(const TDateStyle& style, const QDate& date) {
  if (!date.isValid()) return QString();
  struct TPart {
    int Include;
    QString Text;
  };
  const TPart day{TDateStyle::Day, Digits(date.day(), 2)};
  const TPart month{TDateStyle::Month, MonthText(style, date.month())};
  const TPart year{TDateStyle::Year, YearText(style, date.year())};
  const QString separator = Separator(style);
  auto write = [&](const TPart& first, const TPart& second, const TPart& third) {
    QString text;
    for (const TPart* part : {&first, &second, &third}) {
      if (part != &first) text += separator;
      if (style.Chosen(part->Include)) text += part->Text;
    }
    return text;
  };
  QString result;
  if (style.Chosen(TDateStyle::DayMonthYear)) result += write(day, month, year);
  if (style.Chosen(TDateStyle::MonthDayYear)) result += write(month, day, year);
  if (style.Chosen(TDateStyle::YearMonthDay)) result += write(year, month, day);
  return result;
}
