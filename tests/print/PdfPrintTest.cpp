// Real PDF files written through the program's printer object, read back with poppler's tools:
// the pages and their size, the serial numbers in order, the label outlines where the stock puts
// them, repeated pages, and what a file that cannot be written leaves behind.
#include "objects/RectangleObject.h"
#include "print/LabPrinter.h"
#include "print/PrinterTarget.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include "print/CanvasPrintFixture.h"
#include "support/DiskFull.h"
#include "support/PdfText.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

// The serial numbers of a page in reading order.
QList<int> Serials(const QString& pdf, int page) {
  // Exactly eight digits between word boundaries, as TCountingField writes them, so "Fragile" and
  // shorter numbers are left out. toInt() reads in base ten, so the leading zeros do no harm:
  // "00000012" gives 12.
  const QString text = PdfPageText(pdf, page);
  QList<int> numbers;
  static const QRegularExpression serial("\\b\\d{8}\\b");
  for (auto it = serial.globalMatch(text); it.hasNext();) numbers << it.next().captured().toInt();
  return numbers;
}

// Both ends are included: Range(1, 24) holds 24 numbers, a full sheet.
QList<int> Range(int first, int last) {
  QList<int> numbers;
  for (int i = first; i <= last; ++i) numbers << i;
  return numbers;
}

// A page rendered at 254 pixels per inch: a pixel is a tenth of a millimetre.
QImage Rendered(const QString& pdf, int page, const TTempFolder& dir) {
  // The page number is part of the file name, so pictures of different pages do not overwrite each
  // other. With -singlefile pdftoppm adds no number of its own, which keeps the name known for
  // loading.
  const QString prefix = dir.Path(QStringLiteral("page%1").arg(page));
  ToolOutput("pdftoppm", {"-r", "254", "-gray", "-png", "-singlefile", "-f", QString::number(page), "-l",
                          QString::number(page), pdf, prefix});
  return QImage(prefix + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// A point outside the picture counts as not dark, so the searches below may reach past the paper's
// edge.
bool Dark(const QImage& image, int x, int y) { return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128; }

// A line of dark pixels within five pixels (half a millimetre) of where it should be.
bool VerticalLineNear(const QImage& image, int x, int top, int bottom) {
  // Each of the eleven columns is judged alone, so a slanted line does not pass. Ten pixels at
  // either end are left out to keep clear of the corners, and nine tenths of the rest must be
  // dark: for a span of 380 pixels, 324 of 360. The span has to be well over 20 pixels for this to
  // mean anything.
  for (int dx = -5; dx <= 5; ++dx) {
    int dark = 0;
    for (int y = top + 10; y < bottom - 10; ++y) dark += Dark(image, x + dx, y);
    if (dark >= (bottom - top - 20) * 9 / 10) return true;
  }
  return false;
}

// The same measure as VerticalLineNear with the axes swapped.
bool HorizontalLineNear(const QImage& image, int y, int left, int right) {
  for (int dy = -5; dy <= 5; ++dy) {
    int dark = 0;
    for (int x = left + 10; x < right - 10; ++x) dark += Dark(image, x, y + dy);
    if (dark >= (right - left - 20) * 9 / 10) return true;
  }
  return false;
}

class PdfPrint : public TPrintFixture {
protected:
  void SetUp() override {
    TPrintFixture::SetUp();
    Pdf = Dir.Path("labels.pdf");
    QPrinter& printer = Printer.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
  }
  // A text, a serial number and a rectangle on each label.
  TCountingField* Design() {
    // The counter is placed last on purpose: ARepeatedPageLooksAsAPageDrawnOnce finds it again as
    // the last child of the canvas. Place hands it back so that tests can check its number after a
    // run.
    auto* text = new TTextObject(&Canvas());
    text->IsNew = false;
    text->Text = "Fragile";
    Place(text, 10, 60, QSize(100, 30));
    Place(new TRectangleObject(&Canvas()), 150, 20, QSize(60, 40));
    return Place(new TCountingField(&Canvas()), 10, 10, QSize(120, 30));
  }
  TPrintOutcome Print(const TPrintRequest& options) {
    // Each run gets a new target on the same printer object, so a file name or format changed just
    // before the call is the one that counts.
    TPrinterTarget target(Printer.Printer());
    return Run(options, target);
  }
  QString Info() const { return ToolOutput("pdfinfo", {Pdf}); }

  TTempFolder Dir;
  TLabPrinter Printer;
  QString Pdf;
};

TEST_F(PdfPrint, OneSheetOfTheStockWithSerialsInOrderAndOutlinesWhereTheStockSays) {
  Design();
  ASSERT_EQ(Print(Job("pages", 1, 0, 1, 1, true)), TPrintOutcome::Printed) << LastError;
  const QString info = Info();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info;
  // A4 is 841.89 points high, so both 841 and 842 are accepted, with or without decimals.
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info;
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Sheet 24"))) << info;
  EXPECT_EQ(Serials(Pdf, 1), Range(1, 24));

  const QImage page = Rendered(Pdf, 1, Dir);
  ASSERT_EQ(page.width(), 2100);
  // 842 points are 842 * 254 / 72 = 2970.4 pixels, so rounding may give one pixel more than the
  // 2970 of the paper.
  ASSERT_NEAR(page.height(), 2970, 1);  // 842 points
  // The layout's tenths of a millimetre are the picture's pixels, so its figures are used below
  // without conversion.
  const TSheetLayout layout(Type());
  for (int i = 0; i < layout.Positions(); ++i) {
    const TLabelOrigin o = layout.Origin(i);
    const int right = o.Left + layout.LabelWidth, bottom = o.Top + layout.LabelHeight;
    EXPECT_TRUE(VerticalLineNear(page, o.Left, o.Top, bottom)) << "left edge of position " << i;
    EXPECT_TRUE(VerticalLineNear(page, right, o.Top, bottom)) << "right edge of position " << i;
    EXPECT_TRUE(HorizontalLineNear(page, o.Top, o.Left, right)) << "top edge of position " << i;
    EXPECT_TRUE(HorizontalLineNear(page, bottom, o.Left, right)) << "bottom edge of position " << i;
  }
  // The gap between the columns stays white.
  const TLabelOrigin first = layout.Origin(0);
  // Looks in the middle of the gap. The search reaches five pixels to either side, so it stays
  // clear of the label edges as long as the gap is wider than ten.
  EXPECT_FALSE(VerticalLineNear(page, first.Left + layout.LabelWidth + layout.HorizontalGap / 2, first.Top,
                                first.Top + layout.LabelHeight));
}

TEST_F(PdfPrint, CopiesOfEachPageAreRepeatedByTheProgramWithCountersAdvancingOncePerPage) {
  TCountingField* serial = Design();
  // Two pages of three copies make six. The counter moves on by 24 for each different page, not
  // for each copy, so pages 1 to 3 show 1 to 24 and pages 4 to 6 show 25 to 48. EndPrintRun then
  // adds one, which gives 49.
  ASSERT_EQ(Print(Job("pages", 2, 0, 1, 3)), TPrintOutcome::Printed) << LastError;
  EXPECT_TRUE(Info().contains(QRegularExpression("Pages:\\s+6\\n"))) << Info();
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(Serials(Pdf, page), Range(1, 24)) << "page " << page;
  for (int page = 4; page <= 6; ++page) EXPECT_EQ(Serials(Pdf, page), Range(25, 48)) << "page " << page;
  EXPECT_EQ(serial->Number, 49);
  EXPECT_EQ(Rendered(Pdf, 1, Dir), Rendered(Pdf, 3, Dir));
}

TEST_F(PdfPrint, ARepeatedPageLooksAsAPageDrawnOnce) {
  Design();
  ASSERT_EQ(Print(Job("labels", 24, 0, 1, 2)), TPrintOutcome::Printed) << LastError;
  // Rendered before the second run, which writes to the same file.
  const QImage repeated = Rendered(Pdf, 2, Dir);
  // The first run has moved the counter on, so it is set back to 1. Otherwise the serial numbers
  // would differ and the pictures could not match.
  static_cast<TCountingField*>(Canvas().Children().back().get())->Number = 1;
  ASSERT_EQ(Print(Job("labels", 24)), TPrintOutcome::Printed) << LastError;
  // The same pixels, so the same drawing: the copy was recorded at the device's resolution.
  EXPECT_EQ(Rendered(Pdf, 1, Dir), repeated);
}

TEST_F(PdfPrint, AFileThatCannotBeWrittenIsReportedAndTheSerialStays) {
  TCountingField* serial = Design();
  Printer.Printer().setOutputFileName(Dir.Path("missing/folder/labels.pdf"));
  EXPECT_EQ(Print(Job("pages", 1)), TPrintOutcome::Failed);
  EXPECT_TRUE(LastError.startsWith("Cannot write the PDF file " + Dir.Path("missing/folder/labels.pdf"))) << LastError;
  // A run that ended as printed would have left at least 2, since EndPrintRun(true) adds one.
  EXPECT_EQ(serial->Number, 1);
}

TEST_F(PdfPrint, AFullDiskLeavesThePreviousFileAndTheSerialAsTheyWere) {
  TCountingField* serial = Design();
  Dir.WriteAll("labels.pdf", "the labels printed last week");
  TPrintOutcome outcome;
  {
    TDiskFull full(1500);  // a page of this label takes about 2,000 bytes
    ASSERT_TRUE(full.Active());
    outcome = Print(Job("pages", 2));
  }
  EXPECT_EQ(outcome, TPrintOutcome::Failed);
  EXPECT_TRUE(LastError.startsWith("Cannot write the PDF file")) << LastError;
  // The old content must survive whole, so a failed run may neither empty the file nor leave part
  // of a new one in its place.
  EXPECT_EQ(Dir.ReadAll("labels.pdf"), "the labels printed last week");
  EXPECT_EQ(serial->Number, 1);
}

TEST_F(PdfPrint, WithoutAPrinterOrAFileTheUserIsToldWhatToDo) {
  Design();
  Printer.Printer().setOutputFileName(QString());
  // Set after the name, because QPrinter goes back to its native format when the file name is
  // emptied. In the other order this would not test PDF output without a file.
  Printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  EXPECT_EQ(Print(Job("pages", 1)), TPrintOutcome::Failed);
  EXPECT_EQ(LastError, "No printer is set up. Choose a printer, or a PDF file to print to, in File, Printer Setup.");
}

}  // namespace
