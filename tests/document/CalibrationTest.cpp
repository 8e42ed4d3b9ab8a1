// Printer calibration: kept per printer, applied to every position and object of a job on that
// printer and on no other, never to a PDF unless asked.
#include "objects/RectangleObject.h"
#include "platform/desktop/Profile.h"
#include "print/PrinterCalibration.h"

#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/Ink.h"

namespace {

// Sheets painted at 254 dpi, a pixel a tenth of a millimetre, as a printer would put them out.
class TPaintingTarget : public TPrintTarget {
public:
  QString DeviceName() const override { return "Painter"; }
  QString PortName() const override { return "memory"; }
  bool SetCopyCount(int) override { return true; }
  bool BeginDocument(const QString&) override { return true; }
  TDC& BeginPage(int) override {
    Sheet = Page(2100, 2970, 254);
    DC = std::make_unique<TRecordingDC>(&Sheet);
    return *DC;
  }
  bool EndPage() override {
    DC.reset();
    Sheets.push_back(Sheet);
    return true;
  }
  bool EndDocument() override { return true; }
  void AbortDocument() override {}
  QString ErrorText() const override { return QString(); }

  QImage Sheet;
  std::unique_ptr<TRecordingDC> DC;
  std::vector<QImage> Sheets;
};

class Calibration : public TPrintFixture {
protected:
  // The sheet of one job: the label's rectangle at every position.
  QImage Printed(const std::optional<TPrinterCalibration>& calibration) {
    TPaintingTarget target;
    TPrintJob job = MakeJob();
    job.Calibration = calibration;
    TPrintRenderer renderer(job, ::Job("pages", 1), false, {});
    EXPECT_EQ(renderer.Run(target), TPrintOutcome::Printed);
    return target.Sheets.empty() ? QImage() : target.Sheets.front();
  }
  // Where the ink of label position n lies: its rectangle, well inside its cell.
  static QRect InkOf(const QImage& sheet, const TLabelOrigin& o) {
    return InkBounds(sheet, QRect(o.Left, o.Top, o.Right - o.Left, o.Bottom - o.Top));
  }
};

TEST_F(Calibration, MovesAndScalesEveryPositionAndObject) {
  auto* box = Place(new TRectangleObject(&Canvas()), 40, 30, QSize(100, 40));
  ASSERT_NE(box, nullptr);
  const TPrinterCalibration calibration{1.5, -0.7, 100.5, 100.5};
  const QImage plain = Printed(std::nullopt);
  const QImage calibrated = Printed(calibration);
  const TSheetLayout layout(Type());
  for (const int n : {0, 2, 21, 23}) {
    SCOPED_TRACE(n);
    const TLabelOrigin o = layout.Origin(n);
    const QRect before = InkOf(plain, o);
    const QRect after = InkOf(calibrated, o);
    ASSERT_FALSE(before.isEmpty());
    // x' = 1.005 x + 15 and y' = 1.005 y - 7, in tenths of a millimetre from the sheet's corner.
    EXPECT_NEAR(after.left(), before.left() * 1.005 + 15, 1.5);
    EXPECT_NEAR(after.right(), before.right() * 1.005 + 15, 1.5);
    EXPECT_NEAR(after.top(), before.top() * 1.005 - 7, 1.5);
    EXPECT_NEAR(after.bottom(), before.bottom() * 1.005 - 7, 1.5);
  }
}

TEST_F(Calibration, KeptPerPrinterAndNeverForAPdf) {
  StoreCalibration("Office", TPrinterCalibration{1.5, -0.7, 100.5, 100});
  const std::optional<TPrinterCalibration> office = StoredCalibration("Office");
  ASSERT_TRUE(office.has_value());
  EXPECT_EQ(office->Text(), "1.5 mm across, -0.7 mm down, 100.5 % across, 100 % down");
  EXPECT_FALSE(StoredCalibration("Warehouse").has_value());
  EXPECT_FALSE(StoredCalibration("office ").has_value());
  QPrinter pdf;
  pdf.setOutputFormat(QPrinter::PdfFormat);
  EXPECT_FALSE(CalibrationFor(pdf).has_value());
  // A calibration beyond what a printer can be off by is not taken.
  WritePrivateProfileString("Calibration Office", "ScaleAcross", "250", ProgramFiles().IniFileName);
  EXPECT_FALSE(StoredCalibration("Office").has_value());
}

}  // namespace
