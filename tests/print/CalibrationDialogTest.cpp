// Labels, Calibrate Printer: the calibration sheet as it comes out (read back from a PDF), and
// what the dialog keeps.
#include "platform/windows/ModalDriver.h"
#include "print/CalibrationDialog.h"
#include "print/CalibrationSheet.h"
#include "print/LabPrinter.h"
#include "stock/LabelType.h"

#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace {

// The sizes are in inches and fill a Letter sheet exactly: 3 * 2.625 + 2 * 0.125 + 2 * 0.1875 =
// 8.5 across and 10 * 1 + 2 * 0.5 = 11 down, which is the 612 x 792 points expected below.
const TLabelType Letter30("Letter 30", 3, 10, 2.625, 1, 0.5, 0.1875, 0.125, 0, QString(), false);

// The centre of the cross: the darkest column and row through the area around where it belongs.
QPoint CrossCentre(const QImage& page, int near) {
  // Column i and row i are counted in the same pass, over 281 pixels each, so both arms must lie
  // within 40 pixels of near. Among equally dark candidates the first wins, and with no dark pixel
  // at all the result stays at -1.
  int bestX = -1, bestY = -1, bestXCount = 0, bestYCount = 0;
  for (int i = near - 40; i <= near + 40; ++i) {
    int column = 0, row = 0;
    for (int j = near - 140; j <= near + 140; ++j) {
      column += qGray(page.pixel(i, j)) < 128;
      row += qGray(page.pixel(j, i)) < 128;
    }
    if (column > bestXCount) bestXCount = column, bestX = i;
    if (row > bestYCount) bestYCount = row, bestY = i;
  }
  return QPoint(bestX, bestY);
}

TEST(CalibrationDialog, TheSheetPutsItsCrossThirtyMillimetresIn) {
  TTempFolder dir;
  TLabPrinter printer;
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(dir.Path("sheet.pdf"));
  TModalDriver driver;
  // Starts as true, so the check below passes only if the step inside the dialog ran and found the
  // button disabled.
  bool saveEnabled = true;
  driver.Dialog("CALIBRATE").Do([&](TDialog& d) { saveEnabled = d.GetDlgItem(IDOK)->isEnabled(); }).Press(106).Cancel();
  EXPECT_EQ(TCalibrationDialog(nullptr, printer, &Letter30).ExecDialog(), IDCANCEL);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join('\n').toStdString();
  EXPECT_FALSE(saveEnabled);  // a PDF is never calibrated
  EXPECT_TRUE(PdfPageText(dir.Path("sheet.pdf"), 1).contains("Calibration sheet"));
  EXPECT_TRUE(ToolOutput("pdfinfo", {dir.Path("sheet.pdf")}).contains("612 x 792"));  // the stock's Letter
  // At 254 pixels per inch a millimetre is ten pixels, so a cross 30 mm in belongs at pixel 300,
  // and the tolerance of 1 is a tenth of a millimetre.
  ToolOutput("pdftoppm", {"-r", "254", "-gray", "-png", "-singlefile", dir.Path("sheet.pdf"), dir.Path("sheet")});
  const QImage page = QImage(dir.Path("sheet.png")).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_FALSE(page.isNull());
  const QPoint centre = CrossCentre(page, 300);
  EXPECT_NEAR(centre.x(), 300, 1);
  EXPECT_NEAR(centre.y(), 300, 1);
}

TEST(CalibrationDialog, RefusesWhatNoPrinterIsOffBy) {
  TLabPrinter printer;
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  TModalDriver driver;
  // Save is disabled for a PDF, so it is enabled by hand to reach the checks behind it. Each
  // refusal leaves the dialog open for the next entry, which is why the script ends with Cancel.
  driver.Dialog("CALIBRATE")
      .Do([](TDialog& d) { d.EnableDlgItem(IDOK, true); })
      .Retype(104, "150")
      .Ok()
      .Retype(104, "abc")
      .Ok()
      .Cancel();
  driver.MessageBox(IDOK).MessageBox(IDOK);
  TCalibrationDialog dialog(nullptr, printer, nullptr);
  EXPECT_EQ(dialog.ExecDialog(), IDCANCEL);
  const auto said = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_TRUE(said[0].Text.contains("90 to 110 %")) << said[0].Text.toStdString();
  EXPECT_TRUE(said[1].Text.contains("Type a number")) << said[1].Text.toStdString();
}

}  // namespace
