/*
 * Turns a spreadsheet's number format code into a few flags once, then shows any number of values
 * by them. The constructor cuts the code to its first section, decides whether it is a date and,
 * if so, translates it into a QDateTime pattern; ParseDigits reads the rest. Show then goes to
 * ShowDate or ShowNumber, and ShowDate hands values outside its range to ShowNumber.
 */
#include "import/NumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// The first section of a code, without [colour], [$-409] and other bracketed parts.
QString FirstSection(const QString& code) {
  // The order of the tests keeps both brackets out: '[' raises the count before the append, ']'
  // lowers it after. "[Red]#,##0;-#,##0" gives "#,##0". A semicolon or bracket inside quotes is
  // plain text.
  QString section;
  bool quoted = false;
  int bracket = 0;
  for (const QChar c : code) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '[') ++bracket;
    if (!quoted && bracket == 0 && c == ';') break;
    if (bracket == 0) section += c;
    if (!quoted && c == ']' && bracket > 0) --bracket;
  }
  return section;
}

// Quoted text and the character after a backslash do not count, so 0 "days" stays a number format.
bool HasDateLetters(const QString& section) {
  bool quoted = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == '"') quoted = !quoted;
    if (c == '\\') ++i;
    if (!quoted && QStringLiteral("dDmMyYhHsS").contains(c)) return true;
  }
  return false;
}

// A run of the same letter in a date code, as QDateTime's pattern letters. An m after an h, or
// before an s, is minutes.
QString DateToken(QChar letter, qsizetype count, bool afterHour, bool beforeSecond) {
  // The case of the letter matters to Qt: m is minutes, M is months. Three or more m are a month's
  // name even beside hours or seconds, and runs longer than Qt knows are cut to four.
  switch (letter.toLower().unicode()) {
    case 'y': return count <= 2 ? "yy" : "yyyy";
    case 'd': return QString(std::min<qsizetype>(count, 4), 'd');
    case 'h': return count == 1 ? "h" : "hh";
    case 's': return count == 1 ? "s" : "ss";
    case 'm':
      if ((afterHour || beforeSecond) && count <= 2) return QString(count, 'm');
      return QString(std::min<qsizetype>(count, 4), 'M');
    default: return {};
  }
}

// Separators are passed over: in "mm:ss" the next letter after mm is s, which makes mm minutes.
bool NextLetterIsSecond(const QString& section, qsizetype from) {
  for (qsizetype i = from; i < section.size(); ++i) {
    if (section[i].isLetter()) return section[i].toLower() == 's';
  }
  return false;
}

// Walks the code once, run by run: "m/d/yy h:mm" becomes "M/d/yy H:mm", the first m being a month
// and the second, after the hour, minutes. H is Qt's 24-hour letter; h stays when the code has
// AM/PM.
QString DatePatternOf(const QString& section) {
  QString pattern;
  bool afterHour = false;
  const bool twelveHours = section.contains("AM/PM", Qt::CaseInsensitive);
  for (qsizetype i = 0; i < section.size();) {
    const QChar c = section[i];
    // Tested before the date letters, or the M of AM/PM would be taken for a month or minutes.
    if (section.mid(i, 5).compare("AM/PM", Qt::CaseInsensitive) == 0) {
      pattern += "AP";
      i += 5;
    } else if (QStringLiteral("dDmMyYhHsS").contains(c)) {
      qsizetype n = 1;
      while (i + n < section.size() && section[i + n].toLower() == c.toLower()) ++n;
      QString token = DateToken(c, n, afterHour, NextLetterIsSecond(section, i + n));
      if (c.toLower() == 'h' && !twelveHours) token = token.toUpper();
      pattern += token;
      afterHour = c.toLower() == 'h' || (afterHour && c.toLower() == 'm');
      i += n;
    } else if (c == '"' || c == '\\') {
      // For a backslash, end is the escaped character itself and the added 1 takes just that
      // character; for a quote, the text stops before the closing one, or runs to the end of the
      // section when there is none. Qt wants literals in apostrophes, with an apostrophe inside
      // them doubled.
      const qsizetype end = c == '"' ? section.indexOf('"', i + 1) : i + 1;
      const QString literal = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1 + (c == '\\'));
      pattern += "'" + QString(literal).replace("'", "''") + "'";
      i = end < 0 ? section.size() : end + 1;
    } else {
      // A bare letter is quoted too, so that Qt does not read it as part of the pattern.
      pattern += c.isLetter() ? "'" + QString(c) + "'" : QString(c);
      ++i;
    }
  }
  return pattern;
}

}  // namespace

TNumberFormat::TNumberFormat(const QString& code) : Code(FirstSection(code)) {
  Date = HasDateLetters(Code) && Code.compare("General", Qt::CaseInsensitive) != 0;
  if (Date) DatePattern = DatePatternOf(Code);
  // Needed for dates as well, since ShowDate may fall back on ShowNumber. "yyyy-mm-dd" has no
  // digit placeholder, so such a value shows as General.
  ParseDigits();
}

TNumberFormat TNumberFormat::BuiltIn(int id) {
  switch (id) {
    case 1: return TNumberFormat("0");
    case 2: return TNumberFormat("0.00");
    case 3: return TNumberFormat("#,##0");
    case 4: return TNumberFormat("#,##0.00");
    case 9: return TNumberFormat("0%");
    case 10: return TNumberFormat("0.00%");
    case 11: return TNumberFormat("0.00E+00");
    case 14: return TNumberFormat("mm-dd-yy");
    case 15: return TNumberFormat("d-mmm-yy");
    case 16: return TNumberFormat("d-mmm");
    case 17: return TNumberFormat("mmm-yy");
    case 18: return TNumberFormat("h:mm AM/PM");
    case 19: return TNumberFormat("h:mm:ss AM/PM");
    case 20: return TNumberFormat("h:mm");
    case 21: return TNumberFormat("h:mm:ss");
    case 22: return TNumberFormat("m/d/yy h:mm");
    case 37:
    case 38: return TNumberFormat("#,##0");
    case 39:
    case 40: return TNumberFormat("#,##0.00");
    case 45: return TNumberFormat("mm:ss");
    case 47: return TNumberFormat("mm:ss");
    default: return TNumberFormat();
  }
}

QString TNumberFormat::Show(double value, bool date1904) const {
  // Infinity and NaN cannot be rounded to milliseconds or given decimals, so they leave here.
  if (!std::isfinite(value)) return QString::number(value);
  return Date ? ShowDate(value, date1904) : ShowNumber(value);
}

// Day 0 is 1899-12-30, which puts the days after February 1900 right although the format counts
// a 29 February 1900 that never was.
QString TNumberFormat::ShowDate(double value, bool date1904) const {
  if (value < 0 || value > 2958465.0) return ShowNumber(value);  // beyond 9999-12-31
  const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
  // 45000.5 is 45000 days and 43,200,000 ms, which is 2023-03-15 12:00. UTC has no daylight saving
  // change that could move the clock time.
  const qint64 milliseconds = qint64(std::llround(value * 86400000.0));
  const QDateTime at = QDateTime(base, QTime(0, 0), Qt::UTC).addMSecs(milliseconds);
  // Round to the second as spreadsheets show it.
  return at.addMSecs(at.time().msec() >= 500 ? 1000 - at.time().msec() : -at.time().msec()).toString(DatePattern);
}

// What a number format's digits say, worked out once per format: cells of a sheet share a few.
void TNumberFormat::ParseDigits() {
  // Quoted and escaped text is removed first, so that a '%', ',' or '.' in it sets no flag.
  static const QRegularExpression literals(R"("[^"]*"|\\.)");
  static const QRegularExpression placeholders("[0#?]");
  const QString digits = QString(Code).remove(literals);
  General = digits.isEmpty() || digits.contains("General", Qt::CaseInsensitive) || !digits.contains(placeholders);
  Percent = digits.contains('%');
  Scientific = digits.contains("E+", Qt::CaseInsensitive);
  Thousands = digits.contains(',');
  const qsizetype point = digits.indexOf('.');
  // Counts the placeholders directly behind the point: 2 for "#,##0.00", and also 2 for
  // "0.00E+00", where the E ends the run. Decimals starts at 0 and is only added to, so this may
  // run once per object.
  for (qsizetype i = point + 1; point >= 0 && i < digits.size() && QStringLiteral("0#?").contains(digits[i]); ++i)
    ++Decimals;
}

QString TNumberFormat::ShowNumber(double value) const {
  if (General) {
    // 15 significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
    QString text = QString::number(value, 'g', 15);
    return text.contains('e') ? text.toUpper() : text;
  }
  if (Percent) value *= 100;
  if (Scientific) return QString::number(value, 'E', Decimals);
  // The C locale gives the same point and comma on every system, but leaves out group separators
  // unless its options are cleared. 1234.5 in "#,##0.00" shows as 1,234.50.
  QLocale c = QLocale::c();
  c.setNumberOptions(Thousands ? QLocale::NumberOptions() : QLocale::OmitGroupSeparator);
  return c.toString(value, 'f', Decimals) + (Percent ? "%" : "");
}
