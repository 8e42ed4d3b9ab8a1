#pragma once
// The number of a serial field: read from its format record, counted on and written back.

#include "dialogs/SerialDialog.h"

#include <QString>
#include <cstdint>

// The largest number that the ten characters of Number hold.
constexpr int64_t SerialTop = 9999999999;

// The two texts of the record, each up to its zero (or the end of its bytes).
QString SerialDigitsText(const TSerialFormat& format);
QString SerialNumberText(const TSerialFormat& format);
// Number as a count: leading spaces, an optional "+", then decimal digits up to SerialTop and
// nothing else. Any other text (a negative number too) counts as 0.
int64_t SerialValue(const TSerialFormat& format);
// The least number of digits: Digits as a decimal number, at most 10, which is all that Number
// holds; 0 (no least width) when Digits is not a number or below 1.
int SerialWidth(const TSerialFormat& format);
// Number := value (0 to SerialTop) in at least SerialWidth characters: padded with zeros when
// LeadingZeros is 1, else with spaces, which are taken off again when LeadingZeros is 0.
void WriteSerialNumber(TSerialFormat& format, int64_t value);
// Number counted on by step and written again. False, and nothing changed, when the count would
// leave 0 to SerialTop: the series has no further number.
bool AdvanceSerial(TSerialFormat& format, int step);
