/*
 * Translates between the stored font record and Qt's font object in both directions. ToQFont
 * passes the record through DrawableFont, maps the face name and sets the style before the size,
 * because the cell ratio and the natural character width are measured on the font as built so far.
 * StockFont goes the other way, from a desktop font through ToLogFont to a record. The ratio cache
 * in CellPerEm is the one mutable state shared between calls; it lasts as long as the process and
 * has no lock, so calls belong on one thread.
 */
#include "platform/draw/FontMapper.h"

#include "platform/draw/DC.h"
#include "platform/draw/GdiObjects.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

QFont::StyleHint StyleHintOf(uint8_t pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return QFont::Serif;
    case FF_SWISS: return QFont::SansSerif;
    case FF_MODERN: return QFont::Monospace;
    case FF_SCRIPT: return QFont::Cursive;
    case FF_DECORATIVE: return QFont::Decorative;
    // The pitch bits decide only when the family is none of those above: 0x01 gives Monospace, but
    // 0x21 stays SansSerif and gets its fixed pitch in ToQFont.
    default: return (pitchAndFamily & 0x03) == FIXED_PITCH ? QFont::Monospace : QFont::AnyStyle;
  }
}

// Cell height (ascent + descent) per pixel of em size, which turns a positive height into an em size.
double CellPerEm(const QFont& font) {
  static QHash<QString, double> cache;
  // The size is left out of the key because the ratio is measured at one fixed probe size.
  const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                      (font.italic() ? QStringLiteral("/i") : QString());
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return found.value();
  constexpr int probe = 1000;
  QFont big(font);
  big.setPixelSize(probe);
  big.setStretch(100);
  const QFontMetricsF m(big);
  // The floor keeps the division in ToQFont away from zero: an em is at most twice the cell height
  // asked for.
  const double ratio = std::max(0.5, (m.ascent() + m.descent()) / probe);
  cache.insert(key, ratio);
  return ratio;
}

}  // namespace

QString MapFaceName(const QString& face) {
  static const QHash<QString, QString> oldNames = {
      {QStringLiteral("helv"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("tms rmn"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("ms serif"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
  };
  // The lookup ignores case, but a name that is not in the table comes back with its own case,
  // only trimmed.
  const QString trimmed = face.trimmed();
  return oldNames.value(trimmed.toLower(), trimmed);
}

TLogFont DrawableFont(const TLogFont& font) {
  TLogFont safe = font;
  // The sign survives the clamp, as it chooses between character and cell height: -32768 becomes
  // -4096.
  safe.lfHeight = int16_t(std::clamp<int>(font.lfHeight, -MaxFontHeight, MaxFontHeight));
  safe.lfWidth = int16_t(std::clamp<int>(font.lfWidth, -MaxFontHeight, MaxFontHeight));
  safe.lfWeight = int16_t(font.lfWeight <= 0 ? FW_NORMAL : std::min<int>(font.lfWeight, 1000));
  // The remainder keeps its sign: 3700 becomes 100 and -3700 becomes -100.
  safe.lfEscapement = int16_t(font.lfEscapement % 3600);
  safe.lfOrientation = int16_t(font.lfOrientation % 3600);
  QString face = font.FaceName();
  face.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
  safe.SetFaceName(face);
  return safe;
}

QFont ToQFont(const TLogFont& record, double scaleX, double scaleY, int defaultEmPixels) {
  const TLogFont logFont = DrawableFont(record);
  QFont font(MapFaceName(logFont.FaceName()));
  font.setStyleHint(StyleHintOf(logFont.lfPitchAndFamily));
  if ((logFont.lfPitchAndFamily & 0x03) == FIXED_PITCH) font.setFixedPitch(true);
  font.setWeight(QFont::Weight(logFont.lfWeight));
  font.setItalic(logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  // Widths are measured as the old platform did: glyph advances, no pair kerning.
  font.setKerning(false);

  // A scale may be negative where an axis is flipped, so only its size counts. At scale 1 and a
  // cell ratio of 1.25, a height of -20 gives an em of 20 and a height of 20 gives 16.
  const double height = std::abs(double(logFont.lfHeight)) * std::abs(scaleY);
  int em = defaultEmPixels;
  if (logFont.lfHeight < 0)
    em = GdiRound(height);
  else if (logFont.lfHeight > 0)
    em = GdiRound(height / CellPerEm(font));
  // Qt refuses a pixel size of 0 or less, so a tiny scale still yields one pixel.
  font.setPixelSize(std::max(1, em));

  // The natural width depends on the pixel size, so this must follow setPixelSize. A natural 8 and
  // a wanted 10 give 125 per cent; a wanted 40 would give 500 and stops at 400.
  if (logFont.lfWidth != 0) {
    const double natural = QFontMetricsF(font).averageCharWidth();
    const double wanted = std::abs(double(logFont.lfWidth)) * std::abs(scaleX);
    if (natural > 0) font.setStretch(std::clamp(GdiRound(100.0 * wanted / natural), MinFontStretch, MaxFontStretch));
  }
  return font;
}

TLogFont ToLogFont(const QFont& font, int pixelsPerInch) {
  TLogFont logFont;
  // Qt reports a pixel size of -1 for a font set in points; 12 points at 96 per inch are then 16
  // pixels.
  const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * pixelsPerInch / 72.0;
  logFont.lfHeight = int16_t(-std::max(1, GdiRound(pixels)));
  logFont.lfWeight = int16_t(font.weight());
  logFont.lfItalic = font.italic() ? 1 : 0;
  logFont.lfUnderline = font.underline() ? 1 : 0;
  logFont.lfStrikeOut = font.strikeOut() ? 1 : 0;
  logFont.lfPitchAndFamily = uint8_t(font.fixedPitch() ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH);
  logFont.SetFaceName(font.family());
  return logFont;
}

TLogFont StockFont(int id) {
  const bool fixed = id == OEM_FIXED_FONT || id == ANSI_FIXED_FONT || id == SYSTEM_FIXED_FONT;
  const QFont desktop = QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
  TLogFont logFont = ToLogFont(desktop, ScreenPixelsPerInchY());
  // The old system font was the bold face of the desktop's text.
  if (id == SYSTEM_FONT || id == DEVICE_DEFAULT_FONT) logFont.lfWeight = FW_BOLD;
  return logFont;
}
