#pragma once
// How the text kinds lay out, draw and print their text on a device context: one or more lines
// at 0 degrees, aligned by the layout flags; only the first line when rotated, drawn from a
// reference point that depends on the rotation and the justification.

#include "platform/draw/DC.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Format bits of a text kind: DT_CENTER, DT_RIGHT (neither: left-aligned) and DT_NOPREFIX.
constexpr uint16_t TextLeftAligned = 2048;
constexpr uint16_t TextCentred = 2049;
constexpr uint16_t TextRightAligned = 2050;
// Format bit of a text kind: text wider or taller than its frame is drawn smaller until it fits.
// It is DT_VCENTER, which DrawText ignores without DT_SINGLELINE, so a label file that has it
// opens and draws as before wherever the choice is unknown; a file without it is unchanged.
constexpr uint16_t TextShrinkToFit = 0x0004;
// The least character height text is shrunk to: 5 points, in screen pixels and on paper.
constexpr int MinShrunkPixels = 7;
constexpr int MinShrunkTenths = 18;
// The longest first line a rotated text shows.
constexpr int MaxRotatedLine = 2048;

// W and H of a measured text (the layout's extent plus one) and its number of lines.
struct TTextExtent {
  int W = 0;
  int H = 0;
  int N = 0;
  bool operator==(const TTextExtent&) const = default;
};

// What a text kind draws: its text and how it looks.
struct TTextLook {
  QString Text;
  uint16_t Format = TextLeftAligned;
  TLogFont Font;
  TColorRef ForeColor = 0;
  TColorRef BackColor = RGB(255, 255, 255);
  int16_t Orientation = 0;   // tenths of a degree, counter-clockwise
  bool Transparent = false;  // no background: what lies below shows around the letters
};

// Line n (from 1) of a text; past the last line, the last one.
using TLineSource = std::function<QString(const QString& text, int n)>;

// The lines of a text, as the device context breaks them: CR LF ends a line, and so does a lone
// CR or LF. An empty text has none.
QStringList TextLines(const QString& text);
QString TextLine(const QString& text, int n);
// Everything before the first line break, at most MaxRotatedLine characters.
QString FirstLine(const QString& text);

// The flags a text is laid out with: its Format at 0 degrees, else left-aligned with "&" ordinary.
unsigned LayoutFlags(uint16_t format, int16_t orientation);

// Measures text with the font selected in dc, in its logical units: the widest line's extent
// + 2 is the layout width for several lines, a single line its own extent; w and h are the
// layout's width and height + 1. "&" is measured as drawn: as itself when flags has DT_NOPREFIX.
TTextExtent MeasureText(TDC& dc, const QString& text, unsigned flags = DT_NOPREFIX);

// Where a rotated line starts (the top-left of its first character cell in its own reading frame)
// in an area of the given size, y downwards; extent is the line's. 900, 1800 and 2700 have their
// places; any other rotation starts at the area's top-left corner.
QPoint ScreenReference(int16_t orientation, uint16_t format, QSize area, const TTextExtent& extent);
// The same on the page: printRect (left, top, right, bottom) in tenths of a millimetre with y
// downwards, areaHeight the area's height converted to tenths.
QPoint PageReference(int16_t orientation, uint16_t format, const TRect& printRect, int areaHeight,
                     const TTextExtent& extent);

// The font for printing in MM_LOMETRIC: the same character height (or cell height) in tenths of a
// millimetre as the screen font has in screen pixels.
TLogFont PrintingFont(const TLogFont& screenFont);

// The font text is drawn in: font (selected in dc), or, when look shrinks to fit and the text
// is wider or taller than room (along its lines, across them), smaller until it fits but never
// below least. fits says whether the text fits in the font returned. dc keeps the font returned.
TLogFont FittedFont(TDC& dc, const TTextLook& look, const TLogFont& font, QSize room, int least, bool& fits);

// Screen drawing in an area whose top-left corner is dc's origin: the background filled with
// BackColor, the text drawn transparently over it, not clipped to the area unless it shrinks to
// fit. dc is left as found.
void PaintText(TDC& dc, const TTextLook& look, QSize area);
// Printing in MM_LOMETRIC at printRect (tenths of a millimetre, y downwards); areaPixelHeight is
// the area's height on screen. Several lines at 0 degrees are aligned line by line as the text's
// format says, each taken from lines. dc is left as found. False when the text did not fit its
// area (shrunk as far as it goes, when it shrinks to fit: then it is cut off at the area's edges).
bool PrintText(TDC& dc, const TTextLook& look, const TRect& printRect, int areaPixelHeight, const TLineSource& lines);
