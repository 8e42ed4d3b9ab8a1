#pragma once
// The colour dialog, over QColorDialog. It starts at the colour given (the one being changed) and
// keeps no custom colours from one call to the next. color is set only when the user confirms.

#include "platform/draw/ColorRef.h"

class QWidget;

bool ChooseColor(QWidget* owner, TColorRef& color);
