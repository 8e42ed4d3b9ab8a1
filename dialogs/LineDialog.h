#pragma once
// "LINEPROPS": a line's angle in degrees (counter-clockwise from the right, as on paper), its
// width (1 to 199: pixels on screen, tenths of a millimetre on paper) and its dash pattern.

#include "dialogs/CentredDialog.h"

#include <QString>
#include <cstdint>

#pragma pack(push, 1)
struct TLineRecord {
  char Angle[12] = {};  // decimal degrees, zero-terminated
  char Width[8] = {};
  uint16_t Solid = 1;  // radio buttons 104 to 107
  uint16_t Dashed = 0;
  uint16_t Dotted = 0;
  uint16_t DashDot = 0;
};
#pragma pack(pop)

struct TLineValues {
  int16_t Angle = 0;  // tenths of a degree, 0 to 3599
  int16_t Width = 1;
  int16_t Dash = 0;  // PS_SOLID, PS_DASH, PS_DOT or PS_DASHDOT
};

TLineRecord LineRecord(const TLineValues& values);
// False when the angle or the width is not a number in range.
bool TakeLineRecord(const TLineRecord& record, TLineValues& values);

class TLineDialog : public TCentredDialog {
public:
  TLineDialog(QWidget* parent, TLineRecord* record);
  // Closes only on an angle and a width in range; otherwise says which is wrong and stays open.
  void Ok() override;

private:
  TLineRecord* Record;
};
