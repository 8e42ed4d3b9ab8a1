#include "objects/TextLayout.h"

#include "platform/draw/TextLines.h"

#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/FontMapper.h"
#include "platform/draw/MulDiv.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum class TJustify { Left, Centre, Right };

// An empty text has no justification to speak of: it is placed as left-aligned.
TJustify JustifyOf(uint16_t format, const TTextExtent& extent) {
  if (extent.N == 0) return TJustify::Left;
  if (format & DT_CENTER) return TJustify::Centre;
  if (format & DT_RIGHT) return TJustify::Right;
  return TJustify::Left;
}

void SelectLook(TDC& dc, const TTextLook& look, const TLogFont& font) {
  dc.SetTextColor(look.ForeColor);
  dc.SetBkColor(look.BackColor);
  dc.SetBkMode(TRANSPARENT);
  dc.SelectFont(font);
}

void DrawLineAt(TDC& dc, QPoint reference, const QString& line) {
  if (line.isEmpty()) return;
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.TextOut(reference.x(), reference.y(), line);
}

// How far the next printed line starts below one: the line's height, a blank line's being that
// of the font's cell.
int PrintedLineStep(TDC& dc, const TTextExtent& line) {
  if (line.N == 0) return dc.GetTextMetrics().tmHeight;
  return line.H - 1;
}

// Where a printed line starts across its area, by the text's alignment, as the screen's layout
// places it (a line's extent is its advance plus one).
int PrintedLineLeft(uint16_t format, const TRect& page, const TTextExtent& line) {
  const int advance = std::max(0, line.W - 1);
  if (format & DT_CENTER) return page.Left + (page.Width() - advance) / 2;
  if (format & DT_RIGHT) return page.Right - advance;
  return page.Left;
}

void PrintLines(TDC& dc, const TTextLook& look, const TRect& page, int count, const TLineSource& lines) {
  dc.SaveDC();
  dc.IntersectClipRect(page.Left, -page.Top, page.Right, -page.Bottom);
  int top = -page.Top;
  for (int i = 1; i <= count; ++i) {
    const QString line = lines(look.Text, i);
    const TTextExtent extent = MeasureText(dc, line);
    DrawLineAt(dc, QPoint(PrintedLineLeft(look.Format, page, extent), top), line);
    top -= PrintedLineStep(dc, extent);
  }
  dc.RestoreDC(-1);
}

// The room along a text's lines and across them: a turned text runs along the area's height.
QSize Room(int16_t orientation, QSize area) {
  return orientation == 900 || orientation == 2700 ? area.transposed() : area;
}

bool Within(const TTextExtent& extent, QSize room) {
  return extent.N == 0 || (extent.W - 1 <= room.width() && extent.H - 1 <= room.height());
}

// What is measured for fitting: every line at 0 degrees, the first one when turned.
QString MeasuredText(const TTextLook& look) { return look.Orientation == 0 ? look.Text : FirstLine(look.Text); }

TLogFont ScaledFont(const TLogFont& font, int height) {
  TLogFont scaled = font;
  const int old = std::abs(font.lfHeight);
  scaled.lfHeight = int16_t(font.lfHeight < 0 ? -height : height);
  if (old > 0) scaled.lfWidth = int16_t(MulDiv(font.lfWidth, height, old));
  return scaled;
}

}  // namespace

TLogFont FittedFont(TDC& dc, const TTextLook& look, const TLogFont& font, QSize room, int least, bool& fits) {
  const QString text = MeasuredText(look);
  TTextExtent extent = MeasureText(dc, text);
  fits = Within(extent, room);
  if (fits || !(look.Format & TextShrinkToFit)) return font;
  TLogFont base = font;
  // A height of 0 is the font's own: its cell height.
  if (base.lfHeight == 0) base.lfHeight = int16_t(dc.GetTextMetrics().tmHeight);
  TLogFont fitted = base;
  int height = std::abs(int(base.lfHeight));
  // Shaping is not linear in the height: scale, measure again, and step down until it fits.
  for (int tries = 0; tries < 12 && !fits && height > least; ++tries) {
    const double factor =
        std::min(double(room.width()) / std::max(1, extent.W - 1), double(room.height()) / std::max(1, extent.H - 1));
    height = std::max(least, std::min(height - 1, int(height * std::min(factor, 0.98))));
    fitted = ScaledFont(base, height);
    dc.SelectFont(fitted);
    extent = MeasureText(dc, text);
    fits = Within(extent, room);
  }
  return fitted;
}

QStringList TextLines(const QString& text) { return text.isEmpty() ? QStringList() : SplitTextLines(text); }

QString TextLine(const QString& text, int n) {
  const QStringList lines = TextLines(text);
  if (lines.isEmpty()) return QString();
  return lines[std::clamp(n, 1, int(lines.size())) - 1];
}

QString FirstLine(const QString& text) {
  qsizetype end = 0;
  while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
  return text.left(std::min<qsizetype>(end, MaxRotatedLine));
}

unsigned LayoutFlags(uint16_t format, int16_t orientation) { return orientation == 0 ? format : TextLeftAligned; }

TTextExtent MeasureText(TDC& dc, const QString& text, unsigned flags) {
  const QStringList lines = TextLines(text);
  if (lines.isEmpty()) return {};
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, dc.GetTextExtent(line).width());
  TRect layout{0, 0, widest + 2, 0};
  dc.DrawText(text, layout, DT_CALCRECT | (flags & DT_NOPREFIX));
  // Under a y-up mapping the layout grows downwards as negative heights.
  return TTextExtent{std::abs(layout.Width()) + 1, std::abs(layout.Height()) + 1, int(lines.size())};
}

QPoint ScreenReference(int16_t orientation, uint16_t format, QSize area, const TTextExtent& extent) {
  const int W = area.width();
  const int H = area.height();
  const int w = extent.W;
  const TJustify justify = JustifyOf(format, extent);
  switch (orientation) {
    case 900:
      if (justify == TJustify::Right) return {0, w};
      if (justify == TJustify::Centre) return {0, (H - w) / 2 + w};
      return {0, H};
    case 1800:
      if (justify == TJustify::Right) return {w, H};
      if (justify == TJustify::Centre) return {(W - w) / 2 + w, H};
      return {W, H};
    case 2700:
      if (justify == TJustify::Right) return {W, H - w};
      if (justify == TJustify::Centre) return {W, H - (w + (H - w) / 2)};
      return {W, 0};
    default: return {0, 0};
  }
}

QPoint PageReference(int16_t orientation, uint16_t format, const TRect& printRect, int areaHeight,
                     const TTextExtent& extent) {
  const int L = printRect.Left;
  const int T = printRect.Top;
  const int R = printRect.Right;
  const int B = printRect.Bottom;
  const int Hp = areaHeight;
  const int w = extent.W;
  const TJustify justify = JustifyOf(format, extent);
  switch (orientation) {
    case 900:
      if (justify == TJustify::Right) return {L, T + w};
      if (justify == TJustify::Centre) return {L, T + Hp - (Hp - w) / 2};
      return {L, T + Hp};
    case 1800:
      if (justify == TJustify::Right) return {L + w, B};
      if (justify == TJustify::Centre) return {R + w - ((R - L) + w) / 2, B};
      return {R, B};
    case 2700:
      if (justify == TJustify::Right) return {R, B - w};
      if (justify == TJustify::Centre) return {R, T + ((B - T) - w) / 2};
      return {R, T};
    default: return {L, T};
  }
}

TLogFont PrintingFont(const TLogFont& record) {
  // Sizes from a file may be anything: in range first, so that tenths of a millimetre still fit.
  const TLogFont screenFont = DrawableFont(record);
  TLogFont font = screenFont;
  // The sign stays: a cell height remains a cell height.
  const int height = MulDiv(std::abs(screenFont.lfHeight), 254, ScreenPixelsY);
  font.lfHeight = int16_t(screenFont.lfHeight < 0 ? -height : height);
  font.lfWidth = int16_t(MulDiv(screenFont.lfWidth, 254, ScreenPixelsX));
  return font;
}

void PaintText(TDC& dc, const TTextLook& look, QSize area) {
  dc.SaveDC();
  if (!look.Transparent) dc.FillRect(TRect{0, 0, area.width(), area.height()}, CreateSolidBrush(look.BackColor));
  TLogFont font = look.Font;
  font.lfEscapement = look.Orientation;
  SelectLook(dc, look, font);
  const bool shrinks = look.Format & TextShrinkToFit;
  if (shrinks) {
    bool fits = true;
    FittedFont(dc, look, font, Room(look.Orientation, area), MinShrunkPixels, fits);
    dc.IntersectClipRect(0, 0, area.width(), area.height());
  }
  const unsigned flags = LayoutFlags(look.Format, look.Orientation);
  if (look.Orientation == 0) {
    TRect rect{0, 0, area.width(), area.height()};
    dc.DrawText(look.Text, rect, flags | DT_NOCLIP);
  } else {
    const QString line = FirstLine(look.Text);
    DrawLineAt(dc, ScreenReference(look.Orientation, look.Format, area, MeasureText(dc, line)), line);
  }
  dc.RestoreDC(-1);
}

bool PrintText(TDC& dc, const TTextLook& look, const TRect& printRect, int areaPixelHeight, const TLineSource& lines) {
  dc.SaveDC();
  const TRect& page = printRect;
  TLogFont font = PrintingFont(look.Font);
  font.lfEscapement = int16_t(-look.Orientation);  // y points up: the same turn on paper as on screen
  SelectLook(dc, look, font);
  // Measured whether it shrinks or not: the designer marks a frame whose text ran past it.
  bool fits = true;
  FittedFont(dc, look, font, Room(look.Orientation, QSize(page.Width(), page.Height())), MinShrunkTenths, fits);
  const bool shrinks = look.Format & TextShrinkToFit;
  if (shrinks) dc.IntersectClipRect(page.Left, -page.Top, page.Right, -page.Bottom);
  const unsigned flags = LayoutFlags(look.Format, look.Orientation);
  const int lineCount = int(TextLines(look.Text).size());
  if (!look.Transparent)
    dc.FillRect(TRect{page.Left, -page.Top, page.Right, -page.Bottom}, CreateSolidBrush(look.BackColor));
  if (look.Orientation == 0 && lineCount < 2) {
    TRect rect{page.Left, -page.Top, page.Right, -page.Bottom};
    dc.DrawText(look.Text, rect, flags | DT_NOCLIP | DT_NOPREFIX);
  } else if (look.Orientation == 0) {
    PrintLines(dc, look, page, lineCount, lines);
  } else {
    const QString line = FirstLine(look.Text);
    const int areaHeight = MulDiv(areaPixelHeight, 254, ScreenPixelsY);
    const QPoint at = PageReference(look.Orientation, look.Format, page, areaHeight, MeasureText(dc, line));
    DrawLineAt(dc, QPoint(at.x(), -at.y()), line);
  }
  dc.RestoreDC(-1);
  return fits;
}
