// Print Preview of a label window: the sheets Print would produce, shown without side effects,
// and its Print running the real job with the options chosen.
#include "objects/CommonInputObject.h"
#include "objects/ImportObject.h"
#include "objects/UniqueInputObject.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "print/LabPrinter.h"
#include "print/PreviewTarget.h"
#include "print/PrintCommand.h"
#include "print/PrintPreviewDialog.h"

#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/Ink.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

// "Record 1" to "Record n", one a line.
QByteArray Records(int n) {
  QByteArray data;
  for (int i = 1; i <= n; ++i) data += "Record " + QByteArray::number(i) + "\n";
  return data;
}

class PrintPreview : public TPdfPrintFixture {
protected:
  void SetUp() override {
    TPdfPrintFixture::SetUp();
    Serial = Counter(41);
    Record = ImportField(1, 10, 40);
    Dir.WriteAll("data.csv", Records(60));
    Canvas().Import.FileName = Dir.Path("data.csv");
    Window->Modified = false;
  }
  // The preview of a merge that runs until the data ends; the script looks at it, then Print or Close.
  void Preview(TModalDriver& driver, std::function<void(TPrintPreviewDialog&)> look, int button) {
    driver.Dialog("PRINTWHAT").Press(107).Ok();
    driver.Dialog("PRINTPREVIEW")
        .Do([&look](TDialog& d) { look(dynamic_cast<TPrintPreviewDialog&>(d)); })
        .Press(button);
    Window->Command(cmPrintPreview);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
    EXPECT_EQ(driver.AnswersLeft(), 0u);
  }
  int PdfPages() const { return PdfPageCount(Pdf); }

  // The import field's texts in the order the PDF's pages show them.
  QStringList PrintedRecords() const {
    static const QRegularExpression record("Record \\d+");
    QStringList records;
    for (int page = 1; page <= 3; ++page)
      for (auto it = record.globalMatch(PdfPageText(Pdf, page)); it.hasNext();) records << it.next().captured();
    return records;
  }

  TCountingField* Serial = nullptr;
  TImportObject* Record = nullptr;
};

TEST_F(PrintPreview, AThreePageMergeShowsThreePagesAndChangesNothing) {
  auto* common = InputField<TCommonInputObject>("Batch", 10, 70);
  auto* unique = InputField<TUniqueInputObject>("Weight", 10, 100);
  Window->Modified = false;
  TModalDriver driver;
  QStringList seen;
  Preview(
      driver,
      [&seen](TPrintPreviewDialog& d) {
        seen << d.PageText();
        for (int i = 0; i < 3; ++i) {
          d.OnCommand(102, 0);  // Next, once past the end
          seen << d.PageText();
        }
        d.OnCommand(101, 0);
        seen << d.PageText();
      },
      IDCANCEL);
  EXPECT_EQ(seen, QStringList({"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 3 of 3", "Page 2 of 3"}));
  // Input fields show their identifiers, and no input dialog was asked (the driver had none).
  EXPECT_EQ(common->Value, "Batch");
  EXPECT_EQ(unique->Value, "Weight");
  EXPECT_EQ(Serial->Number, 41);
  EXPECT_FALSE(Window->Modified);
  EXPECT_FALSE(QFile::exists(Pdf));
}

TEST_F(PrintPreview, PrintFromThePreviewRunsTheRealJobWithTheSameOptions) {
  TModalDriver driver;
  Preview(
      driver, [](TPrintPreviewDialog& d) { EXPECT_EQ(d.PageCount(), 3); }, IDOK);
  // The job read the data again from its start: none was used up by the preview.
  EXPECT_EQ(PdfPages(), 3);
  QStringList expected;
  for (int i = 1; i <= 60; ++i) expected << QStringLiteral("Record %1").arg(i);
  EXPECT_EQ(PrintedRecords(), expected);
  EXPECT_EQ(Serial->Number, 41 + 60);
  EXPECT_TRUE(Window->Modified);
}

TEST_F(PrintPreview, TheSheetIsDrawnWhereThePrinterPutsItAndZooms) {
  TPrintJob job = MakeJob();
  TPreviewTarget pages(Printer.Printer());
  // One label with its guide mark at position 4 (row 1, column 1), its import field empty.
  ASSERT_EQ(RenderPreview(job, Job("labels", 1, 4, 1, 1, true), false, pages), TPrintOutcome::Printed);
  ASSERT_EQ(pages.PageCount(), 1);
  const QImage sheet = pages.Render(0, 2);
  EXPECT_EQ(sheet.size(), QSize(420, 594));
  // The outline of position 4: left 7.2 + 63.5 + 2.5 mm, top 12.9 + 33.9 mm, 63.5 x 33.9 mm.
  const QRect ink = InkBounds(sheet);
  EXPECT_NEAR(ink.left(), 146, 1);
  EXPECT_NEAR(ink.top(), 94, 1);
  EXPECT_NEAR(ink.width(), 127, 1);
  EXPECT_NEAR(ink.height(), 68, 1);
  EXPECT_EQ(pages.Render(0, 4).size(), QSize(840, 1188));
  EXPECT_EQ(Serial->Number, 41);
  EXPECT_EQ(MarkedModified, 0);
}

}  // namespace
