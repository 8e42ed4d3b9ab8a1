/*
 * A label field showing the clock's time as of its last update; both constructors fill TimeStyle
 * before they call UpdateValue, because the text is formatted from it.
 */
#include "objects/TimeObject.h"

#include "objects/TimeFormat.h"
#include "platform/desktop/Clock.h"

TTimeObject::TTimeObject(TObjectHost* host) : TStyledField(host, "Time Object", TimeMenuId, cmTimeStyle) {
  for (const int choice : {TTimeStyle::HoursMinsSecs, TTimeStyle::TwelveHour, TTimeStyle::Colon, TTimeStyle::Legend})
    TimeStyle.Word[choice] = 1;
  UpdateValue(0);
}

TTimeObject::TTimeObject(TStream& s) : TStyledField(s, TimeMenuId, cmTimeStyle) {
  ReadChoices(s, "TTimeObject", TimeChoices(), TimeStyle.Word);
  UpdateValue(0);
}

// The base part goes first and the choices follow, the order in which the stream constructor reads
// them.
void TTimeObject::Store(TStream& s) {
  TTextObject::Store(s);
  WriteChoices(s, TimeChoices(), TimeStyle.Word);
}

bool TTimeObject::UpdateValue(int) {
  Text = FormatTime(TimeStyle, LocalNow().time());
  return true;
}

int TTimeObject::ExecStyleDialog() { return TTimeDialog(OwnerWidget(), "TIME", &TimeStyle).ExecDialog(); }
