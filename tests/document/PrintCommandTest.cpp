// The Print command of a label window as a user meets it: the options dialog and its checks,
// the printer setup over it, the warning for a stock that runs past the page, the abort dialog
// and its Cancel, a device that fails, the data file of a label with import fields, and a
// window without a label type.
#include "objects/PrintFlags.h"
#include "platform/Dialog.h"
#include "platform/ModalDriver.h"
#include "print/ImportHooks.h"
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
#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

TLabAbortDialog* VisibleAbortDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = dynamic_cast<TLabAbortDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// A data file's reader that counts what the job asks of it.
class TFakeReader : public TImportHooks {
public:
  bool HasImport(const TWindowsObject&) const override { return true; }
  bool Open(const QString& fileName, const TImportSettings& settings, QWidget*) override {
    Opened = fileName;
    Separator = settings.Separator;
    return OpenResult;
  }
  bool NextRecord() override { return ++Read <= 3; }
  void Close() override { ++Closed; }

  bool OpenResult = true;
  QString Opened;
  QString Separator;
  int Read = 0;
  int Closed = 0;
};

class PrintCommand : public TPdfPrintFixture {
protected:
  void SetUp() override {
    TPdfPrintFixture::SetUp();
    Serial = Counter();
    Window->Modified = false;
  }
  void Print(TModalDriver& driver) {
    Window->Command(105);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
    EXPECT_EQ(driver.AnswersLeft(), 0u);
  }

  TCountingField* Serial = nullptr;
};

TEST_F(PrintCommand, TheOptionsDialogOffersTheDefaultsAndCancelPrintsNothing) {
  TModalDriver driver;
  QStringList seen;
  driver.Dialog("PRINTWHAT")
      .Do([&seen](TDialog& d) {
        for (int id : {103, 109, 110, 111}) seen << d.GetDlgItemText(id);
        seen << QString::number(d.IsDlgButtonChecked(105)) << QString::number(d.GetDlgItem(107)->isEnabled());
        seen << static_cast<QPushButton*>(d.GetDlgItem(IDOK))->text() << d.windowTitle();
      })
      .Cancel();
  Print(driver);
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
  EXPECT_EQ(driver.Asked(TModalKind::PrinterSetup).at(0).Owner, options);
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_FALSE(QFile::exists(Pdf));
}

TEST_F(PrintCommand, AStockThatRunsPastThePageIsToldPlainlyAndCanStillBePrinted) {
  UseLabelTypes(std::make_unique<TLabelType>("Wide 70 x 38", 4, 8, 70, 38, 12.9, 7.2, 2.5, 0, QString(), true));
  Window->LabelType = LabelTypeAt(0);
  TModalDriver driver;
  QStringList notes;
  const auto note = [&notes](TDialog& d) { notes << (d.GetDlgItem(115)->isVisible() ? d.GetDlgItemText(115) : "-"); };
  driver.Dialog("PRINTWHAT").Do(note).Press(112).Do(note).Ok();
  driver.PrinterSetup([](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); });
  Print(driver);
  ASSERT_EQ(notes.size(), 2);
  EXPECT_EQ(notes[0], "This label stock does not fit the printer's page (A4, 210 x 297 mm): columns 3 to 4 run up to "
                      "84.7 mm past its right edge, and row 8 runs 19.9 mm past its bottom edge. Labels there will be "
                      "cut off; you can still print.");
  EXPECT_EQ(notes[1], "This label stock does not fit the printer's page (A4, 297 x 210 mm): rows 6 to 8 run up to "
                      "106.9 mm past its bottom edge. Labels there will be cut off; you can still print.");
  EXPECT_TRUE(QFile::exists(Pdf));
}

TEST_F(PrintCommand, CancelInTheAbortDialogStopsTheJobAndTheWindowIsUsableAgain) {
  QStringList shown;
  bool windowDisabled = false;
  QTimer user;
  user.setInterval(0);
  QObject::connect(&user, &QTimer::timeout, [&] {
    TLabAbortDialog* dialog = VisibleAbortDialog();
    if (!dialog || Serial->Number < 3) return;
    for (int id : {101, 102, 103}) shown << dialog->GetDlgItemText(id);
    windowDisabled = !Window->isEnabled();
    QTest::mouseClick(dialog->GetDlgItem(IDCANCEL), Qt::LeftButton);
    user.stop();
  });
  user.start();
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Retype(103, "3").Ok();
  Print(driver);
  EXPECT_EQ(shown, (QStringList{"Sheet 24", "on the PDF Printer", "connected to " + Pdf}));
  EXPECT_TRUE(windowDisabled);
  EXPECT_TRUE(Window->isEnabled());
  EXPECT_EQ(VisibleAbortDialog(), nullptr);
  EXPECT_FALSE(QFile::exists(Pdf));   // the document was abandoned
  EXPECT_EQ(Serial->Number, 1);       // and the series with it
  EXPECT_FALSE(Window->Modified);
}

TEST(AbortDialog, EscCancelsTheJobAndOnlyTheJobClosesTheDialog) {
  TLabAbortDialog dialog("Sheet 24", "Office", "CUPS");
  PrintCancelled = false;
  dialog.Show();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  dialog.SetPageNumber(12);
  dialog.SetStage("Constructing");
  EXPECT_EQ(dialog.GetDlgItemText(201), "12");
  EXPECT_EQ(dialog.GetDlgItemText(204), "Constructing");
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.Aborted());
  EXPECT_TRUE(PrintCancelled);
  EXPECT_TRUE(dialog.isVisible());
  dialog.Hide();
  PrintCancelled = false;
}

TEST_F(PrintCommand, ADeviceThatFailsIsReportedAndTheLabelStaysAsItWas) {
  Printer.Printer().setOutputFileName(Dir.Path("gone/labels.pdf"));
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Ok();
  driver.MessageBox(IDOK);
  Print(driver);
  const TModalRecord message = driver.Asked(TModalKind::MessageBox).at(0);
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
  driver.MessageBox(IDOK);
  Print(driver);
  EXPECT_EQ(driver.Asked(TModalKind::MessageBox).at(0).Text,
            "No label type is defined yet. Use Labels, Add Label Definition to add one.");
  EXPECT_FALSE(QFile::exists(Pdf));
}

// ---- the data file of a label with import fields

TEST_F(PrintCommand, ALabelWithoutAFileNameAsksForItAndSkipsTheHeading) {
  TFakeReader reader;
  SetImportHooks(&reader);
  Dir.WriteAll("stock.csv", "name\nA\nB\nC\n");
  Canvas().Import.Separator = ";";
  Canvas().Import.IgnoreFirstRecord = 1;
  TModalDriver driver;
  bool untilDataOffered = false;
  driver.Dialog("PRINTWHAT").Do([&](TDialog& d) { untilDataOffered = d.GetDlgItem(107)->isEnabled(); }).Press(107).Ok();
  driver.FileName(Dir.Path("stock.csv"));
  Print(driver);
  EXPECT_TRUE(untilDataOffered);
  const TModalRecord asked = driver.Asked(TModalKind::OpenFile).at(0);
  EXPECT_EQ(asked.Caption, "Locate Import File");
  EXPECT_EQ(asked.FilterName, "All Files(*.*)");
  EXPECT_EQ(asked.FilterPattern, "*.*");
  EXPECT_EQ(asked.FileName, "*.*");
  EXPECT_EQ(reader.Opened, Dir.Path("stock.csv"));
  EXPECT_EQ(reader.Separator, ";");
  EXPECT_EQ(reader.Read, 4);          // the heading, two records for labels, then the end
  EXPECT_EQ(Serial->Number, 3);       // two labels printed
  EXPECT_EQ(reader.Closed, 1);
}

TEST_F(PrintCommand, ADataFileThatIsNotThereIsToldAndNothingPrints) {
  TFakeReader reader;
  SetImportHooks(&reader);
  Canvas().Import.FileName = Dir.Path("missing.csv");
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Ok();
  driver.MessageBox(IDOK);
  Print(driver);
  const TModalRecord message = driver.Asked(TModalKind::MessageBox).at(0);
  EXPECT_EQ(message.Text, "Cannot locate import file " + Dir.Path("missing.csv"));
  EXPECT_EQ(message.Caption, "Error");
  EXPECT_TRUE(reader.Opened.isEmpty());
  EXPECT_FALSE(QFile::exists(Pdf));
}

}  // namespace
