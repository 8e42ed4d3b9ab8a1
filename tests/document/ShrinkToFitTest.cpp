// Text that does not fit its frame: with Shrink to Fit a long merged value prints smaller, inside
// its frame; without it, never past its label's edge into the next label or off the sheet. The
// choice is a bit of the text's format that other readers ignore; the designer marks a frame
// whose last printed value ran past it.
#include "objects/Commands.h"
#include "objects/TextObject.h"
#include "platform/draw/DC.h"
#include "print/DataFile.h"
#include "print/PrinterTarget.h"

#include <QImage>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

const QString Long60 = QString("Flat 4, The Old Granary, 118 Upper Worthington Road, Bristol").left(60);

class ShrinkToFit : public TPrintFixture {
protected:
  void SetUp() override {
    TPrintFixture::SetUp();
    Pdf = Dir.Path("labels.pdf");
    Printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer.Printer().setOutputFileName(Pdf);
    Printer.Printer().setPageSize(QPageSize(QPageSize::A4));
    Dir.WriteAll("data.csv", ("\"" + Long60 + "\"\r\n").toLatin1());
    Canvas().Import.FileName = Dir.Path("data.csv");
  }
  // An import field at the label's left whose frame holds the first 30 characters of the record
  // in a font of 10.5 points.
  TImportObject* Field() {
    const std::unique_ptr<TDC> dc = TDC::ScreenDC();
    auto* field = ImportField(1, 4, 40);
    field->Font.lfHeight = -14;
    dc->SelectFont(field->Font);
    const int width = dc->GetTextExtent(Long60.left(30)).width() + 4;
    field->MoveWindow(4, 40, int16_t(width), 30);
    return field;
  }

  // One label, rendered at 254 dpi: a pixel is a tenth of a millimetre.
  QImage PrintOne() {
    const std::unique_ptr<TDataFile> data = OpenDataFile(Canvas().Import, QString());
    EXPECT_TRUE(data);
    TPrinterTarget target(Printer.Printer());
    TPrintServices services;
    services.Data = data.get();
    EXPECT_EQ(Run(Job("labels", 1), target, services, true), TPrintOutcome::Printed) << LastError.toStdString();
    ToolOutput("pdftoppm", {"-r", "254", "-gray", "-png", "-singlefile", Pdf, Dir.Path("page")});
    return QImage(Dir.Path("page.png")).convertToFormat(QImage::Format_Grayscale8);
  }

  static QRect Ink(const QImage& page) {
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    return ink;
  }

  TTempFolder Dir;
  TLabPrinter Printer;
  QString Pdf;
};

TEST_F(ShrinkToFit, ALongValuePrintsInsideItsFrameWithItAndInsideItsLabelWithout) {
  TImportObject* field = Field();
  const TLabelOrigin cell = TSheetLayout(Type()).Origin(0);
  for (const bool shrink : {false, true}) {
    SCOPED_TRACE(shrink);
    if (shrink) field->Command(cmShrinkToFit);
    EXPECT_EQ(field->ShrinksToFit(), shrink);
    const QImage page = PrintOne();
    ASSERT_FALSE(page.isNull());
    const QRect ink = Ink(page);
    ASSERT_FALSE(ink.isEmpty());
    field->PreparePrint(cell.Top, cell.Left);
    const TRect& frame = field->PrintRect;
    ASSERT_LT(frame.Right, cell.Right);
    if (shrink) {
      EXPECT_GE(ink.left(), frame.Left - 1);
      EXPECT_LE(ink.right(), frame.Right + 1);
      EXPECT_GE(ink.top(), frame.Top - 1);
      EXPECT_LE(ink.bottom(), frame.Bottom + 1);
      EXPECT_FALSE(field->PrintDidNotFit);
      // All sixty characters are there, smaller.
      EXPECT_TRUE(PdfPageText(Pdf, 1).simplified().contains(Long60.simplified())) << PdfPageText(Pdf, 1).toStdString();
    } else {
      EXPECT_GT(ink.right(), frame.Right + 50);  // it runs on past its frame ...
      EXPECT_LE(ink.right(), cell.Right);        // ... but stops at the label's edge
      EXPECT_TRUE(field->PrintDidNotFit);
    }
  }
}

TEST_F(ShrinkToFit, NeverBelowALegibleSizeAndThenCutAtTheFrame) {
  TImportObject* field = Field();
  field->MoveWindow(4, 40, 40, 30);  // room for a few characters only
  field->Command(cmShrinkToFit);
  const QImage page = PrintOne();
  const TLabelOrigin cell = TSheetLayout(Type()).Origin(0);
  field->PreparePrint(cell.Top, cell.Left);
  const QRect ink = Ink(page);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right(), field->PrintRect.Right + 1);
  EXPECT_TRUE(field->PrintDidNotFit);
  // The capitals of 5 points are some 1.2 mm high.
  EXPECT_GE(ink.height(), 10);
}

TEST_F(ShrinkToFit, TheChoiceIsAFormatBitTheAlignmentCommandsKeep) {
  TImportObject* field = Field();
  const uint16_t plain = field->Format;
  EXPECT_EQ(plain & TextShrinkToFit, 0);
  field->Command(cmShrinkToFit);
  EXPECT_EQ(field->Format, plain | TextShrinkToFit);
  for (const auto& [command, format] :
       {std::pair{cmCentered, TextCentred}, {cmRightAligned, TextRightAligned}, {cmLeftAligned, TextLeftAligned}}) {
    field->Command(command);
    EXPECT_EQ(field->Format, format | TextShrinkToFit);
  }
  // In the record: the format word with the bit, nothing else changed.
  const QByteArray with = Record(field);
  field->Command(cmShrinkToFit);
  EXPECT_EQ(field->Format, TextLeftAligned);
  const QByteArray without = Record(field);
  ASSERT_EQ(with.size(), without.size());
  int differing = 0;
  for (int i = 0; i < with.size(); ++i) differing += with[i] != without[i];
  EXPECT_EQ(differing, 1);
  const std::unique_ptr<TTextObject> back = FromRecord<TTextObject>(with);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->ShrinksToFit());
}

}  // namespace
