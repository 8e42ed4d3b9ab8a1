/*
 * Keeps the program-wide starting style for new text; the black and white colours are written both
 * here and in the reset, so a change must be made in both places.
 */
#include "objects/TextStyle.h"

TLogFont DefaultFont = InitialTextFont();
TColorRef DefaultForeColor = RGB(0, 0, 0);
TColorRef DefaultBackColor = RGB(255, 255, 255);

TLogFont InitialTextFont() {
  TLogFont font;
  font.lfHeight = -21;
  font.lfWeight = 0;
  font.lfOutPrecision = 3;
  font.lfClipPrecision = 2;
  font.lfPitchAndFamily = 2;
  font.SetFaceName("Arial");
  return font;
}

void ResetDefaultTextStyle() {
  DefaultFont = InitialTextFont();
  DefaultForeColor = RGB(0, 0, 0);
  DefaultBackColor = RGB(255, 255, 255);
}
