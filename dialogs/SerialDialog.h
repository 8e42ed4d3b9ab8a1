#pragma once
// "SERIAL" ("Serial Number Format"): a serial field's width [101], its number [102] and whether
// it is padded with zeros [201]. Its record is the field's format.

#include "dialogs/CentredDialog.h"

#include <cstdint>

struct TSerialFormat {
  char Digits[3] = {};        // zero-terminated decimal: the least number of digits, 1 to 10
  char Number[11] = {};       // zero-terminated decimal: the number shown now, printed on the next label
  uint16_t LeadingZeros = 0;  // 1: padded with zeros to Digits; 0: not padded
};
static_assert(sizeof(TSerialFormat) == 16);

// What can be typed into the boxes.
constexpr int32_t SerialDigitsMin = 1;
constexpr int32_t SerialDigitsMax = 10;
constexpr int32_t SerialTypedMax = 2147483647;

class TSerialDialog : public TCentredDialog {
public:
  TSerialDialog(QWidget* parent, const QString& templateName, TSerialFormat* format);
};
