#pragma once
// The text style new text objects start with, program-wide. Every label window resets it when it
// is set up; the colour commands of any object change the two colours.

#include "platform/draw/ColorRef.h"
#include "platform/draw/LogFont.h"

extern TLogFont DefaultFont;
extern TColorRef DefaultForeColor;
extern TColorRef DefaultBackColor;

// Arial, height -21, black on white.
TLogFont InitialTextFont();
void ResetDefaultTextStyle();
