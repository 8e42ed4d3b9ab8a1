#pragma once
// Today's date on a label, in a style chosen in "DATE". The date is taken when the field is made,
// read from a file or restyled, and printed as it was then.

#include "dialogs/DateDialog.h"
#include "objects/StyledField.h"

class TDateObject : public TStyledField {
public:
  static constexpr uint16_t StreamId = 2005;
  static constexpr uint16_t DateMenuId = 105;

  // Today as "Day Month Year" in two-digit day and month, four-digit year, between blanks.
  explicit TDateObject(TObjectHost* host);
  // The stored style; the stored text gives way to today's date.
  explicit TDateObject(TStream& s);
  void Store(TStream& s) override;

  TDateStyle DateStyle;

  // Text := today's date in DateStyle (from the program's clock); step is not used.
  bool UpdateValue(int step) override;

protected:
  int ExecStyleDialog() override;
};
