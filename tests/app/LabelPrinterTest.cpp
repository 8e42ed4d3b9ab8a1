// Label printers through CUPS: a scheduler of the test's own with queues of CUPS's own label
// drivers (Zebra ZPL, Dymo raster) writing to files, and what arrives there decoded: how many
// labels, of what size, and the code the raster carries.
#include "RollFixture.h"

#include "objects/BarcodeObject.h"
#include "support/CupsServer.h"

#include <QImage>
#include <QStandardPaths>

namespace {

class LabelPrinter : public TRollFixture {
protected:
  void SetUp() override {
    TRollFixture::SetUp();
    // Loud, not skipped: scripts/install-deps installs cups.
    ASSERT_TRUE(Cups.Running()) << Cups.Problem().toStdString();
    CupsServer = Cups.Address();
    UseShippedStocks();
    WriteLabel("Roll Address 89 x 28 mm", true, [](TPasteWindow& canvas) {
      auto* code = new TBarcodeObject(&canvas);
      code->IsNew = false;
      code->Code.Symbology = TSymbology::Code128;
      code->Code.Source = TBarcodeSource::Import;
      code->Code.FieldNumber = 1;
      code->Attr.X = 10;
      code->Attr.Y = 30;
      code->Attr.W = 250;
      code->Attr.H = 70;
    });
  }

  QByteArray PrintOn(const QString& queue, const QString& model, const QStringList& options) {
    const QString out = Cups.AddQueue(queue, model);
    EXPECT_EQ(Print(options + QStringList{"--printer", queue}), 0) << Err.toStdString();
    EXPECT_TRUE(Cups.WaitForJobs()) << Cups.ErrorLog().toStdString();
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  TCupsServer Cups;
};

// The labels a ZPL job prints: its formats that recall the graphic downloaded before them.
struct TZplLabel {
  int BytesPerRow = 0;
  int Rows = 0;
  QImage Raster;  // black where the printer burns a dot
};

// One row of a ~DG graphic field in the compressed hex that CUPS's driver writes: ':' repeats
// the row before, ',' ends the row with zeros, '!' with ones; G to Y count 1 to 19 of the next
// digit, g to z 20 to 400.
std::vector<TZplLabel> ZplLabels(const QByteArray& zpl) {
  std::vector<TZplLabel> labels;
  qsizetype at = 0;
  while ((at = zpl.indexOf("~DG", at)) >= 0) {
    const QList<QByteArray> head = zpl.mid(at, 64).split(',');
    if (head.size() < 4) break;
    TZplLabel label;
    label.BytesPerRow = head[2].toInt();
    label.Rows = label.BytesPerRow > 0 ? head[1].toInt() / label.BytesPerRow : 0;
    label.Raster = QImage(label.BytesPerRow * 8, label.Rows, QImage::Format_RGB32);
    label.Raster.fill(Qt::white);
    qsizetype pos = zpl.indexOf(',', zpl.indexOf(',', zpl.indexOf(',', at) + 1) + 1) + 1;
    QByteArray row, previous(label.BytesPerRow * 2, '0');
    int count = 0;
    for (int y = 0; y < label.Rows && pos < zpl.size(); ++pos) {
      const char c = zpl[pos];
      const int width = label.BytesPerRow * 2;
      if (c == ':' && row.isEmpty())
        row = previous;
      else if (c == ',')
        row += QByteArray(width - row.size(), '0');
      else if (c == '!')
        row += QByteArray(width - row.size(), 'F');
      else if (c >= 'G' && c <= 'Y')
        count += c - 'F';
      else if (c >= 'g' && c <= 'z')
        count += 20 * (c - 'f');
      else if (isxdigit(uchar(c))) {
        row += QByteArray(std::max(1, count), c);
        count = 0;
      }
      if (row.size() < width) continue;
      for (int x = 0; x < width * 4; ++x)
        if ((QByteArray::fromHex(row.mid(x / 4, 1).rightJustified(2, '0'))[0] >> (3 - x % 4)) & 1)
          label.Raster.setPixel(x, y, qRgb(0, 0, 0));
      previous = row.left(width);
      row.clear();
      ++y;
    }
    const qsizetype format = zpl.indexOf("^XA", pos), end = zpl.indexOf("^XZ", format);
    const int copies = format < 0 ? 0 : zpl.mid(format, end - format).contains("^XG") ? 1 : 0;
    const qsizetype quantity = zpl.mid(format, end - format).indexOf("^PQ");
    const int repeated = quantity < 0 ? copies : zpl.mid(format + quantity + 3, 4).split(',')[0].toInt();
    for (int n = 0; n < repeated; ++n) labels.push_back(label);
    at = pos;
  }
  return labels;
}

QString Decoded(const QImage& image, const QString& file) {
  image.save(file);
  return ToolOutput("zbarimg", {"--raw", "-q", file}).trimmed();
}

const char* const FirstNames[] = {"Ann", "Dee", "Ed", "Gus", "Jo"};

TEST_F(LabelPrinter, AMergeOnAZplPrinterArrivesAsALabelOfTheStocksSizePerRecordAndCopy) {
  const struct {
    const char* Queue;
    QStringList Options;
    int Labels;
  } cases[] = {
      {"Zebra", {"--until-data-ends"}, 5},
      {"ZebraCopies", {"--until-data-ends", "--copies", "2"}, 10},
      {"ZebraPageCopies", {"--until-data-ends", "--page-copies", "2"}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Queue);
    const std::vector<TZplLabel> labels = ZplLabels(PrintOn(c.Queue, "drv:///sample.drv/zebra.ppd", c.Options));
    ASSERT_EQ(int(labels.size()), c.Labels);
    for (const TZplLabel& label : labels) {
      // 28 x 89 mm as the printer feeds it, at its 203 dots per inch.
      EXPECT_NEAR(label.BytesPerRow * 8 / 203.0 * 25.4, 28, 1);
      EXPECT_NEAR(label.Rows / 203.0 * 25.4, 89, 1);
    }
    const int step = c.Labels / 5;
    for (int n = 0; n < 5; ++n)
      EXPECT_EQ(Decoded(labels[size_t(n * step)].Raster, Dir.Path(QString("zpl-%1.png").arg(n))), FirstNames[n]);
  }
}

TEST_F(LabelPrinter, AMergeOnADymoPrinterArrivesAsARasterPagePerRecordAndCopy) {
  const struct {
    const char* Queue;
    QStringList Options;
    int Pages;
  } cases[] = {
      {"Dymo", {"--until-data-ends"}, 5},
      {"DymoCopies", {"--until-data-ends", "--copies", "2"}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Queue);
    const QByteArray raster = PrintOn(c.Queue, "drv:///sample.drv/dymo.ppd", c.Options);
    // Each page ends with a form feed (ESC E); each line's width (ESC D) is the roll's 28 mm.
    EXPECT_EQ(raster.count("\033E"), c.Pages);
    const qsizetype width = raster.indexOf("\033D");
    ASSERT_GE(width, 0);
    EXPECT_NEAR(uchar(raster[width + 2]) * 8 / 300.0 * 25.4, 28, 1);
  }
}

TEST_F(LabelPrinter, DriverOptionsGoWithTheJobAndUnknownPrintersAreNamed) {
  const QString out = Cups.AddQueue("ZebraDark", "drv:///sample.drv/zebra.ppd");
  ASSERT_EQ(Print({"--labels", "1", "--printer", "ZebraDark", "--option", "Darkness=25"}), 0) << Err.toStdString();
  // Its driver says 4 x 5 in labels are loaded, not the stock's 28 x 89 mm: said before printing.
  EXPECT_TRUE(Err.contains("warning: The printer ZebraDark has")) << Err.toStdString();
  EXPECT_TRUE(Err.contains("but this stock's labels are 28.0 x 89.0 mm")) << Err.toStdString();
  ASSERT_TRUE(Cups.WaitForJobs());
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("~SD25")) << "the driver's darkness command";
  // What the printer setup kept for a printer goes with its jobs; the command line adds to it.
  Dir.WriteAll("TAGWRITE.INI", "[Printer Options]\r\nZebraDark=Darkness=12 zePrintRate=3\r\n");
  ASSERT_EQ(Print({"--labels", "1", "--printer", "ZebraDark", "--option", "zePrintRate=9"}), 0) << Err.toStdString();
  ASSERT_TRUE(Cups.WaitForJobs());
  file.close();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray kept = file.readAll();
  EXPECT_TRUE(kept.contains("~SD12")) << "the kept darkness";
  EXPECT_TRUE(kept.contains("^PR9")) << "the print rate given";
  EXPECT_EQ(Print({"--labels", "1", "--printer", "NoSuchPrinter"}), 1);
  EXPECT_TRUE(Err.contains("no printer named NoSuchPrinter")) << Err.toStdString();
}

}  // namespace
