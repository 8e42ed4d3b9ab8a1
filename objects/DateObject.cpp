/*
 * A styled field whose Text is today's date. Both constructors settle DateStyle before they call
 * UpdateValue, which formats by it; the style dialog edits DateStyle in place.
 */
#include "objects/DateObject.h"

#include "objects/DateFormat.h"
#include "platform/desktop/Clock.h"

TDateObject::TDateObject(TObjectHost* host) : TStyledField(host, "Date Object", DateMenuId, cmDateStyle) {
  for (const int choice : {TDateStyle::DayMonthYear, TDateStyle::TwoDigits, TDateStyle::FourDigitYear,
                           TDateStyle::Blank, TDateStyle::Day, TDateStyle::Month, TDateStyle::Year})
    DateStyle.Word[choice] = 1;
  UpdateValue(0);
}

TDateObject::TDateObject(TStream& s) : TStyledField(s, DateMenuId, cmDateStyle) {
  ReadChoices(s, "TDateObject", DateChoices(), DateStyle.Word);
  UpdateValue(0);
}

void TDateObject::Store(TStream& s) {
  TTextObject::Store(s);
  // Goes through the same DateChoices list as the reading constructor, so each stored choice
  // returns to its own place in Word.
  WriteChoices(s, DateChoices(), DateStyle.Word);
}

bool TDateObject::UpdateValue(int) {
  Text = FormatDate(DateStyle, LocalNow().date());
  return true;
}

int TDateObject::ExecStyleDialog() { return TDateDialog(OwnerWidget(), "DATE", &DateStyle).ExecDialog(); }
