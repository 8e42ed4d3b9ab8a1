// The Print command of a label window as a user meets it: the options dialog and its checks,
// the printer setup over it, the warning for a stock that runs past the page, the abort dialog
// and its Cancel, a device that fails, the data file of a label with import fields, and a
// window without a label type.
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "print/LabAbortDialog.h"
#include "print/LabPrinter.h"
#include "print/PrintOptionsDialog.h"

#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/PdfText.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

// Sends the Print command to a label window and checks what the user is shown and what the job
// leaves behind. Each test first queues the steps for the options dialog and the replies to other
// boxes in a TModalDriver, then calls Print, which returns when the command is over. Afterwards it
// looks at the recorded boxes, the PDF, the window's Modified flag and the counting field, whose
// number moves on only when a job goes through. One test works the abort dialog by itself, without
// a job.
TLabAbortDialog* VisibleAbortDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = dynamic_cast<TLabAbortDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

class PrintCommand : public TPdfPrintFixture {
protected:
  void SetUp() override {
    TPdfPrintFixture::SetUp();
    Serial = Counter();
    // Cleared after the counting field has been added, so that a flag set later comes from the
    // Print command.
    Window->Modified = false;
  }
  void Print(TModalDriver& driver) {
    Window->Command(cmPrint);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
    // An answer left over means that a dialog the test expected never opened.
    EXPECT_EQ(driver.AnswersLeft(), 0u);
  }

  // The import fields' texts in the order the PDF's pages show them.
  QStringList PrintedNames(const QRegularExpression& name) const {
    QStringList names;
    // Goes through the pages in order and collects the matches in the order of each page's text,
    // so the list also shows the sequence of the labels.
    for (int page = 1; page <= 3; ++page)
      for (auto it = name.globalMatch(PdfPageText(Pdf, page)); it.hasNext();) names << it.next().captured();
    return names;
  }

  TCountingField* Serial = nullptr;
};

TEST_F(PrintCommand, TheOptionsDialogOffersTheDefaultsAndCancelPrintsNothing) {
  TModalDriver driver;
  QStringList seen;
  driver.Dialog("PRINTWHAT")
      .Do([&seen](TDialog& d) {
        // The controls can be read only while the dialog is open, so their values are copied out
        // here and compared after Print has returned.
        for (int id : {103, 109, 110, 111}) seen << d.GetDlgItemText(id);
        seen << QString::number(d.IsDlgButtonChecked(105)) << QString::number(d.GetDlgItem(107)->isEnabled());
        seen << static_cast<QPushButton*>(d.GetDlgItem(IDOK))->text() << d.windowTitle();
      })
      .Cancel();
  Print(driver);
  // The first four are the texts of 103, 109, 110 and 111. Then "1" says that 105 is checked and
  // "0" that 107 is disabled, as this label has no import field.
  EXPECT_EQ(seen, (QStringList{"1", "0", "1", "1", "1", "0", "Print", "Print Options"}));
  EXPECT_FALSE(QFile::exists(Pdf));
  EXPECT_EQ(Serial->Number, 1);
  EXPECT_FALSE(Window->Modified);
}

TEST_F(PrintCommand, TheRecordCarriesTheChoicesToTheJob) {
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Retype(103, "5").Press(104).Retype(110, "2").Press(114).Ok();
  Print(driver);
  ASSERT_TRUE(QFile::exists(Pdf));
  EXPECT_EQ(Serial->Number, 6);  // 1 to 5 printed, twice each; 6 is next
  EXPECT_TRUE(Window->Modified);
  EXPECT_TRUE(Window->isEnabled());
}

TEST_F(PrintCommand, ACountOutOfRangeKeepsTheDialogOpen) {
  TModalDriver driver;
  // The first Ok is refused and its message box is answered while the dialog is still open. Cancel
  // is then needed to end the dialog.
  driver.Dialog("PRINTWHAT").Retype(111, "0").Ok().Do([](TDialog& d) { EXPECT_FALSE(d.HasEnded()); }).Cancel();
  driver.MessageBox(IDOK);
  Print(driver);
  const TModalRecord message = driver.Asked(TModalKind::MessageBox).at(0);
  EXPECT_EQ(message.Text, "Value is not in the range 1 to 99.");
  EXPECT_EQ(message.Caption, "Validator");
  EXPECT_FALSE(QFile::exists(Pdf));
}

TEST_F(PrintCommand, PrinterSetupOpensOverTheOptionsWhichStayOpen) {
  const QString other = Dir.Path("other.pdf");
  TModalDriver driver;
  const QWidget* options = nullptr;
  driver.Dialog("PRINTWHAT")
      .Do([&options](TDialog& d) { options = &d; })
      .Press(112)
      .Do([](TDialog& d) { EXPECT_FALSE(d.HasEnded()); })
      .Ok();
  driver.PrinterSetup([&other](QPrinter& printer) { printer.setOutputFileName(other); });
  Print(driver);
  // The dialog is gone by now, so its address is only compared and never followed.
  EXPECT_EQ(driver.Asked(TModalKind::PrinterSetup).at(0).Owner, options);
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_FALSE(QFile::exists(Pdf));
}

TEST_F(PrintCommand, ASkipOfAWholeSheetIsRefusedWithThePositionsASheetHas) {
  TModalDriver driver;
  // Both attempts go to the same dialog: 24 is refused with the one message box, 23 is accepted.
  driver.Dialog("PRINTWHAT").Retype(109, "24").Ok().Retype(109, "23").Ok();
  driver.MessageBox(IDOK);
  Print(driver);
  const auto said = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].Text, "A sheet of this stock has 24 positions: skip 0 to 23 of them.");
  // Skipping 23 of the 24 positions leaves just the last, which the single label takes, so one
  // page is enough.
  EXPECT_EQ(PdfPageCount(Pdf), 1);
}

TEST_F(PrintCommand, AStockThatRunsPastThePageIsToldPlainlyAndCanStillBePrinted) {
  UseLabelTypes(std::make_unique<TLabelType>("Wide 70 x 38", 4, 8, 70, 38, 12.9, 7.2, 2.5, 0, QString(), true));
  // The list of types has been replaced, so the window has to be pointed at the new entry.
  Window->LabelType = LabelTypeAt(0);
  TModalDriver driver;
  QStringList notes;
  // Notes the warning's text, or "-" when it is hidden. Taken before and after the printer setup,
  // it shows that the open dialog follows the change of page.
  const auto note = [&notes](TDialog& d) { notes << (d.GetDlgItem(115)->isVisible() ? d.GetDlgItemText(115) : "-"); };
  driver.Dialog("PRINTWHAT").Do(note).Press(112).Do(note).Ok();
  driver.PrinterSetup([](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); });
  Print(driver);
  ASSERT_EQ(notes.size(), 2);
  // Across, 7.2 + 4 x 70 + 3 x 2.5 = 294.7 mm, which is 84.7 over 210; column 3 already ends at
  // 222.2. Down, 12.9 + 8 x 38 = 316.9 mm, which is 19.9 over 297, while row 7 ends at 278.9 and
  // fits.
  EXPECT_EQ(notes[0],
            "This label stock does not fit the printer's page (A4, 210 x 297 mm): columns 3 to 4 run up to "
            "84.7 mm past its right edge, and row 8 runs 19.9 mm past its bottom edge. Labels there will be "
            "cut off; you can still print.");
  // Turned to landscape, the 294.7 mm fit into 297, so the columns are no longer named. Row 5 ends
  // at 202.9 mm and fits into 210, row 6 ends at 240.9, and row 8 at 316.9 is 106.9 over.
  EXPECT_EQ(notes[1],
            "This label stock does not fit the printer's page (A4, 297 x 210 mm): rows 6 to 8 run up to "
            "106.9 mm past its bottom edge. Labels there will be cut off; you can still print.");
  EXPECT_TRUE(QFile::exists(Pdf));
}

TEST_F(PrintCommand, CancelInTheAbortDialogStopsTheJobAndTheWindowIsUsableAgain) {
  QStringList shown;
  bool windowDisabled = false;
  QTimer user;
  // With an interval of 0 the timer fires whenever the event loop runs, so it acts as the user
  // while Print is still busy with the job.
  user.setInterval(0);
  QObject::connect(&user, &QTimer::timeout, [&] {
    TLabAbortDialog* dialog = VisibleAbortDialog();
    // Waits until the dialog is up and the series has moved from 1 to 3, so that Cancel meets a
    // job under way and the return to 1 checked below means something.
    if (!dialog || Serial->Number < 3) return;
    for (int id : {101, 102, 103}) shown << dialog->GetDlgItemText(id);
    windowDisabled = !Window->isEnabled();
    QTest::mouseClick(dialog->GetDlgItem(IDCANCEL), Qt::LeftButton);
    // Stops after one click; another round would add the texts to the list again.
    user.stop();
  });
  user.start();
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Retype(103, "3").Ok();
  Print(driver);
  // The job is named as the window is: after its file, "Untitled" before it has one.
  EXPECT_EQ(shown, (QStringList{"Untitled", "on the PDF Printer", "connected to " + Pdf}));
  EXPECT_TRUE(windowDisabled);
  EXPECT_TRUE(Window->isEnabled());
  EXPECT_EQ(VisibleAbortDialog(), nullptr);
  EXPECT_FALSE(QFile::exists(Pdf));  // the document was abandoned
  EXPECT_EQ(Serial->Number, 1);      // and the series with it
  EXPECT_FALSE(Window->Modified);
}

TEST(AbortDialog, EscCancelsTheJobAndOnlyTheJobClosesTheDialog) {
  TLabAbortDialog dialog("Sheet 24", "Office", "CUPS");
  dialog.Show();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  dialog.SetPageNumber(12);
  dialog.SetStage("Constructing");
  EXPECT_EQ(dialog.GetDlgItemText(201), "12");
  EXPECT_EQ(dialog.GetDlgItemText(204), "Constructing");
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.Aborted());
  // Esc only marks the job as aborted. The dialog stays up until its owner calls Hide.
  EXPECT_TRUE(dialog.isVisible());
  dialog.Hide();
}

TEST_F(PrintCommand, ADeviceThatFailsIsReportedAndTheLabelStaysAsItWas) {
  // The folder "gone" is never made, so the PDF cannot be opened for writing.
  Printer.Printer().setOutputFileName(Dir.Path("gone/labels.pdf"));
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Ok();
  driver.MessageBox(IDOK);
  Print(driver);
  const TModalRecord message = driver.Asked(TModalKind::MessageBox).at(0);
  // Only the start is compared, leaving room for further text after the path.
  EXPECT_TRUE(message.Text.startsWith("Cannot write the PDF file " + Dir.Path("gone/labels.pdf"))) << message.Text;
  EXPECT_EQ(message.Caption, "Error");
  EXPECT_EQ(message.Flags, MB_ICONHAND);
  EXPECT_EQ(message.Owner, Window.get());
  EXPECT_EQ(Serial->Number, 1);
  EXPECT_FALSE(Window->Modified);
}

TEST_F(PrintCommand, WithoutALabelTypeTheUserIsToldHowToDefineOne) {
  SetLabelTypes(std::make_unique<TCollection>(10, 5));
  Window->LabelType = nullptr;
  TModalDriver driver;
  // A message box is the only answer queued, so the options dialog must not open in this case.
  driver.MessageBox(IDOK);
  Print(driver);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).at(0).Text,
            "No label type is defined yet. Use Labels, Add Label Definition to add one.");
  EXPECT_FALSE(QFile::exists(Pdf));
}

// ---- the data file of a label with import fields

TEST_F(PrintCommand, ALabelWithoutAFileNameAsksForItAndSkipsTheHeading) {
  ImportField(1);
  Dir.WriteAll("stock.csv", "Part;Bin\nAxle;3\nBolt;4\nCog;5\n");
  Canvas().Import.Separator = ";";
  Canvas().Import.IgnoreFirstRecord = 1;
  TModalDriver driver;
  bool untilDataOffered = false;
  // An import field makes 107 available, which was disabled in the label without one. Pressed, it
  // prints until the data runs out, so no count is typed.
  driver.Dialog("PRINTWHAT").Do([&](TDialog& d) { untilDataOffered = d.GetDlgItem(107)->isEnabled(); }).Press(107).Ok();
  driver.FileName(Dir.Path("stock.csv"));
  Print(driver);
  EXPECT_TRUE(untilDataOffered);
  const TModalRecord asked = driver.Asked(TModalKind::OpenFile).at(0);
  EXPECT_EQ(asked.Caption, "Locate Import File");
  EXPECT_EQ(asked.FilterName, "All Files(*.*)");
  EXPECT_EQ(asked.FilterPattern, "*.*");
  EXPECT_EQ(asked.FileName, "*.*");
  // "Part" is in the pattern although it must not print: if the heading were taken for a record,
  // it would show up first in the list.
  EXPECT_EQ(PrintedNames(QRegularExpression("\\b(Part|Axle|Bolt|Cog)\\b")), (QStringList{"Axle", "Bolt", "Cog"}));
  EXPECT_EQ(Serial->Number, 4);                     // three labels printed
  EXPECT_TRUE(Canvas().Import.FileName.isEmpty());  // asked again next time
}

TEST_F(PrintCommand, ADataFileThatIsNotThereIsToldAndNothingPrints) {
  ImportField(1);
  Canvas().Import.FileName = Dir.Path("missing.csv");
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Ok();
  driver.MessageBox(IDOK);
  Print(driver);
  const TModalRecord message = driver.Asked(TModalKind::MessageBox).at(0);
  // A file name that is set but not found leads straight to this error; the dialog for locating a
  // file is not offered.
  EXPECT_EQ(message.Text, "Cannot locate import file " + Dir.Path("missing.csv"));
  EXPECT_EQ(message.Caption, "Error");
  EXPECT_EQ(message.Flags, MB_ICONHAND);
  EXPECT_EQ(message.Owner, Window.get());
  EXPECT_FALSE(QFile::exists(Pdf));
}

TEST_F(PrintCommand, AFileThatIsNoDbaseTableEndsTheJobWithoutAWord) {
  ImportField(1);
  Dir.WriteAll("list.csv", "Axle,3\n");
  Canvas().Import.FileName = Dir.Path("list.csv");
  // Turns the text format off and dBASE on, so that the plain text just written is read as a table
  // and fails.
  Canvas().Import.Ascii = 0;
  Canvas().Import.Dbase = 1;
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Ok();
  Print(driver);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).size(), 0u);
  EXPECT_FALSE(QFile::exists(Pdf));
  EXPECT_EQ(Serial->Number, 1);
}

// An address list as a spreadsheet exports it today: UTF-8 with a heading line, 59 people.
TEST_F(PrintCommand, AnAddressListMergedIntoAPdfPrintsEveryNameInOrder) {
  ImportField(1, 10, 40);
  ImportField(2, 10, 75);
  Place(new TRectangleObject(&Canvas()), 150, 20, QSize(60, 40));
  QStringList names{"Zoë Müller"};
  // Pads the number to two digits, "Person 02" to "Person 59", to suit the two digits in the
  // pattern below. With the first name that makes 59.
  for (int i = 2; i <= 59; ++i) names << QStringLiteral("Person %1").arg(i, 2, 10, QChar('0'));
  QString csv = "Name,Town\n";
  for (const QString& name : names) csv += "\"" + name + "\",Leeds\n";
  Dir.WriteAll("people.csv", csv.toUtf8());
  Canvas().Import.FileName = Dir.Path("people.csv");
  Canvas().Import.IgnoreFirstRecord = 1;
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Press(107).Ok();
  Print(driver);
  EXPECT_EQ(PdfPageCount(Pdf), 3);
  // The first name checks that the UTF-8 letters survive the way into the PDF, and "Name" would
  // catch a printed heading.
  EXPECT_EQ(PrintedNames(QRegularExpression("Zoë Müller|Person \\d\\d|Name")), names);
  EXPECT_EQ(PdfPageText(Pdf, 3).count("Leeds"), 11);  // 24 + 24 + 11
}

}  // namespace
