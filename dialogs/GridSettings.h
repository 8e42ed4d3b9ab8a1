#pragma once
// The grid of a label window: the "GRID" dialog's transfer record, byte for byte.

#include <cstdint>

#pragma pack(push, 1)
struct TGridSettings {
  char HorzText[9] = "0.0625";  // spacing as decimal text, zero-terminated
  char VertText[9] = "0.0625";
  uint16_t Inches = 1;  // 1: the spacing is in inches, else millimetres
  uint16_t Millimetres = 0;
};
#pragma pack(pop)
static_assert(sizeof(TGridSettings) == 22);

// The spacings' decimal values; false when either text is not a number.
bool GridSpacing(const TGridSettings& grid, double& horz, double& vert);
