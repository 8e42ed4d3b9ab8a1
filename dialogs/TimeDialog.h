#pragma once
// "TIME" ("Time Format"): how a time field writes the time of day. Its record is the field's
// style, one word per control in this order.

#include "dialogs/ChoiceDialog.h"

struct TTimeStyle : TChoiceWords<10> {
  enum : int {
    HoursMinsSecs,
    HoursMins,  // "Resolution"
    TwelveHour,
    TwentyFourHour,  // "Clock"
    Blank,
    Comma,
    Period,
    Colon,  // "Separator"
    Legend,
    LeadingZero,  // "Format" (check boxes): "AM/PM Legend", "Hours with Leading 0"
    Count
  };
};
static_assert(sizeof(TTimeStyle) == 20 && TTimeStyle::Count == 10);

// The controls in record order, with their captions and groups.
TChoices TimeChoices();

class TTimeDialog : public TChoiceDialog {
public:
  TTimeDialog(QWidget* parent, const QString& templateName, TTimeStyle* style);
};
