#pragma once
// "DATE" ("Select Date Style"): how a date field writes today's date. Its record is the field's
// style, one word per control in this order.

#include "dialogs/ChoiceDialog.h"

#include <cstdint>

struct TDateStyle {
  enum : int {
    DayMonthYear, MonthDayYear, YearMonthDay,  // "Order"
    TwoDigits, ShortWord, FullWord,            // "Month Style"
    FourDigitYear, TwoDigitYear,               // "Year Style": "yyyy", "yy"
    Blank, Comma, Period, Slash,               // "Separator"
    Day, Month, Year,                          // "Include" (check boxes)
    Count
  };
  uint16_t Word[Count] = {};

  bool Chosen(int choice) const { return Word[choice] != 0; }
};
static_assert(sizeof(TDateStyle) == 30);

// The controls in record order, with their captions and groups.
TChoices DateChoices();

class TDateDialog : public TChoiceDialog {
public:
  TDateDialog(QWidget* parent, const QString& templateName, TDateStyle* style);
};
