/*
 * Builds the text of a time of day from the choices set in a time style; an invalid time gives an
 * empty string.
 */
#include "objects/TimeFormat.h"

namespace {

QString TwoDigits(int value, QChar pad) { return QString::number(value).rightJustified(2, pad); }

}  // namespace

QString FormatTime(const TTimeStyle& style, const QTime& time) {
  if (!time.isValid()) return QString();
  using S = TTimeStyle;
  int hour = time.hour();
  // Chosen before the 12-hour step below changes hour: 15 becomes 3 and still gets " PM".
  const QString legend = hour < 12 ? " AM" : " PM";
  if (style.Chosen(S::TwelveHour) && hour > 12) hour -= 12;
  const QString separator =
      style.LastChosen(QString(), {{S::Blank, " "}, {S::Comma, ","}, {S::Period, "."}, {S::Colon, ":"}});
  QString text = TwoDigits(hour, style.Chosen(S::LeadingZero) ? '0' : ' ') + separator + TwoDigits(time.minute(), '0');
  if (style.Chosen(S::HoursMinsSecs)) text += separator + TwoDigits(time.second(), '0');
  if (style.Chosen(S::Legend)) text += legend;
  return text;
}
