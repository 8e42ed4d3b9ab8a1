// Barcodes on paper: printed into a PDF, rendered at 600 dpi and read back by zbar, from typed
// data, from a merge, from the serial number and from input fields; data that cannot be
// encoded prints an error box and the label is counted.
#include "BarcodeSheet.h"

#include "support/QtPrint.h"

#include <QImage>
#include <gtest/gtest.h>

#include "support/Ink.h"

namespace {

class BarcodePrint : public TObjectFixture {
protected:
  void SetUp() override {
    TObjectFixture::SetUp();
    if (!TBarcodeSheet::DecoderInstalled()) GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
  }
  void TearDown() override { CloseImport(); }

  // A code of 200 x 90 pixels, set up without its dialog, as a label file brings it.
  TBarcodeObject* Code(TSymbology symbology, TBarcodeSource source, const QString& data = QString()) {
    auto* obj = new TBarcodeObject(&Host);
    obj->IsNew = false;
    obj->Code.Symbology = symbology;
    obj->Code.Source = source;
    obj->Code.Data = data;
    obj->Code.Identifier = data;
    obj->MakeWindow();
    obj->MoveWindow(10, 10, 200, 90);
    return obj;
  }
  // A comma-separated file with these records, opened as the print job opens it.
  void Merge(const QByteArray& records) {
    Folder.WriteAll("data.csv", records);
    ASSERT_TRUE(OpenImport(Folder.Path("data.csv"), ",", "\"", true));
  }
  void RemoveAll() {
    while (Host.ChildCount() > 0) Host.RemoveChild(Host.ChildAt(0));
  }

  TTempFolder Folder;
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
  };
  TBarcodeSheet sheet(Folder);
  for (const TCase& c : cases) {
    Code(c.Symbology, TBarcodeSource::Typed, c.Data);
    sheet.Label(Host);
    RemoveAll();
  }
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].Decoded, sheet.Decoded(int(i))) << SymbologyName(cases[i].Symbology);
  EXPECT_EQ(0, LabelErrorCount());
}

TEST_F(BarcodePrint, AMergeGivesEveryLabelACodeOfItsOwnRecord) {
  Merge("1,https://example.org/a/1\n2,Box 2 of 3\n3,caf\xe9\n");
  Code(TSymbology::QrCode, TBarcodeSource::Import)->Code.FieldNumber = 2;
  TBarcodeSheet sheet(Folder, true);
  for (int i = 0; i < 3; ++i) sheet.Label(Host);
  EXPECT_EQ("https://example.org/a/1", sheet.Decoded(0));
  EXPECT_EQ("Box 2 of 3", sheet.Decoded(1));
  EXPECT_EQ("caf\u00e9", sheet.Decoded(2));
}

TEST_F(BarcodePrint, TheSerialNumberCountsOnFromLabelToLabel) {
  TBarcodeObject* serial = Code(TSymbology::Code128, TBarcodeSource::Serial);
  Host.Modified = false;
  TBarcodeSheet sheet(Folder);
  for (int i = 0; i < 3; ++i) sheet.Label(Host);
  EXPECT_EQ("00000001", sheet.Decoded(0));
  EXPECT_EQ("00000002", sheet.Decoded(1));
  EXPECT_EQ("00000003", sheet.Decoded(2));
  // A label saved now goes on where the run stopped.
  EXPECT_EQ(3, serial->Code.Number);
  EXPECT_TRUE(Host.Modified);
}

TEST_F(BarcodePrint, InputFieldsGiveTheValuesTypedForTheRunAndForEachLabel) {
  TBarcodeObject* common = Code(TSymbology::Code128, TBarcodeSource::CommonInput, "Batch");
  Code(TSymbology::QrCode, TBarcodeSource::UniqueInput, "Asset")->MoveWindow(10, 110, 200, 30);
  Host.Attr.H = 150;
  QStringList names;
  common->AddCommonName(names);
  ASSERT_EQ(QStringList{"Batch"}, names);
  QStringList values{"B-77"};
  common->TakeCommonValue(values);
  EXPECT_TRUE(values.isEmpty());
  TBarcodeSheet sheet(Folder);
  sheet.Label(Host, {"A-1"});
  sheet.Label(Host, {"A-2"});
  for (const auto& [label, unique] : {std::pair{0, "A-1"}, std::pair{1, "A-2"}}) {
    QStringList decoded = sheet.Decoded(label).split('\n');
    decoded.sort();
    EXPECT_EQ(QStringList({unique, "B-77"}), decoded) << label;
  }
}

TEST_F(BarcodePrint, AMergedRecordThatCannotBeEncodedPrintsAnErrorBoxAndIsCounted) {
  Merge("400638133393\n40063813339A\n12345\n");
  Code(TSymbology::Ean13, TBarcodeSource::Import);
  TBarcodeSheet sheet(Folder, true);
  for (int i = 0; i < 3; ++i) sheet.Label(Host);
  EXPECT_EQ(2, LabelErrorCount());
  EXPECT_EQ("2 labels were printed with an error box in place of a barcode: the data merged into it cannot be "
            "encoded.",
            LabelErrorsMessage(LabelErrorCount()));
  EXPECT_EQ("4006381333931", sheet.Decoded(0));
  for (int n : {1, 2}) {
    EXPECT_EQ("", sheet.Decoded(n)) << n;  // no code at all, not a wrong one
    EXPECT_FALSE(InkBounds(QImage(sheet.Render(n))).isEmpty()) << n;
  }
  EXPECT_EQ(2, sheet.Text().count("Barcode error"));
}

TEST_F(BarcodePrint, ALabelCountsOnceHoweverManyOfItsCodesFail) {
  Code(TSymbology::Ean13, TBarcodeSource::Typed, "ABC");
  Code(TSymbology::Ean8, TBarcodeSource::Typed, "12");
  TBarcodeSheet sheet(Folder);
  sheet.Label(Host);
  sheet.Label(Host);
  EXPECT_EQ(2, LabelErrorCount());
}

// Bars are drawn at the device's resolution: at 600 dpi every bar edge is a sharp step from
// white to black, with no grey of a scaled picture in between.
TEST_F(BarcodePrint, BarsAreSharpAtTheDevicesResolution) {
  Code(TSymbology::Code128, TBarcodeSource::Typed, "SHARP")->Code.ShowText = false;
  TBarcodeSheet sheet(Folder);
  sheet.Label(Host);
  const QImage image(sheet.Render(0));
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
