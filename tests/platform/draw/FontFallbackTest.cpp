// Text in any script finds a font that has its glyphs: laid out in the label's font, no character
// falls back to the missing-glyph box (glyph 0), and right-to-left scripts run right to left.
#include "platform/draw/FontMapper.h"
#include "platform/draw/LogFont.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

const char* const Names[] = {
    "Zoë Ångström",   "Αλέξανδρος Παπαδόπουλος",
    "Дмитрий Иванов", "דוד כהן",
    "محمد عبد الله",  "अमित शर्मा",
    "王小明",         "山田太郎",
    "김민준",         "Łucja Wołoszyńska",
};

QList<QGlyphRun> Laid(const QString& text) {
  TLogFont logFont;
  logFont.lfHeight = -16;
  logFont.SetFaceName("Arial");
  QTextLayout layout(text, ToQFont(logFont, 1, 1, 16));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

}  // namespace

TEST(FontFallback, EveryScriptIsDrawnWithGlyphsOfAFontThatHasThem) {
  for (const char* utf8 : Names) {
    const QList<QGlyphRun> runs = Laid(QString::fromUtf8(utf8));
    ASSERT_FALSE(runs.isEmpty()) << utf8;
    for (const QGlyphRun& run : runs)
      for (const quint32 glyph : run.glyphIndexes())
        EXPECT_NE(0u, glyph) << utf8 << " in " << run.rawFont().familyName().toStdString();
  }
}

TEST(FontFallback, HebrewAndArabicRunRightToLeft) {
  for (const char* utf8 : {"דוד כהן", "محمد عبد الله"}) {
    const QList<QGlyphRun> runs = Laid(QString::fromUtf8(utf8));
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun& run : runs) EXPECT_TRUE(run.isRightToLeft()) << utf8;
  }
}
