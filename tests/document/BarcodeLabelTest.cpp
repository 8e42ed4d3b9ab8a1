// Barcodes in label files: a label with a code of each data source is saved, opened and saved
// again byte for byte, and a code added through the Objects command lands on the canvas.
#include "document/LabelFixture.h"
#include "objects/BarcodeObject.h"
#include "platform/windows/ModalDriver.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// Checks that barcodes survive a label file unchanged and that the add command creates one from
// its dialog. Code puts a barcode straight on the canvas, without the command, and returns it so
// that a test can fill in its data. The file test saves the fixture's window, loads the file into
// a second window, saves that again and compares the two files. Driver lives as long as the
// fixture, so TearDown can fail a test for any problem it met.
class BarcodeLabel : public TLabelFixture {
protected:
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n");
    TLabelFixture::TearDown();
  }
  TBarcodeObject* Code(TBarcodeSource source, TSymbology symbology, int y) {
    auto* obj = new TBarcodeObject(&Canvas());
    // Cleared before AddObject, as for a code that comes from a file; the file test ends by
    // checking that no dialog was logged.
    obj->IsNew = false;
    obj->Code.Source = source;
    obj->Code.Symbology = symbology;
    Canvas().AddObject(obj);
    obj->MoveWindow(4, int16_t(y), 120, 26);
    return obj;
  }

  TTempFolder Folder;
  TModalDriver Driver;
};

TEST_F(BarcodeLabel, ALabelWithACodeOfEachSourceSavesTheSameBytesAfterReadingBack) {
  Code(TBarcodeSource::Typed, TSymbology::Ean13, 0)->Code.Data = "400638133393";
  Code(TBarcodeSource::Import, TSymbology::QrCode, 28)->Code.FieldNumber = 4;
  TBarcodeObject* serial = Code(TBarcodeSource::Serial, TSymbology::Code128, 56);
  std::strcpy(serial->Code.Serial.Number, "998");
  std::strcpy(serial->Code.Serial.Digits, "5");
  Code(TBarcodeSource::CommonInput, TSymbology::DataMatrix, 84)->Code.Identifier = "Batch";
  TBarcodeObject* unique = Code(TBarcodeSource::UniqueInput, TSymbology::Code39, 112);
  unique->Code.Identifier = "Asset";
  unique->Code.ShowText = false;
  // Set only to show that it is left out of the file: the object read back must have a null Value.
  unique->Value = "not stored";
  Canvas().DeselectAll();
  const QString first = Folder.Path("codes.twl");
  ASSERT_TRUE(Window->SaveToFile(first));

  // A fresh window holds none of the objects made above, so what it saves can only come from the
  // file.
  auto window = std::make_unique<TLabWindow>();
  window->resize(400, 300);
  window->SetupWindow();
  ASSERT_TRUE(window->LoadFromFile(first));
  ASSERT_EQ(5, window->Canvas->ChildCount());
  ASSERT_TRUE(window->SaveToFile(Folder.Path("again.twl")));
  EXPECT_EQ(Folder.ReadAll("codes.twl"), Folder.ReadAll("again.twl"));

  // Children come back in the order they were added: index 2 is the serial code and 4 the unique
  // input.
  auto* back = dynamic_cast<TBarcodeObject*>(window->Canvas->ChildAt(2));
  ASSERT_TRUE(back);
  EXPECT_EQ(TBarcodeSource::Serial, back->Code.Source);
  // The number 998 filled up with zeros to 5 digits.
  EXPECT_EQ("00998", back->Code.SerialText());
  EXPECT_EQ(serial->Area(), back->Area());
  auto* input = dynamic_cast<TBarcodeObject*>(window->Canvas->ChildAt(4));
  ASSERT_TRUE(input);
  EXPECT_TRUE(input->Value.isNull());
  EXPECT_TRUE(Driver.Log().empty());  // no dialog for a code read from a file
}

TEST_F(BarcodeLabel, TheAddCommandPutsANewCodeOnTheCanvas) {
  // Queued before the command, which opens the dialog this script answers.
  Driver.Dialog("BARCODE").Retype(301, "PARCEL-7").Ok();
  Window->Command(cmAddBarcode);
  QCoreApplication::processEvents();
  ASSERT_EQ(1, Canvas().ChildCount());
  auto* obj = dynamic_cast<TBarcodeObject*>(Canvas().ChildAt(0));
  ASSERT_TRUE(obj);
  EXPECT_EQ("PARCEL-7", obj->Code.Data);
  EXPECT_EQ(obj, Canvas().Selected);
  EXPECT_TRUE(Window->Modified);
}

}  // namespace
