// Text drawn from glyphs shaped once: the same pixels as Qt's own text drawing, the same after
// the line was dropped from the cache and shaped again, and still text in a PDF.
#include "platform/draw/DC.h"
#include "platform/draw/FontMapper.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <gtest/gtest.h>

#include "support/Ink.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

TLogFont Face(const char* name, int height) {
  TLogFont font;
  font.lfHeight = int16_t(height);
  font.SetFaceName(name);
  return font;
}

void Write(TDC& dc, QPoint at, const QString& text) {
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(at.x(), at.y(), text);
}

}  // namespace

TEST(TextShaper, ShapedTextIsWhatQtDrawsForTheString) {
  const struct {
    const char* Face;
    int Height;
    QString Text;
  } cases[] = {
      {"Arial", -24, "Harbour Street 12, Leeds"},
      {"Times New Roman", 30, QString::fromUtf8("Zoë Müller, Århus")},
      {"Courier New", -18, "TW-000042  (two blanks)"},
      {"Arial", -20, QString::fromUtf8("Привет, Ελληνικά")},
  };
  for (const auto& c : cases) {
    QImage shaped = Page(400, 80);
    {
      TDC dc(&shaped);
      dc.SelectFont(Face(c.Face, c.Height));
      Write(dc, {10, 20}, c.Text);
    }
    QImage direct = Page(400, 80);
    {
      QPainter painter(&direct);
      painter.setRenderHint(QPainter::TextAntialiasing);
      const QFont font = ToQFont(Face(c.Face, c.Height), 1, 1, 13);
      painter.setFont(font);
      painter.drawText(QPointF(10, 20 + GdiRound(QFontMetricsF(font, &direct).ascent())), c.Text);
    }
    EXPECT_FALSE(InkBounds(shaped).isEmpty()) << c.Face;
    EXPECT_EQ(shaped, direct) << c.Face << " " << c.Text.toStdString();
  }
}

// A static text among thousands of field values: dropped from the cache and shaped again, it
// still draws the same, and so does every value.
TEST(TextShaper, TextDrawnAgainAfterManyOthersLooksTheSame) {
  QImage page = Page(200, 60);
  TDC dc(&page);
  dc.SelectFont(Face("Arial", -16));
  const auto stamp = [&](const QString& text) {
    page.fill(Qt::white);
    Write(dc, {4, 4}, text);
    return page.copy();
  };
  const QImage first = stamp("Deliver to:");
  const QImage value = stamp("Customer 7");
  for (int i = 0; i < 5000; ++i) stamp(QStringLiteral("Customer %1").arg(i + 1000));
  EXPECT_EQ(stamp("Deliver to:"), first);
  EXPECT_EQ(stamp("Customer 7"), value);
  QImage other = Page(200, 60);
  TDC fresh(&other);
  fresh.SelectFont(Face("Arial", -16));
  EXPECT_EQ(dc.GetTextExtent("Deliver to:"), fresh.GetTextExtent("Deliver to:"));
}

// Glyphs drawn as glyphs still carry their characters: a PDF viewer finds and copies them.
TEST(TextShaper, PdfTextCanStillBeReadAndSearched) {
  TTempFolder folder;
  const QString pdf = folder.Path("text.pdf");
  const QStringList lines = {"Deliver to:", QString::fromUtf8("Zoë Müller 42"), QString::fromUtf8("Привет мир"),
                             "Deliver to:"};
  {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(1200);
    const auto draw = [&lines](TDC& dc) {
      dc.SetMapMode(MM_LOMETRIC);
      dc.SelectFont(Face("Arial", -40));
      for (int i = 0; i < lines.size(); ++i) Write(dc, {100, -100 - 80 * i}, lines[i]);
    };
    TDC dc(&writer);
    draw(dc);
    // The second page recorded first, as copies of a sheet are, and played on the PDF.
    QPicture recording;
    {
      QPainter painter(&recording);
      TDC page(&painter, &writer);
      draw(page);
    }
    writer.newPage();
    dc.Painter()->save();
    dc.Painter()->scale(double(recording.logicalDpiX()) / writer.logicalDpiX(),
                        double(recording.logicalDpiY()) / writer.logicalDpiY());
    dc.Painter()->drawPicture(0, 0, recording);
    dc.Painter()->restore();
  }
  for (int page = 1; page <= 2; ++page) {
    const QString text = PdfPageText(pdf, page);
    for (const QString& line : lines)
      EXPECT_TRUE(text.contains(line)) << "page " << page << ": " << line.toStdString() << " in\n"
                                       << text.toStdString();
    EXPECT_EQ(text.count("Deliver to:"), 2);
  }
}
