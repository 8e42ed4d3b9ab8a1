// Text of TDC: fonts at device size, TextOut, DrawText and measuring.
#include "platform/draw/DC.h"
#include "platform/draw/TextLines.h"

#include "platform/draw/FontMapper.h"
#include "platform/draw/TextShaper.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

struct TDeviceMetrics {
  int Ascent = 0;
  int Descent = 0;
  int Height() const { return Ascent + Descent; }
};

// Ascent and descent are rounded one by one and the height is the sum of the results, so the
// background box, the baseline and the line spacing agree in whole device pixels.
TDeviceMetrics MetricsOf(const TFontMeasures& m) { return TDeviceMetrics{GdiRound(m.Ascent), GdiRound(m.Descent)}; }

int Advance(const QFontMetricsF& m, const QString& text) { return GdiRound(m.horizontalAdvance(text)); }

// "&x" underlines x, "&&" is one "&", a "&" at the end is dropped; the last marked character is underlined.
void StripPrefix(const QString& text, QString& shown, int& prefix) {
  // For example, "A&&B &C" is shown as "A&B C" with prefix 4, the index of C in the stripped text
  // and not in the original.
  shown.clear();
  prefix = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) {
      shown += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
      shown += QLatin1Char('&');
      ++i;
    } else if (i + 1 < text.size()) {
      // The marked character is appended on the next turn, so the present length of shown is the
      // index it will get.
      prefix = int(shown.size());
    }
  }
}

// Where the first line of text from start ends when broken at blanks to fit width; a word longer than
// the width keeps a line of its own.
int LineEnd(const QString& text, int start, int width, const QFontMetricsF& m) {
  // -1 means that no word has been accepted yet. The first word is therefore taken without
  // measuring, which guarantees progress even when it is wider than the line.
  int end = -1;
  int search = start;
  while (true) {
    int next = int(text.indexOf(QLatin1Char(' '), search));
    if (next < 0) next = int(text.size());
    // The whole line so far is measured again with each word added. If "aa bb" fits and "aa bb cc"
    // does not, the ends tried are 2, 5 and 8, and 5 is returned: the blank itself, which the
    // caller skips.
    if (end >= 0 && Advance(m, text.mid(start, next - start)) > width) return end;
    end = next;
    if (next >= text.size()) return end;
    search = next + 1;
  }
}

}  // namespace

QPaintDevice* TDC::MeasuringDevice() const {
  if (MeasuredAs) return MeasuredAs;
  return PainterPtr ? PainterPtr->device() : nullptr;
}

// The last argument is 10 points in device pixels, about 13.3 before rounding at 96 dpi.
QFont TDC::DeviceFont() const {
  return Shaper().Font(State.Font, ScaleX(), ScaleY(), GdiRound(10.0 * Info.DpiY / 72.0));
}

// The escapement turns with the axes of the mapping, as outline fonts did on the old platform: it is
// counter-clockwise on a y-down device, and a y-up mapping turns it the other way on the device, so
// that -900 under MM_LOMETRIC reads upwards as 900 does on the screen.
double TDC::DeviceAngle() const {
  // With equal positive scales an escapement of 900 gives dx 0 and dy below zero, hence -90, which
  // Qt turns counter-clockwise on a y-down device. A negative ScaleY changes the sign of dy and
  // the result is 90.
  const double theta = DrawableFont(State.Font).lfEscapement / 10.0 * std::numbers::pi / 180.0;
  const double dx = std::cos(theta) * ScaleX();
  const double dy = -std::sin(theta) * ScaleY();
  return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

// One line of text from its reference point in device pixels, in the text's own (rotated) frame.
// Returns its width in device pixels.
double TDC::DrawRun(QPointF reference, const TTextLine& line, unsigned align, const QFont& font, double width,
                    bool needWidth) const {
  const QFontMetricsF m = Shaper().Metrics(font);
  const TDeviceMetrics metrics = MetricsOf(Shaper().Measures(font));
  // The width is settled in order of preference: the caller's, the sum of explicit advances, then
  // a measurement if something depends on it.
  if (width < 0 && !line.Advances.empty()) width = std::accumulate(line.Advances.begin(), line.Advances.end(), 0.0);
  // Left-aligned text on a transparent background needs no width: shaping is what printing text
  // costs most.
  if (width < 0 && (needWidth || (align & TA_RIGHT) || State.BkMode == OPAQUE))
    width = GdiRound(Shaper().Advance(line.Text, font));
  // An unmeasured width is returned as 0, so a caller that uses the result has to pass needWidth.
  if (width < 0) width = 0;
  double x = 0;
  // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM. The wider value
  // must be compared whole and first, or centred text would be taken for right-aligned.
  if ((align & TA_CENTER) == TA_CENTER)
    x = -std::floor(width / 2);
  else if (align & TA_RIGHT)
    x = -width;
  // The offset from the reference point down to the baseline: the full ascent when the point is
  // the top of the text, nothing when it is on the baseline, and minus the descent when it is the
  // bottom.
  double baseline = metrics.Ascent;
  if ((align & TA_BASELINE) == TA_BASELINE)
    baseline = 0;
  else if (align & TA_BOTTOM)
    baseline = -metrics.Descent;

  const double angle = DeviceAngle();
  // Turned text has its origin at the reference point and gets (0, 0) back; unturned text gets the
  // reference itself. Adding the result lets the rest of the method serve both.
  const QPointF origin = TextFrame(reference, angle);
  x += origin.x();
  baseline += origin.y();
  if (State.BkMode == OPAQUE)
    FillDeviceRect(QRectF(x, baseline - metrics.Ascent, width, metrics.Height()), ToQColor(State.BkColor));
  UsePen(QPen(ToQColor(State.TextColor)));
  if (line.Advances.empty()) {
    DrawShapedText(QPointF(x, baseline), line.Text, font);
  } else {
    // Explicit distances place each character separately, so the font's own advances do not
    // influence the positions.
    PainterPtr->setFont(font);
    double at = x;
    for (qsizetype i = 0; i < line.Text.size(); ++i) {
      PainterPtr->drawText(QPointF(at, baseline), QString(line.Text[i]));
      if (size_t(i) < line.Advances.size()) at += line.Advances[size_t(i)];
    }
  }
  // The underline spans the difference between the advances up to and including the marked
  // character, and is at least one pixel thick and one pixel below the baseline.
  if (line.Prefix >= 0) {
    const double from = m.horizontalAdvance(line.Text.left(line.Prefix));
    const double to = m.horizontalAdvance(line.Text.left(line.Prefix + 1));
    const double thickness = std::max(1, GdiRound(m.lineWidth()));
    const double below = std::max(1, GdiRound(m.underlinePos()));
    FillDeviceRect(QRectF(x + from, baseline + below, to - from, thickness), ToQColor(State.TextColor));
  }
  // This has to come after the underline, which is drawn in the turned frame too.
  EndTextFrame(angle);
  return width;
}

void TDC::TextOut(int x, int y, const QString& text) { PaintTextRun(x, y, 0, nullptr, text, {}); }

void TDC::ExtTextOut(int x, int y, unsigned options, const TRect* rect, const QString& text,
                     const std::vector<int>& distances) {
  PaintTextRun(x, y, options, rect, text, distances);
}

// How many device pixels one logical unit is along the text's baseline.
double TDC::BaselineScale() const {
  // With ScaleX 2 and ScaleY 3, horizontal text gives 2 and text at escapement 900 gives 3.
  const double theta = State.Font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
  return std::hypot(std::cos(theta) * ScaleX(), std::sin(theta) * ScaleY());
}

void TDC::PaintTextRun(int x, int y, unsigned options, const TRect* rect, const QString& text,
                       const std::vector<int>& distances) {
  if (!IsValid()) return;
  const bool updateCp = State.TextAlign & TA_UPDATECP;
  // Under TA_UPDATECP the x and y arguments are ignored and the text starts at the current
  // position.
  const QPoint at = updateCp ? State.Position : QPoint(x, y);
  const QRect box = rect ? DeviceRect(rect->Left, rect->Top, rect->Right, rect->Bottom) : QRect();
  // The rectangle is filled before the test for empty text, so an empty string with ETO_OPAQUE
  // still paints its background.
  if (rect && (options & ETO_OPAQUE)) FillDeviceRect(box, ToQColor(State.BkColor));
  if (text.isEmpty()) return;
  if (rect && (options & ETO_CLIPPED)) {
    // setClipRegion replaces the painter's clip, so the box is first intersected with the clip in
    // force: the context's own if there is one, else the one the painter came with.
    QRegion clip(box);
    if (State.Clip)
      clip &= *State.Clip;
    else if (PainterClip)
      clip &= *PainterClip;
    PainterPtr->setClipRegion(clip);
    // The painter no longer has the clip that ApplyClip recorded; clearing the flag marks that
    // record as out of date before ApplyClip is called below.
    ClipKnown = false;
  }
  TTextLine line{text, -1, {}};
  for (const int d : distances) line.Advances.push_back(d * BaselineScale());
  const double width = DrawRun(QPointF(LPtoDP(at)), line, State.TextAlign, DeviceFont(), -1, updateCp);
  if (rect && (options & ETO_CLIPPED)) ApplyClip();
  // DrawRun returns device pixels, while the position is kept in logical units.
  if (updateCp) State.Position.rx() += GdiRound(width / BaselineScale());
}
// The lines DrawText shows: split at line ends (unless single-line), "&" resolved, words wrapped.
std::vector<TDC::TTextLine> TDC::BreakLines(const QString& text, unsigned format, int width, const QFont& font) const {
  QStringList pieces;
  if (format & DT_SINGLELINE)
    pieces << QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  else
    pieces = SplitTextLines(text);
  const QFontMetricsF m = Shaper().Metrics(font);
  std::vector<TTextLine> lines;
  for (const QString& piece : pieces) {
    TTextLine line{piece, -1, {}};
    if (!(format & DT_NOPREFIX)) StripPrefix(piece, line.Text, line.Prefix);
    // The width is tested after the prefix is resolved, so a "&" that is not shown takes no room.
    // An empty piece fits and stays as a blank line.
    if (!(format & DT_WORDBREAK) || Advance(m, line.Text) <= width) {
      lines.push_back(line);
      continue;
    }
    int start = 0;
    while (start < line.Text.size()) {
      const int end = LineEnd(line.Text, start, width, m);
      // The prefix index is made relative to the line that holds the character, and the other
      // lines get -1. "aa b&b" becomes "aa bb" with prefix 4; if it breaks after "aa", the second
      // line starts at 3 and its prefix is 1.
      const int prefix = line.Prefix >= start && line.Prefix < end ? line.Prefix - start : -1;
      lines.push_back(TTextLine{line.Text.mid(start, end - start), prefix, {}});
      start = end + 1;
    }
  }
  // Empty text has no lines at all, whatever the splitting gave, so DrawText reports a height of 0
  // for it.
  if (text.isEmpty()) lines.clear();
  return lines;
}

int TDC::DrawText(const QString& text, TRect& rect, unsigned format) {
  const QRect box = DeviceRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
  const QFont font = DeviceFont();
  const QFontMetricsF m = Shaper().Metrics(font);
  int lineHeight = MetricsOf(Shaper().Measures(font)).Height();
  if (format & DT_EXTERNALLEADING) lineHeight += std::max(0, GdiRound(m.leading()));
  const std::vector<TTextLine> lines = BreakLines(text, format, box.width(), font);
  const int height = int(lines.size()) * lineHeight;

  // Measuring comes before the IsValid test and touches neither the painter's clip nor its pixels.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TTextLine& line : lines) widest = std::max(widest, GdiRound(Shaper().Advance(line.Text, font)));
    const int width = lines.size() > 1 ? std::max(box.width(), widest) : widest;
    // The signed scales keep the rectangle running in the direction of the mapping. A height of 30
    // pixels with ScaleY -0.5 puts Bottom 60 below Top in value, while the returned height is +60.
    rect.Right = rect.Left + GdiRound(width / ScaleX());
    rect.Bottom = rect.Top + GdiRound(height / ScaleY());
    return GdiRound(height / std::abs(ScaleY()));
  }
  if (!IsValid()) return 0;
  if (!(format & DT_NOCLIP)) {
    QRegion clip(box);
    if (State.Clip)
      clip &= *State.Clip;
    else if (PainterClip)
      clip &= *PainterClip;
    PainterPtr->setClipRegion(clip);
    ClipKnown = false;
  }
  int y = box.top();
  // Vertical alignment applies only together with DT_SINGLELINE; otherwise the lines start at the
  // top of the box.
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
    y += (box.height() - lineHeight) / 2;
  else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
    y += box.height() - lineHeight;
  const bool aligned = format & (DT_CENTER | DT_RIGHT);
  for (const TTextLine& line : lines) {
    // Left-aligned text on a transparent background passes -1, which lets DrawRun skip the
    // measurement as well.
    const int width = aligned || State.BkMode == OPAQUE ? GdiRound(Shaper().Advance(line.Text, font)) : -1;
    int x = box.left();
    if (format & DT_CENTER)
      x += (box.width() - width) / 2;
    else if (format & DT_RIGHT)
      x += box.width() - width;
    // The alignment is already worked into x and y, so the context's own text alignment is not
    // used here.
    DrawRun(QPointF(x, y), line, TA_LEFT | TA_TOP, font, width);
    y += lineHeight;
  }
  if (!(format & DT_NOCLIP)) ApplyClip();
  return GdiRound(height / std::abs(ScaleY()));
}

QSize TDC::GetTextExtent(const QString& text) const {
  const QFont font = DeviceFont();
  const int advance = GdiRound(Shaper().Advance(text, font));
  return QSize(GdiRound(advance / std::abs(ScaleX())),
               GdiRound(MetricsOf(Shaper().Measures(font)).Height() / std::abs(ScaleY())));
}

TTextMetric TDC::GetTextMetrics() const {
  const QFont font = DeviceFont();
  const QFontMetricsF m = Shaper().Metrics(font);
  const TDeviceMetrics metrics = MetricsOf(Shaper().Measures(font));
  const double sx = std::abs(ScaleX());
  const double sy = std::abs(ScaleY());
  TTextMetric tm;
  tm.tmHeight = GdiRound(metrics.Height() / sy);
  tm.tmAscent = GdiRound(metrics.Ascent / sy);
  // Taking the descent as the remainder keeps ascent plus descent equal to the height. For 13 and
  // 4 pixels at scale 3 the height is 6 and the ascent 4, so the descent is 2; rounded by itself
  // it would be 1.
  tm.tmDescent = tm.tmHeight - tm.tmAscent;
  // The part of the height beyond the font's pixel size, held at 0 for fonts whose ascent and
  // descent add up to less.
  tm.tmInternalLeading = std::max(0, tm.tmHeight - GdiRound(font.pixelSize() / sy));
  tm.tmExternalLeading = GdiRound(std::max(0.0, m.leading()) / sy);
  tm.tmAveCharWidth = GdiRound(m.averageCharWidth() / sx);
  tm.tmMaxCharWidth = GdiRound(m.maxWidth() / sx);
  tm.tmWeight = State.Font.lfWeight <= 0 ? FW_NORMAL : State.Font.lfWeight;
  tm.tmItalic = State.Font.lfItalic;
  tm.tmUnderlined = State.Font.lfUnderline;
  tm.tmStruckOut = State.Font.lfStrikeOut;
  tm.tmPitchAndFamily = State.Font.lfPitchAndFamily;
  return tm;
}
