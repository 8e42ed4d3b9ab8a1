#include "objects/TimeFormat.h"

namespace {

// The last separator chosen wins; none chosen, none written.
QString Separator(const TTimeStyle& style) {
  QString separator;
  if (style.Chosen(TTimeStyle::Blank)) separator = " ";
  if (style.Chosen(TTimeStyle::Comma)) separator = ",";
  if (style.Chosen(TTimeStyle::Period)) separator = ".";
  if (style.Chosen(TTimeStyle::Colon)) separator = ":";
  return separator;
}

}  // namespace

QString FormatTime(const TTimeStyle& style, const QTime& time) {
  if (!time.isValid()) return QString();
  int hour = time.hour();
  const QString legend = hour < 12 ? " AM" : " PM";
  if (style.Chosen(TTimeStyle::TwelveHour) && hour > 12) hour -= 12;
  const QChar pad = style.Chosen(TTimeStyle::LeadingZero) ? '0' : ' ';
  const QString separator = Separator(style);
  QString text = QString::number(hour).rightJustified(2, pad) + separator +
                 QString::number(time.minute()).rightJustified(2, '0');
  if (style.Chosen(TTimeStyle::HoursMinsSecs)) text += separator + QString::number(time.second()).rightJustified(2, '0');
  if (style.Chosen(TTimeStyle::Legend)) text += legend;
  return text;
}
