// File, Print from the main window: the command reaches the active label window, the main window
// takes no input while the job runs, the label comes out on the printer chosen in the setup, the
// program asks for its input fields, and a label with an import field is merged from its data file.
#include "objects/Commands.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "print/LabAbortDialog.h"
#include "print/LabPrinter.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>

#include "app/FrameFixture.h"
#include "support/PdfText.h"

namespace {

// Printer Setup, answered with a PDF file as the printer: the program's printer from then on.
void ChoosePdf(TLabFrame& frame, TModalDriver& driver, const QString& pdf) {
  driver.PrinterSetup([pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  });
  frame.Command(cmPrinterSetup);
}

TEST_F(FrameTest, PrintPutsTheActiveLabelOnThePrinterChosenInTheSetup) {
  auto frame = Start();
  const QString pdf = Dir.Path("labels.pdf");
  TModalDriver driver;
  ChoosePdf(*frame, driver, pdf);

  bool mainDisabled = false;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (dynamic_cast<TLabAbortDialog*>(widget) && widget->isVisible()) mainDisabled = !frame->isEnabled();
  });
  watch.start();
  driver.Dialog("PRINTWHAT").Ok();
  frame->Command(cmPrint);
  watch.stop();

  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(frame->isEnabled());
  EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST_F(FrameTest, ACommonInputFieldIsAskedWhenPrintingAndItsValuePrinted) {
  auto frame = Start();
  const QString pdf = Dir.Path("batch.pdf");
  TModalDriver driver;
  ChoosePdf(*frame, driver, pdf);
  driver.Dialog("COMMNAME").Retype(101, "Batch").Ok();
  QTest::mouseClick(frame->SpeedBar()->Button(cmAddCommonInput), Qt::LeftButton, {}, QPoint(5, 5));
  QString row;
  driver.Dialog("PRINTWHAT").Ok();
  driver.Dialog("COMMONI").Do([&row](TDialog& d) { row = d.GetDlgItemText(201); }).Type(301, "B-2024-17").Ok();
  frame->Command(cmPrint);

  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  EXPECT_EQ(row, "Batch");
  const QString printed = ToolOutput("pdftotext", {pdf, "-"});
  EXPECT_TRUE(printed.contains("B-2024-17")) << printed;
  EXPECT_FALSE(printed.contains("Batch")) << printed;
}

TEST_F(FrameTest, ALabelWithAnImportFieldPrintsOneLabelPerRecordUntilTheDataEnds) {
  auto frame = Start();
  QByteArray list;
  for (int i = 1; i <= 30; ++i) list += "Person " + QByteArray::number(i) + ",Leeds\n";
  Dir.WriteAll("people.csv", list);
  const QString pdf = Dir.Path("labels.pdf");
  TModalDriver driver;
  driver.Dialog("DEFIMPORT").Retype(101, Dir.Path("people.csv")).Retype(104, "1").Ok();
  frame->Command(cmAddImport);
  ChoosePdf(*frame, driver, pdf);
  driver.Dialog("PRINTWHAT").Press(107).Ok();
  frame->Command(cmPrint);

  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  EXPECT_EQ(PdfPageCount(pdf), 2);  // 21 and 9 on the 3 x 7 sheets of a new label
}

}  // namespace

TEST_F(FrameTest, ThePrintJobIsNamedAfterTheLabelFile) {
  auto frame = Start();
  const QString pdf = Dir.Path("labels.pdf");
  TModalDriver driver;
  ChoosePdf(*frame, driver, pdf);
  ASSERT_TRUE(frame->ActiveLabWindow()->SaveToFile(Dir.Path("parcel for Leeds.twl")));
  driver.Dialog("PRINTWHAT").Ok();
  frame->Command(cmPrint);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  const QString info = ToolOutput("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Title: +parcel for Leeds.twl\n"))) << info.toStdString();
}

TEST_F(FrameTest, TheOptionsStartFromTheLastOnesConfirmedAlsoAfterAPreview) {
  auto frame = Start();
  TModalDriver driver;
  ChoosePdf(*frame, driver, Dir.Path("labels.pdf"));
  QStringList shown;
  const auto note = [&](TDialog& d) {
    shown << d.GetDlgItemText(103) + (d.IsDlgButtonChecked(104) ? " labels" : " pages") +
                 (d.IsDlgButtonChecked(114) ? " guides" : "");
  };
  // A preview with 3 labels and guides, closed without printing; then Print, then Print again.
  driver.Dialog("PRINTWHAT").Do(note).Retype(103, "3").Press(104).Press(114).Ok();
  driver.Dialog("PRINTPREVIEW").Cancel();
  frame->Command(cmPrintPreview);
  driver.Dialog("PRINTWHAT").Do(note).Retype(103, "2").Ok();
  frame->Command(cmPrint);
  driver.Dialog("PRINTWHAT").Do(note).Cancel();
  frame->Command(cmPrint);
  // Another label starts from the defaults.
  frame->Command(cmNew);
  driver.Dialog("PRINTWHAT").Do(note).Cancel();
  frame->Command(cmPrint);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  EXPECT_EQ(shown, (QStringList{"1 pages", "3 labels guides", "2 labels guides", "1 pages"}));
}
