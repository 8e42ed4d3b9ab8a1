#pragma once
// Where a string and a font become glyphs on a device, done once per distinct string and font:
// a print job draws its static texts, and often the same values, on every label. A string seen
// for the first time is left to Qt's own text drawing, which shapes it more cheaply than a kept
// layout would; from its second time on its glyphs are kept. The fonts at device size and their
// metrics are made once per record and scale. What was used lately is kept and the rest
// dropped, so that a merge of many distinct strings keeps its memory flat. One shaper serves
// one device context, on one thread.

#include "platform/draw/LogFont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

class QPaintDevice;

struct TShapedText {
  bool Shaped = false;
  QList<QGlyphRun> Runs;          // glyph positions from the line's top left corner
  double Ascent = 0;              // the baseline's distance below that corner
  std::optional<double> Advance;  // the width to the next line's start, measured when asked
};

// A font's vertical metrics on the device, asked for by every line drawn.
struct TFontMeasures {
  double Ascent = 0;
  double Descent = 0;
};

class TTextShaper {
public:
  explicit TTextShaper(QPaintDevice* device) : Device(device) {}

  // ToQFont of the record, made once per record, scale and default.
  QFont Font(const TLogFont& font, double scaleX, double scaleY, int defaultEmPixels);
  // The font's metrics on the device.
  QFontMetricsF Metrics(const QFont& font);
  TFontMeasures Measures(const QFont& font);
  // What QFontMetricsF::horizontalAdvance gives for text.
  double Advance(const QString& text, const QFont& font);
  // The glyphs of text; null the first time text is asked for in font.
  const TShapedText* Shape(const QString& text, const QFont& font);

private:
  struct TFontEntry {
    TLogFont Record;
    double ScaleX, ScaleY;
    int DefaultEm;
    QFont Font;
  };
  struct TKey {
    QString Text;
    QFont Font;
    bool operator==(const TKey&) const = default;
  };
  friend size_t qHash(const TKey& key, size_t seed) { return qHashMulti(seed, key.Text, key.Font); }
  // created: set when the entry is new.
  TShapedText& Entry(const QString& text, const QFont& font, bool* created = nullptr);

  QPaintDevice* Device;
  std::vector<TFontEntry> Fonts;
  struct TMetricsEntry {
    QFont Font;
    QFontMetricsF Metrics;
    TFontMeasures Measures;
  };
  TMetricsEntry& MetricsEntry(const QFont& font);
  std::vector<TMetricsEntry> FontMetrics;
  // Two generations: a line used again moves to the young one; when it is full the old one goes.
  QHash<TKey, TShapedText> Young;
  QHash<TKey, TShapedText> Old;
};
