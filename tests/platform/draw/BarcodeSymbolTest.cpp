// The encoder's shapes decode to their data with a real decoder, and data a symbology cannot hold
// is refused with the encoder's reason.
#include "platform/draw/BarcodeSymbol.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

// The symbol drawn at 4 pixels a module on white, as a decoder would see a scanned label.
QImage Render(const TBarcodeSymbol& symbol) {
  const double scale = 4;
  QImage image((symbol.Size * scale).toSize() + QSize(1, 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (const QRectF& bar : symbol.Bars) painter.fillRect(QRectF(bar.topLeft() * scale, bar.size() * scale), Qt::black);
  return image;
}

QString Decode(const QImage& image, const TTempFolder& folder) {
  const QString file = folder.Path("code.png");
  image.save(file);
  return ToolOutput("zbarimg", {"--raw", "-q", file}).trimmed();
}

TEST(BarcodeSymbol, CodesDecodeToTheirData) {
  if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
  TTempFolder folder;
  struct TCase {
    TSymbology Symbology;
    QString Data;
    QString Decoded;
  };
  const TCase cases[] = {
      {TSymbology::Code128, "ABC-123", "ABC-123"},
      {TSymbology::QrCode, "https://example.org/asset/42", "https://example.org/asset/42"},
      {TSymbology::Ean13, "400638133393", "4006381333931"},  // the check digit added
      {TSymbology::Ean8, "9638507", "96385074"},
      {TSymbology::Code39, "SHELF 12", "SHELF 12"},
      {TSymbology::Itf14, "1234567890123", "12345678901231"},
      // Beyond ASCII a 2-D code carries UTF-8 behind its ECI marker.
      {TSymbology::QrCode, QString::fromUtf8("S\u00E9an"), QString::fromUtf8("S\u00E9an")},
      {TSymbology::QrCode, QString::fromUtf8("\u0141\u00F3d\u017A \u039C\u043E\u0441 \u6771\u4EAC"),
       QString::fromUtf8("\u0141\u00F3d\u017A \u039C\u043E\u0441 \u6771\u4EAC")},
  };
  for (const TCase& c : cases) {
    const TBarcodeSymbol symbol = EncodeBarcode({c.Symbology, c.Data, false, false});
    ASSERT_TRUE(symbol.Ok) << SymbologyName(c.Symbology).toStdString() << ": " << symbol.Error.toStdString();
    EXPECT_EQ(c.Decoded, Decode(Render(symbol), folder)) << SymbologyName(c.Symbology).toStdString();
  }
}

TEST(BarcodeSymbol, TwoDimensionalCodesCarryUtf8BeyondAscii) {
  if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
  TTempFolder folder;
  // The symbol's own bytes, without zbar's guess at their character set: UTF-8 even for text that
  // Latin-1 holds, which only an ECI 26 marker tells a scanner; ASCII stays as it was.
  for (const auto& [data, bytes] : {std::pair<QString, QByteArray>{QString::fromUtf8("S\u00E9an"),
                                                                   "S\xC3\xA9"
                                                                   "an"},
                                    {QString("Sean"), "Sean"}}) {
    const TBarcodeSymbol symbol = EncodeBarcode({TSymbology::QrCode, data, false, false});
    ASSERT_TRUE(symbol.Ok) << symbol.Error.toStdString();
    const QString file = folder.Path("code.png");
    Render(symbol).save(file);
    QProcess zbar;
    zbar.start("zbarimg", {"--raw", "-q", "-Sbinary", file});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    EXPECT_EQ(bytes, zbar.readAllStandardOutput().trimmed()) << data.toStdString();
  }
  const TBarcodeSymbol matrix = EncodeBarcode({TSymbology::DataMatrix, QString::fromUtf8("\u6771\u4EAC")});
  EXPECT_TRUE(matrix.Ok) << matrix.Error.toStdString();
}

// zbar reads neither of these: they are checked for being a square grid and a stacked code.
TEST(BarcodeSymbol, MatrixAndStackedCodesEncode) {
  const TBarcodeSymbol matrix = EncodeBarcode({TSymbology::DataMatrix, "Lot 7/2026"});
  ASSERT_TRUE(matrix.Ok) << matrix.Error.toStdString();
  EXPECT_EQ(matrix.Size.width(), matrix.Size.height());
  const TBarcodeSymbol stacked = EncodeBarcode({TSymbology::Pdf417, "Box 3 of 12, shelf B"});
  ASSERT_TRUE(stacked.Ok) << stacked.Error.toStdString();
  EXPECT_GT(stacked.Size.width(), stacked.Size.height());
  EXPECT_TRUE(EncodeBarcode({TSymbology::Gs1_128, "[01]09501101530003"}).Ok);
}

TEST(BarcodeSymbol, DataTheSymbologyCannotHoldIsRefusedWithAReason) {
  const TBarcodeRequest refused[] = {
      {TSymbology::Ean13, "40063813339A"}, {TSymbology::Ean13, "12345"},  {TSymbology::Ean13, "4006381333932"},
      {TSymbology::UpcA, "12345678901X"},  {TSymbology::Itf14, "ABCDEF"}, {TSymbology::Code128, ""},
  };
  for (const TBarcodeRequest& request : refused) {
    const TBarcodeSymbol symbol = EncodeBarcode(request);
    EXPECT_FALSE(symbol.Ok) << request.Data.toStdString();
    EXPECT_FALSE(symbol.Error.isEmpty()) << request.Data.toStdString();
    EXPECT_FALSE(symbol.Error.startsWith("Error ")) << symbol.Error.toStdString();  // the reason, not zint's number
    EXPECT_TRUE(symbol.Bars.empty());
  }
}

TEST(BarcodeSymbol, LinearCodesKeepQuietZonesAndShowTextOnlyWhenAsked) {
  const TBarcodeSymbol plain = EncodeBarcode({TSymbology::Code128, "12345", false});
  const TBarcodeSymbol shown = EncodeBarcode({TSymbology::Code128, "12345", true});
  ASSERT_TRUE(plain.Ok && shown.Ok);
  EXPECT_TRUE(plain.Texts.empty());
  ASSERT_EQ(1u, shown.Texts.size());
  EXPECT_EQ("12345", shown.Texts.front().Text);
  double left = plain.Size.width();
  for (const QRectF& bar : plain.Bars) left = std::min(left, bar.left());
  EXPECT_GE(left / plain.Module, 10);  // Code 128 asks for ten modules of quiet zone
  // EAN-13: 95 modules of bars, 11 and 7 of quiet zone.
  const TBarcodeSymbol ean = EncodeBarcode({TSymbology::Ean13, "400638133393", false});
  ASSERT_TRUE(ean.Ok);
  EXPECT_DOUBLE_EQ(113, ean.Size.width() / ean.Module);
}

}  // namespace
