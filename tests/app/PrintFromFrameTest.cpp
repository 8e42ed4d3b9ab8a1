// File, Print from the main window: the command reaches the active label window, the main window
// takes no input while the job runs, and the label comes out on the printer chosen in the setup.
#include "print/LabAbortDialog.h"
#include "print/LabPrinter.h"
#include "platform/ModalDriver.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include "app/FrameFixture.h"

namespace {

TEST_F(FrameTest, PrintPutsTheActiveLabelOnThePrinterChosenInTheSetup) {
  auto frame = Start();
  const QString pdf = Dir.Path("labels.pdf");
  TModalDriver driver;
  driver.PrinterSetup([&pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  });
  frame->Command(107);

  bool mainDisabled = false;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (dynamic_cast<TLabAbortDialog*>(widget) && widget->isVisible()) mainDisabled = !frame->isEnabled();
  });
  watch.start();
  driver.Dialog("PRINTWHAT").Ok();
  frame->Command(105);
  watch.stop();

  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(frame->isEnabled());
  QProcess info;
  info.start("pdfinfo", {pdf});
  ASSERT_TRUE(info.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
}

}  // namespace
