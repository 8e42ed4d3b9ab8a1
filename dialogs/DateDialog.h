#pragma once
// "DATE" ("Select Date Style"): how a date field writes today's date. Its record is the field's
// style, one word per control in this order.

#include "dialogs/ChoiceDialog.h"

struct TDateStyle : TChoiceWords<15> {
  enum : int {
    DayMonthYear,
    MonthDayYear,
    YearMonthDay,  // "Order"
    TwoDigits,
    ShortWord,
    FullWord,  // "Month Style"
    FourDigitYear,
    TwoDigitYear,  // "Year Style": "yyyy", "yy"
    Blank,
    Comma,
    Period,
    Slash,  // "Separator"
    Day,
    Month,
    Year,  // "Include" (check boxes)
    Count
  };
};
static_assert(sizeof(TDateStyle) == 30 && TDateStyle::Count == 15);

// The controls in record order, with their captions and groups.
TChoices DateChoices();

class TDateDialog : public TChoiceDialog {
public:
  TDateDialog(QWidget* parent, const QString& templateName, TDateStyle* style);
};
