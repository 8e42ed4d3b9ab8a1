// Labels exported as pictures by the real program: a PNG or SVG file per label (or per sheet),
// the size of the label at the resolution asked, drawn as the PDF draws it, with the record's
// data in its text and codes.
#include "RollFixture.h"

#include "objects/BarcodeObject.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

namespace {

class Export : public TRollFixture {
protected:
  // A failed ASSERT in SetUp keeps the test body from running, so a missing tool is reported by
  // name instead of as a wrong picture.
  void SetUp() override {
    TRollFixture::SetUp();
    for (const char* tool : {"zbarimg", "pdftoppm", "rsvg-convert"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << ": scripts/install-deps installs it";
  }

  // The import fields and a code of the first field below them.
  void WriteCodeLabel(const QString& type) const {
    // WriteLabel takes this function to add the code to the label's canvas.
    WriteLabel(type, false, [](TPasteWindow& canvas) {
      auto* code = new TBarcodeObject(&canvas);
      code->IsNew = false;
      code->Code.Symbology = TSymbology::Code128;
      code->Code.Source = TBarcodeSource::Import;
      // The first field is the first name, so a decoded code can be compared with FirstNames.
      code->Code.FieldNumber = 1;
      code->Attr.X = 10;
      code->Attr.Y = 250;
      code->Attr.W = 300;
      code->Attr.H = 110;
    });
  }

  // With --raw zbarimg prints the data without the symbology's name, and trimmed() removes the
  // line end after it.
  QString Decoded(const QString& picture) const { return ToolOutput("zbarimg", {"--raw", "-q", picture}).trimmed(); }

  QImage PdfPage(const QString& pdf, int page, int dpi) const {
    const QString n = QString::number(page);
    const QString stem = Dir.Path(QString("pdf-%1").arg(page));
    // The same number as first and last page picks one page, counted from 1, and -singlefile keeps
    // pdftoppm from adding a page number to the stem, so the name read back is known.
    ToolOutput("pdftoppm", {"-r", QString::number(dpi), "-f", n, "-l", n, "-singlefile", "-png", Dir.Path(pdf), stem});
    return QImage(stem + ".png");
  }

  // The share of dark pixels in one picture with none in the other within a pixel of them.
  static double Unmatched(const QImage& a, const QImage& b) {
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8), gb = b.convertToFormat(QImage::Format_Grayscale8);
    // A point outside the picture counts as not dark, so the search around an edge pixel needs no
    // bounds of its own.
    auto dark = [](const QImage& image, int x, int y) {
      return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
    };
    int darkCount = 0, unmatched = 0;
    for (int y = 0; y < ga.height(); ++y)
      for (int x = 0; x < ga.width(); ++x) {
        if (!dark(ga, x, y)) continue;
        ++darkCount;
        bool near = false;
        // Looks at the pixel and its eight neighbours, which forgives a shift of one pixel between
        // two renderers.
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) near = dark(gb, x + dx, y + dy);
        if (!near) ++unmatched;
      }
    // A picture with nothing dark scores 1.0, so a blank one fails. The measure goes one way only:
    // marks that b has and a lacks don't count, which is why callers compare both ways round. With
    // 1000 dark pixels, 19 unmatched pass the 0.02 limit and 20 don't.
    return darkCount == 0 ? 1.0 : double(unmatched) / darkCount;
  }
};

// In the order of the data: picture n and PDF page n belong to entry n - 1.
const char* const FirstNames[] = {"Ann", "Dee", "Ed", "Gus", "Jo"};

TEST_F(Export, AMergeToPngGivesAPictureOfTheLabelsSizePerRecordWhoseCodeDecodes) {
  WriteCodeLabel("Shipping 4 x 6 in");
  ASSERT_EQ(Print({"--until-data-ends", "--dpi", "150", "--output", Dir.Path("label.png")}), 0) << Err.toStdString();
  ASSERT_EQ(Print({"--until-data-ends", "--output", Dir.Path("label.pdf")}), 0) << Err.toStdString();
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    // The number is padded to four digits, so 1 gives label-0001.png.
    const QString file = Dir.Path(QString("label-%1.png").arg(n, 4, 10, QChar('0')));
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(600, 900));  // 4 x 6 in at 150 dpi
    // PNG keeps its resolution in whole dots per metre: 150 dpi is about 5905.5, so the value
    // converted back is only near 150 and has to be rounded.
    EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), 150);
    EXPECT_EQ(Decoded(file), FirstNames[n - 1]);
    // Its text as the PDF has it.
    EXPECT_LT(Unmatched(picture, PdfPage("label.pdf", n, 150)), 0.02);
    EXPECT_LT(Unmatched(PdfPage("label.pdf", n, 150), picture), 0.02);
  }
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("label-0006.png")));
}

TEST_F(Export, SvgPicturesDrawAsThePdfDoesAndHoldTheirText) {
  WriteCodeLabel("Shipping 4 x 6 in");
  ASSERT_EQ(Print({"--labels", "3", "--output", Dir.Path("label.svg")}), 0) << Err.toStdString();
  ASSERT_EQ(Print({"--labels", "3", "--output", Dir.Path("label.pdf")}), 0) << Err.toStdString();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const QString svg = Dir.Path(QString("label-%1.svg").arg(n, 4, 10, QChar('0')));
    // The name must be in the file as text, which it would not be if the letters were drawn as
    // outlines.
    EXPECT_TRUE(Dir.ReadAll(QFileInfo(svg).fileName()).contains(FirstNames[n - 1]));
    const QString png = Dir.Path(QString("svg-%1.png").arg(n));
    // The background is transparent unless one is given; white makes it comparable with the PDF
    // page. 96 dpi is also used for that page, so the sizes can match.
    ToolOutput("rsvg-convert", {"-d", "96", "-p", "96", "-b", "white", "-o", png, svg});
    const QImage drawn(png);
    const QImage printed = PdfPage("label.pdf", n, 96);
    ASSERT_EQ(drawn.size(), printed.size());
    EXPECT_LT(Unmatched(drawn, printed), 0.02);
    EXPECT_LT(Unmatched(printed, drawn), 0.02);
    EXPECT_EQ(Decoded(png), FirstNames[n - 1]);
  }
}

TEST_F(Export, ASheetStockGivesAPicturePerLabelOrPerSheet) {
  // At 100 dpi a 63.5 x 38.1 mm label is 250 x 150 pixels and an A4 sheet 827 x 1169. Two labels
  // in two copies make four files, while --sheets makes one per page.
  const struct {
    QStringList Options;
    int Files;
    QSize Pixels;
  } cases[] = {
      {{"--labels", "2"}, 2, {qRound(63.5 / 25.4 * 100), qRound(38.1 / 25.4 * 100)}},
      {{"--labels", "2", "--copies", "2"}, 4, {qRound(63.5 / 25.4 * 100), qRound(38.1 / 25.4 * 100)}},
      {{"--pages", "2", "--sheets"}, 2, {qRound(210 / 25.4 * 100), qRound(297 / 25.4 * 100)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Options.join(' ').toStdString());
    // Pictures of the case before would upset the check for one file too many: the second case
    // leaves four, and the third expects no sheet-0003.png.
    for (int n = 1; n <= 9; ++n) QFile::remove(Dir.Path(QString("sheet-%1.png").arg(n, 4, 10, QChar('0'))));
    WriteLabel("Sheet label");
    ASSERT_EQ(Print(c.Options + QStringList{"--dpi", "100", "--output", Dir.Path("sheet.png")}), 0)
        << Err.toStdString();
    for (int n = 1; n <= c.Files; ++n)
      EXPECT_EQ(QImage(Dir.Path(QString("sheet-%1.png").arg(n, 4, 10, QChar('0')))).size(), c.Pixels) << n;
    EXPECT_FALSE(QFileInfo::exists(Dir.Path(QString("sheet-%1.png").arg(c.Files + 1, 4, 10, QChar('0')))));
  }
}

TEST_F(Export, AFailedExportLeavesNoPictureBehind) {
  WriteLabel("Shipping 4 x 6 in");
  // A folder where the third picture would go; the first is a picture of an earlier export.
  ASSERT_TRUE(QDir(Dir.Path("")).mkpath("label-0003.png/kept"));
  Dir.WriteAll("label-0001.png", "earlier");
  EXPECT_EQ(Print({"--until-data-ends", "--output", Dir.Path("label.png")}), 1);
  EXPECT_TRUE(Err.contains("Cannot write the picture")) << Err.toStdString();
  // The failure comes at the third picture, yet the earlier first one must still have its old
  // contents, and the second must not appear.
  EXPECT_EQ(Dir.ReadAll("label-0001.png"), "earlier");
  EXPECT_FALSE(QFileInfo::exists(Dir.Path("label-0002.png")));
  EXPECT_TRUE(QFileInfo::exists(Dir.Path("label-0003.png/kept")));
  // Names that start with a dot are listed only with QDir::Hidden; without it this check would
  // pass even with temporary files left over.
  EXPECT_EQ(QDir(Dir.Path("")).entryList({".tagwright-*"}, QDir::Hidden | QDir::Files), QStringList());
}

}  // namespace
