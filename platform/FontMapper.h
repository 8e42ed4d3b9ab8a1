#pragma once
// The LOGFONT record as a Qt font and back. The system's font substitution finds the metric-compatible
// faces for the names label files carry ("Arial" is Liberation Sans); the old raster names are mapped here.

#include "platform/LogFont.h"

#include <QFont>

// A face this system can find for a face name of the old platform.
QString MapFaceName(const QString& face);

// The font at device size: logical heights times scaleY and the width times scaleX are device pixels.
// A negative lfHeight is the character (em) height, a positive one the cell (ascent + descent);
// 0 takes defaultEmPixels. Escapement is the device context's business, not the font's.
QFont ToQFont(const TLogFont& font, double scaleX, double scaleY, int defaultEmPixels);

// A Qt font as a record in pixels at pixelsPerInch, with a negative (character) height.
TLogFont ToLogFont(const QFont& font, int pixelsPerInch);

// SYSTEM_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, ... as records in screen pixels: the desktop's fonts.
TLogFont StockFont(int id);
