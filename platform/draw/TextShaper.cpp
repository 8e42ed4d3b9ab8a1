/*
 * Caches fonts, their metrics and shaped text for one device. Fonts and metrics sit in short lists
 * searched from the start and emptied when full, while text entries live in two hash generations.
 * Advance and Shape share an entry per text and font, each filling in its own part when first
 * needed.
 */
#include "platform/draw/TextShaper.h"

#include "platform/draw/FontMapper.h"

#include <QTextLayout>

namespace {

// Enough for every static text and font of a label many times over; a generation of shaped
// lines is a few hundred kilobytes.
constexpr size_t MostFonts = 64;
// Applies to one generation, so the two together hold at most 2048 entries.
constexpr qsizetype GenerationSize = 1024;

}  // namespace

QFont TTextShaper::Font(const TLogFont& font, double scaleX, double scaleY, int defaultEmPixels) {
  for (const TFontEntry& entry : Fonts)
    if (entry.ScaleX == scaleX && entry.ScaleY == scaleY && entry.DefaultEm == defaultEmPixels && entry.Record == font)
      return entry.Font;
  if (Fonts.size() >= MostFonts) Fonts.clear();
  Fonts.push_back({font, scaleX, scaleY, defaultEmPixels, ToQFont(font, scaleX, scaleY, defaultEmPixels)});
  return Fonts.back().Font;
}

// The reference is good only until the next call, which may grow or clear the list.
TTextShaper::TMetricsEntry& TTextShaper::MetricsEntry(const QFont& font) {
  for (TMetricsEntry& entry : FontMetrics)
    if (entry.Font == font) return entry;
  if (FontMetrics.size() >= MostFonts) FontMetrics.clear();
  const QFontMetricsF metrics(font, Device);
  FontMetrics.push_back({font, metrics, {metrics.ascent(), metrics.descent()}});
  return FontMetrics.back();
}

QFontMetricsF TTextShaper::Metrics(const QFont& font) { return MetricsEntry(font).Metrics; }

TFontMeasures TTextShaper::Measures(const QFont& font) { return MetricsEntry(font).Measures; }

TShapedText& TTextShaper::Entry(const QString& text, const QFont& font, bool* created) {
  TKey key{text, font};
  if (created) *created = false;
  if (const auto young = Young.find(key); young != Young.end()) return *young;
  if (Young.size() >= GenerationSize) {
    Old = std::move(Young);
    Young.clear();
  }
  if (const auto old = Old.find(key); old != Old.end()) {
    // The value is taken out before the erase destroys it, so glyphs and width survive the move.
    TShapedText moved = std::move(*old);
    Old.erase(old);
    return *Young.insert(std::move(key), std::move(moved));
  }
  if (created) *created = true;
  return *Young.insert(std::move(key), TShapedText());
}

double TTextShaper::Advance(const QString& text, const QFont& font) {
  TShapedText& entry = Entry(text, font);
  // Looking up the metrics touches only the font lists, so the reference to the entry stays valid.
  if (!entry.Advance) entry.Advance = Metrics(font).horizontalAdvance(text);
  return *entry.Advance;
}

const TShapedText* TTextShaper::Shape(const QString& text, const QFont& font) {
  bool created = false;
  TShapedText& entry = Entry(text, font, &created);
  if (entry.Shaped) return &entry;
  // New here, and often never seen again (a field's value): drawn as a string.
  if (created) return nullptr;
  // Set even if no glyphs result, so the work is not repeated.
  entry.Shaped = true;
  QTextLayout layout(text, font, Device);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  entry.Ascent = line.isValid() ? line.ascent() : 0;
  entry.Runs = layout.glyphRuns();
  return &entry;
}
