#pragma once
// The LOGFONT record as a Qt font and back. The system's font substitution finds the metric-compatible
// faces for the names label files carry ("Arial" is Liberation Sans); the old raster names are mapped here.

#include "platform/draw/LogFont.h"

#include <QFont>

// A face this system can find for a face name of the old platform.
QString MapFaceName(const QString& face);

// Limits of what a real font can have. A record from a file may hold anything; values past these
// are drawn as the nearest that is in range (Qt's font engine is not safe with absurd ones), and
// the record itself, as stored, is left alone.
// Heights and widths in the record's own units: screen pixels, or tenths of a millimetre on paper
// (41 cm, taller than any label).
constexpr int MaxFontHeight = 4096;
constexpr int MinFontStretch = 25;  // per cent of the face's own width
constexpr int MaxFontStretch = 400;

// The record as drawing takes it: height, weight and escapement in range (an escapement past a
// full turn is the same direction within one), a face name without control characters.
TLogFont DrawableFont(const TLogFont& font);

// The font at device size: logical heights times scaleY and the width times scaleX are device pixels.
// A negative lfHeight is the character (em) height, a positive one the cell (ascent + descent);
// 0 takes defaultEmPixels. Escapement is the device context's business, not the font's. The
// record is made drawable first, and a width stretches the face within the limits above.
QFont ToQFont(const TLogFont& font, double scaleX, double scaleY, int defaultEmPixels);

// A Qt font as a record in pixels at pixelsPerInch, with a negative (character) height.
TLogFont ToLogFont(const QFont& font, int pixelsPerInch);

// SYSTEM_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT, ... as records in screen pixels: the desktop's fonts.
TLogFont StockFont(int id);
