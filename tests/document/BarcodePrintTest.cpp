// Barcodes through the print job into a real PDF, rendered at 600 dpi and read by zbar's decoder:
// typed codes with their check digits, a code per record of a merge, the serial number label by
// label, input fields; a merged record that cannot be encoded prints an error box, never a
// wrong code, and the Print command says how many labels got one.
#include "objects/BarcodeObject.h"
#include "objects/CommonInputObject.h"
#include "objects/LabelErrors.h"
#include "objects/UniqueInputObject.h"
#include "platform/windows/ModalDriver.h"
#include "print/CanvasObjects.h"
#include "print/DataFile.h"
#include "print/LabPrinter.h"
#include "print/PrinterTarget.h"

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "document/PrintFixture.h"
#include "support/Ink.h"
#include "support/PdfText.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

class BarcodePrint : public TPrintFixture {
protected:
  void SetUp() override {
    TPrintFixture::SetUp();
    if (QStandardPaths::findExecutable("zbarimg").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
      GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
    Pdf = Dir.Path("labels.pdf");
    QPrinter& printer = Printer.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
  }
  void TearDown() override {
    SetLabelPrinter(nullptr);
    TPrintFixture::TearDown();
  }

  // A code of 200 x 90 pixels on the label, as a label file brings it.
  TBarcodeObject* Code(TSymbology symbology, TBarcodeSource source, const QString& data = QString(), int y = 10,
                       int height = 90) {
    auto* obj = new TBarcodeObject(&Canvas());
    obj->IsNew = false;
    obj->Code.Symbology = symbology;
    obj->Code.Source = source;
    obj->Code.Data = data;
    obj->Code.Identifier = data;
    return Place(obj, 10, y, QSize(208, height + 8));
  }
  // The label's data file: comma-separated records.
  void Merge(const QByteArray& records) {
    Dir.WriteAll("data.csv", records);
    Canvas().Import.FileName = Dir.Path("data.csv");
  }
  TPrintOutcome Print(const TPrintRequest& options, const TPrintServices& extra = {}) {
    TPrintServices services = extra;
    const bool hasImport = HasImportField(Canvas());
    if (hasImport) {
      Data = OpenDataFile(Canvas().Import, QString());
      EXPECT_TRUE(Data);
    }
    services.Data = Data.get();
    TPrinterTarget target(Printer.Printer());
    return TPrintFixture::Run(options, target, services, hasImport);
  }
  // Position n of the sheet at 600 dpi.
  QString Render(int n) {
    const TLabelOrigin o = TSheetLayout(Type()).Origin(n);
    const double scale = 600 / 254.0;
    const QString stem = Dir.Path(QString("label%1").arg(n));
    ToolOutput("pdftoppm", {"-r", "600", "-gray", "-singlefile", "-png", "-x", QString::number(qRound(o.Left * scale)),
                            "-y", QString::number(qRound(o.Top * scale)), "-W", QString::number(qRound(635 * scale)),
                            "-H", QString::number(qRound(339 * scale)), Pdf, stem});
    return stem + ".png";
  }
  // What zbar reads at position n, the symbols sorted.
  QString Decoded(int n) {
    QStringList symbols = ToolOutput("zbarimg", {"--raw", "-q", Render(n)}).split('\n', Qt::SkipEmptyParts);
    symbols.sort();
    return symbols.join(' ');
  }

  TTempFolder Dir;
  TLabPrinter Printer;
  std::unique_ptr<TDataFile> Data;  // the program's own
  QString Pdf;
};

TEST_F(BarcodePrint, TypedCodesDecodeToTheirDataWithCheckDigitsAdded) {
  struct TCase {
    TSymbology Symbology;
    QString Data;
    QString Decoded;
  };
  const TCase cases[] = {
      {TSymbology::Code128, "ABC-123", "ABC-123"},
      {TSymbology::QrCode, "https://example.org/asset/42", "https://example.org/asset/42"},
      {TSymbology::Ean13, "400638133393", "4006381333931"},
      {TSymbology::UpcA, "03600029145", "0036000291452"},  // zbar reads UPC-A as the EAN-13 it is part of
      {TSymbology::Itf14, "1234567890123", "12345678901231"},
      {TSymbology::Code39, "SHELF 12", "SHELF 127"},  // its optional check character, asked for
  };
  for (const TCase& c : cases) {
    TBarcodeObject* obj = Code(c.Symbology, TBarcodeSource::Typed, c.Data);
    ASSERT_EQ(TPrintOutcome::Printed, Print(Job("labels", 1))) << LastError;
    EXPECT_EQ(c.Decoded, Decoded(0)) << SymbologyName(c.Symbology);
    Canvas().RemoveChild(obj);
  }
}

TEST_F(BarcodePrint, AMergeGivesEveryLabelACodeOfItsOwnRecord) {
  Merge("1,https://example.org/a/1\n2,Box 2 of 3\n3,caf\xe9\n");
  Code(TSymbology::QrCode, TBarcodeSource::Import)->Code.FieldNumber = 2;
  ASSERT_EQ(TPrintOutcome::Printed, Print(Job("data", 1))) << LastError;
  EXPECT_EQ("https://example.org/a/1", Decoded(0));
  EXPECT_EQ("Box 2 of 3", Decoded(1));
  EXPECT_EQ("caf\u00e9", Decoded(2));
  EXPECT_EQ("", Decoded(3));  // the data ended there
}

TEST_F(BarcodePrint, TheSerialNumberCountsOnFromLabelToLabelAndTheNextRunGoesOn) {
  TBarcodeObject* serial = Code(TSymbology::Code128, TBarcodeSource::Serial);
  ASSERT_EQ(TPrintOutcome::Printed, Print(Job("labels", 3))) << LastError;
  EXPECT_EQ("00000001", Decoded(0));
  EXPECT_EQ("00000002", Decoded(1));
  EXPECT_EQ("00000003", Decoded(2));
  EXPECT_EQ("00000004", serial->Code.SerialText());  // the number the next label gets
  EXPECT_EQ(1, MarkedModified);
  // Copies of a label share its number.
  ASSERT_EQ(TPrintOutcome::Printed, Print(Job("labels", 1, 0, 2))) << LastError;
  EXPECT_EQ("00000004", Decoded(0));
  EXPECT_EQ("00000004", Decoded(1));
}

TEST_F(BarcodePrint, InputFieldsGiveTheValuesTypedForTheRunAndForEachLabel) {
  Code(TSymbology::Code128, TBarcodeSource::CommonInput, "Batch", 4, 50);
  Code(TSymbology::QrCode, TBarcodeSource::UniqueInput, "Asset", 62, 60);
  TPrintServices services;
  QStringList asked;
  services.Input.Common = [&](QWidget*, QStringList& buffer) {
    asked += buffer;
    buffer = {"B-77"};
    return IDOK;
  };
  services.Input.Unique = [&](QWidget*, QStringList& buffer, int label, int) {
    asked += buffer;
    buffer = {QString("A-%1").arg(label)};
    return IDOK;
  };
  ASSERT_EQ(TPrintOutcome::Printed, Print(Job("labels", 2), services)) << LastError;
  EXPECT_EQ(QStringList({"Batch", "Asset", "Asset"}), asked);
  EXPECT_EQ("A-1 B-77", Decoded(0));
  EXPECT_EQ("A-2 B-77", Decoded(1));
}

// A barcode whose identifier the label's input field of its kind has shares that field's value:
// the user types it once for the text and the code.
TEST_F(BarcodePrint, AnInputFieldOfTheSameIdentifierIsAskedOnceForTextAndCode) {
  auto field = [this](TCommonInputObject* obj, const QString& identifier, int y) {
    obj->IsNew = false;
    obj->Text = identifier;
    Place(obj, 150, y, QSize(80, 24));
  };
  field(new TCommonInputObject(&Canvas()), "Batch", 4);
  field(new TUniqueInputObject(&Canvas()), "Asset", 40);
  Code(TSymbology::Code128, TBarcodeSource::CommonInput, "Batch", 4, 30);
  Code(TSymbology::QrCode, TBarcodeSource::UniqueInput, "Asset", 40, 44)->MoveWindow(10, 40, 60, 52);
  Code(TSymbology::Code128, TBarcodeSource::UniqueInput, "Shelf", 92, 30);
  TPrintServices services;
  QStringList asked;
  services.Input.Common = [&](QWidget*, QStringList& buffer) {
    asked << buffer.join('+');
    buffer = {"B-77"};
    return IDOK;
  };
  services.Input.Unique = [&](QWidget*, QStringList& buffer, int label, int) {
    asked << buffer.join('+');
    buffer = {QString("A-%1").arg(label), QString("S-%1").arg(label)};
    return IDOK;
  };
  ASSERT_EQ(TPrintOutcome::Printed, Print(Job("labels", 2), services)) << LastError;
  EXPECT_EQ(QStringList({"Batch", "Asset+Shelf", "Asset+Shelf"}), asked);
  EXPECT_EQ("A-1 B-77 S-1", Decoded(0));
  EXPECT_EQ("A-2 B-77 S-2", Decoded(1));
  const QString text = ToolOutput("pdftotext", {Pdf, "-"});
  EXPECT_TRUE(text.contains("B-77") && text.contains("A-2")) << text;  // the fields print the same values
}

TEST_F(BarcodePrint, AMergedRecordThatCannotBeEncodedPrintsAnErrorBoxAndIsCounted) {
  Merge("400638133393\n40063813339A\n12345\n");
  Code(TSymbology::Ean13, TBarcodeSource::Import);
  SetLabelPrinter(&Printer);
  TModalDriver driver;
  driver.Dialog("PRINTWHAT").Press(107).Ok();
  driver.MessageBox(IDOK);
  Window->Command(cmPrint);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(
      "2 labels were printed with an error box in place of a barcode, because the barcode's data for them "
      "cannot be encoded.",
      boxes[0].Text);
  EXPECT_TRUE(LabelErrorsMessage(1).startsWith("1 label was printed"));
  EXPECT_EQ("", LabelErrorsMessage(0));
  EXPECT_EQ("Print", boxes[0].Caption);
  EXPECT_EQ("4006381333931", Decoded(0));
  for (int n : {1, 2}) {
    EXPECT_EQ("", Decoded(n)) << n;  // no code at all, not a wrong one
    EXPECT_FALSE(InkBounds(QImage(Render(n))).isEmpty()) << n;
  }
  EXPECT_EQ(2, ToolOutput("pdftotext", {Pdf, "-"}).count("Barcode error"));
}

TEST_F(BarcodePrint, ALabelCountsOnceHoweverManyOfItsCodesFailAndCopiesCountEach) {
  Code(TSymbology::Ean13, TBarcodeSource::Typed, "ABC", 4, 50);
  Code(TSymbology::Ean8, TBarcodeSource::Typed, "12", 62, 50);
  const TPrintJob job = MakeJob();
  TPrinterTarget target(Printer.Printer());
  TPrintRenderer renderer(job, Job("labels", 2, 0, 2), false, {});
  ASSERT_EQ(TPrintOutcome::Printed, renderer.Run(target));
  EXPECT_EQ(4, renderer.LabelsWithErrors());
}

// Bars are drawn at the device's resolution: at 600 dpi every bar edge is a sharp step from
// white to black, with no grey of a scaled picture in between.
TEST_F(BarcodePrint, BarsAreSharpAtTheDevicesResolution) {
  Code(TSymbology::Code128, TBarcodeSource::Typed, "SHARP")->Code.ShowText = false;
  ASSERT_EQ(TPrintOutcome::Printed, Print(Job("labels", 1))) << LastError;
  const QImage image(Render(0));
  const QRect ink = InkBounds(image);
  ASSERT_FALSE(ink.isEmpty());
  int grey = 0;
  const int y = ink.center().y();
  for (int x = ink.left(); x <= ink.right(); ++x) {
    const int level = qGray(image.pixel(x, y));
    if (level > 40 && level < 215) ++grey;
  }
  EXPECT_EQ(0, grey);
}

}  // namespace
