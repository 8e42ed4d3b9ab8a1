#pragma once
// The time of day on a label, in a style chosen in "TIME". The time is taken when the field is
// made, read from a file or restyled, and printed as it was then.

#include "dialogs/TimeDialog.h"
#include "objects/StyledField.h"

class TTimeObject : public TStyledField {
public:
  static constexpr uint16_t StreamId = 2006;
  static constexpr uint16_t TimeMenuId = 106;

  // The time now as hours, minutes and seconds between colons on the 12-hour clock, with the
  // AM/PM legend.
  explicit TTimeObject(TObjectHost* host);
  // The stored style; the stored text gives way to the time now.
  explicit TTimeObject(TStream& s);
  void Store(TStream& s) override;

  TTimeStyle TimeStyle;

  // Text := the time now in TimeStyle (from the program's clock); step is not used.
  bool UpdateValue(int step) override;

protected:
  int ExecStyleDialog() override;
};
