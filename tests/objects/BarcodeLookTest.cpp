// The modules of a code are drawn as the largest rectangles they make, not square by square, and
// cover exactly the pixels the code has.
#include "objects/BarcodeLook.h"

#include "platform/draw/RecordingDC.h"
#include "support/Ink.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TBarcodeLook Look(TSymbology symbology, const QString& data) {
  TBarcodeLook look;
  look.Request.Symbology = symbology;
  look.Request.Data = data;
  look.Request.ShowText = false;
  look.Font.lfHeight = -12;
  look.Font.SetFaceName("Arial");
  return look;
}

// The dark pixels of a filled rectangle list, one rectangle at a time.
QImage Filled(const std::vector<TDCCall>& fills, QSize size) {
  QImage image = Page(size.width(), size.height());
  for (const TDCCall& fill : fills)
    if (fill.Brush.Color == 0)
      for (int y = fill.Args[1]; y < fill.Args[3]; ++y)
        for (int x = fill.Args[0]; x < fill.Args[2]; ++x) image.setPixel(x, y, 0xFF000000);
  return image;
}

}  // namespace

TEST(BarcodeLook, ModulesAreDrawnAsRunsThatCoverTheCodesPixels) {
  const struct {
    TSymbology Symbology;
    const char* Data;
  } cases[] = {
      {TSymbology::QrCode, "Customer 12345, 12 Harbour Street, Leeds"},
      {TSymbology::DataMatrix, "TW-000042"},
      {TSymbology::Code128, "TW-000042"},
  };
  const QSize size(300, 300);
  for (const auto& c : cases) {
    const TBarcodeLook look = Look(c.Symbology, c.Data);
    TRecordingDC dc(96, size);
    ASSERT_TRUE(DrawBarcode(dc, look, TRect{0, 0, size.width(), size.height()}, 1.0));
    std::vector<TDCCall> runs = dc.CallsOf("FillRect");
    runs.erase(runs.begin());  // the background
    ASSERT_FALSE(runs.empty());
    EXPECT_LE(runs.size(), EncodeShapes(look.Request).Bars.Bars.size());
    for (const TDCCall& a : runs)
      for (const TDCCall& b : runs) {
        const std::vector<int>& r = a.Args;
        const std::vector<int>& s = b.Args;
        EXPECT_FALSE(r[1] == s[1] && r[3] == s[3] && r[2] == s[0]) << "two runs of a row touch at x = " << s[0];
        EXPECT_FALSE(r[0] == s[0] && r[2] == s[2] && r[3] == s[1]) << "a run continues one above at y = " << s[1];
      }
    // What the device draws is what the runs cover one by one.
    QImage drawn = Page(size.width(), size.height());
    {
      TDC paper(&drawn);
      DrawBarcode(paper, look, TRect{0, 0, size.width(), size.height()}, 1.0);
    }
    EXPECT_EQ(drawn, Filled(runs, size)) << SymbologyName(c.Symbology).toStdString();
  }
}
