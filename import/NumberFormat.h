#pragma once
// A spreadsheet cell's number as the spreadsheet shows it, from the cell's number format code
// ("0.00", "#,##0", "0%", "yyyy-mm-dd", "General"): whole numbers without ".0", dates and times
// as dates and times. Formats beyond these (fractions, colours, conditions) show as General.

#include <QString>

class TNumberFormat {
public:
  TNumberFormat() = default;
  explicit TNumberFormat(const QString& code);
  // The code of one of the formats a spreadsheet has built in, by its number; General for others.
  static TNumberFormat BuiltIn(int id);

  bool IsDate() const { return Date; }
  // date1904: the workbook counts days from 1904-01-01, not from 1900.
  QString Show(double value, bool date1904 = false) const;

private:
  QString ShowDate(double value, bool date1904) const;
  QString ShowNumber(double value) const;
  void ParseDigits();

  QString Code;  // the first section, without colours, conditions and locale tags
  bool Date = false;
  QString DatePattern;  // as QDateTime::toString takes it
  bool General = true;
  bool Percent = false;
  bool Scientific = false;
  bool Thousands = false;
  int Decimals = 0;
};
