// The painter's state is set only where it changes, and still right: a clip restored after a
// clipped text or a saved context is the clip of the context, and fills after a text keep their
// own colours.
#include "platform/draw/DC.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <functional>
#include <gtest/gtest.h>

#include "support/Ink.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

// Filling the whole 200 x 200 page makes the clip visible: the ink left behind is exactly what the
// context lets through at that moment.
void FillAll(TDC& dc, TColorRef color) { dc.FillRect(TRect{0, 0, 200, 200}, CreateSolidBrush(color)); }

// What draw leaves on a page of 200 x 200 pixels: an image, or a PDF page (where the context
// leaves out the changes that restate the painter's state) as poppler shows it.
QImage Drawn(bool pdf, const std::function<void(TDC&)>& draw) {
  if (!pdf) {
    QImage page = Page();
    TDC dc(&page);
    draw(dc);
    return page;
  }
  TTempFolder folder;
  {
    // The order of these locals matters. They are destroyed in reverse: the context first, then
    // the writer, which completes the PDF, then the file. The block closes before pdftoppm runs,
    // so the tool reads a finished page.
    QFile file(folder.Path("page.pdf"));
    if (!file.open(QIODevice::WriteOnly)) return QImage();
    QPdfWriter writer(&file);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(200, 200), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    // A page of 200 points at 72 dots per inch is 200 pixels wide, and pdftoppm renders at 72 as
    // well, so one set of coordinates serves both the image and the PDF page.
    writer.setResolution(72);
    TDC dc(&writer);
    draw(dc);
  }
  // Smoothing is switched off for text and vectors, so that edges stay sharp and the exact colour
  // comparisons hold.
  ToolOutput("pdftoppm", {"-r", "72", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", folder.Path("page.pdf"),
                          folder.Path("page")});
  return QImage(folder.Path("page.png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(DCPainterState, EachWayOfClippingEndsWhereTheContextSaysItDoes) {
  const struct {
    const char* Name;
    void (*Draw)(TDC&);
  } cases[] = {
      {"a saved clip restored",
       [](TDC& dc) {
         const int saved = dc.SaveDC();
         dc.IntersectClipRect(10, 10, 20, 20);
         dc.RestoreDC(saved);
       }},
      {"a clipped DrawText",
       [](TDC& dc) {
         // The box is too small for the word, and without DT_NOCLIP the text is clipped to it.
         TRect box{10, 10, 20, 20};
         dc.DrawText("Clipped", box, DT_SINGLELINE);
       }},
      {"a clipped ExtTextOut",
       [](TDC& dc) {
         const TRect box{10, 10, 20, 20};
         dc.ExtTextOut(10, 10, ETO_CLIPPED, &box, "Clipped");
       }},
      {"a clipped DrawText inside a saved clip",
       [](TDC& dc) {
         // Two clips are nested here: the text's own inside the 150 x 150 one. Both have to be
         // gone after RestoreDC.
         const int saved = dc.SaveDC();
         dc.IntersectClipRect(0, 0, 150, 150);
         TRect box{10, 10, 20, 20};
         dc.DrawText("Clipped", box, DT_SINGLELINE);
         dc.RestoreDC(saved);
       }},
  };
  for (const bool pdf : {false, true})
    for (const auto& c : cases) {
      const QImage page = Drawn(pdf, [&c](TDC& dc) {
        c.Draw(dc);
        FillAll(dc, RGB(0, 0, 255));
      });
      // QRect takes a width and a height, so this is the full page. A clip left over from a case
      // would shrink it, for example to QRect(10, 10, 10, 10).
      EXPECT_EQ(InkBounds(page), QRect(0, 0, 200, 200)) << c.Name << (pdf ? " on a PDF page" : "");
    }
}

TEST(DCPainterState, AClipKeptAcrossObjectsStillClipsEachOfThem) {
  for (const bool pdf : {false, true}) {
    const QImage page = Drawn(pdf, [](TDC& dc) {
      // Set before the loop's SaveDC, so each RestoreDC has to come back to this clip and not to
      // the whole page.
      dc.IntersectClipRect(50, 50, 100, 100);
      for (int object = 0; object < 3; ++object) {
        const int saved = dc.SaveDC();
        // The text's box is larger than the clip. If clipping to the box replaced the clip instead
        // of narrowing it, the red fill could spread over the page.
        TRect box{0, 0, 200, 200};
        dc.DrawText("WWWWWWWW", box, DT_SINGLELINE);
        FillAll(dc, RGB(255, 0, 0));
        dc.RestoreDC(saved);
      }
    });
    EXPECT_EQ(InkBounds(page), QRect(50, 50, 50, 50)) << (pdf ? "on a PDF page" : "");
  }
}

TEST(DCPainterState, FillsAndOutlinesAfterTextKeepTheirOwnColours) {
  for (const bool pdf : {false, true}) {
    const QImage page = Drawn(pdf, [](TDC& dc) {
      dc.SetTextColor(RGB(0, 255, 0));
      dc.SetBkMode(TRANSPARENT);
      dc.TextOut(0, 0, "Text");
      dc.FillRect(TRect{100, 100, 120, 120}, CreateSolidBrush(RGB(255, 0, 0)));
      dc.SelectPen(CreatePen(PS_SOLID, 1, RGB(0, 0, 255)));
      // With the null brush the inside must stay white, although the fill just before used a red
      // one.
      dc.SelectBrush(StockBrush(NULL_BRUSH));
      dc.Rectangle(140, 140, 160, 160);
      dc.TextOut(0, 40, "Text");
      dc.FillRect(TRect{170, 170, 190, 190}, CreateSolidBrush(RGB(255, 0, 0)));
      dc.SelectPen(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
      dc.SelectBrush(CreateSolidBrush(RGB(255, 255, 0)));
      dc.Rectangle(20, 100, 40, 120);
    });
    const char* where = pdf ? "on a PDF page" : "";
    EXPECT_EQ(ColourAt(page, 110, 110), qRgb(255, 0, 0)) << where;
    EXPECT_EQ(ColourAt(page, 140, 150), qRgb(0, 0, 255)) << where;
    EXPECT_EQ(ColourAt(page, 150, 150), qRgb(255, 255, 255)) << where;
    EXPECT_EQ(ColourAt(page, 180, 180), qRgb(255, 0, 0)) << where;
    // A filled rectangle with its outline: the border on its edge pixels, the brush inside.
    EXPECT_EQ(InkBounds(page, QRect(10, 90, 40, 40)), QRect(20, 100, 20, 20)) << where;
    // Right and bottom are left out, so a rectangle from 20 to 40 has its last column at 39, and
    // one from 100 to 120 its last row at 119.
    for (const QPoint edge : {QPoint(20, 110), QPoint(39, 110), QPoint(30, 100), QPoint(30, 119)})
      EXPECT_EQ(ColourAt(page, edge.x(), edge.y()), qRgb(0, 0, 0)) << where << " at " << edge.x() << "," << edge.y();
    // One pixel in from the corner, just past the border.
    EXPECT_EQ(ColourAt(page, 21, 101), qRgb(255, 255, 0)) << where;
  }
}
