#pragma once
// The font dialog, over QFontDialog, for LOGFONT records in screen pixels (a negative lfHeight
// is the character height). Starts from font and color; with effects the user may also choose
// underline, strike-out and one of the sixteen standard colours. font and color are set only
// when the user confirms; the fields the dialog does not show (escapement, character set, ...)
// keep their values.

#include "platform/draw/ColorRef.h"
#include "platform/draw/LogFont.h"

#include <QFont>

class QWidget;

bool ChooseFont(QWidget* owner, TLogFont& font, TColorRef& color, bool effects);

// The mapping, at dpi screen pixels per inch.
QFont FontFromLogFont(const TLogFont& font, double dpi);
void LogFontFromFont(const QFont& qfont, double dpi, TLogFont& font);
