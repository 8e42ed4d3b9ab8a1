// The barcode object: its property dialog (what it refuses, its preview, Cancel for a new one),
// what it shows on screen for each data source, the module size warning, its record and the
// names --dump shows, and its row in the table of kinds.
#include "objects/BarcodeObject.h"

#include "objects/FakeHost.h"
#include "objects/LabelErrors.h"
#include "objects/ObjectMenus.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/ModalDriver.h"
#include "stream/GlobalStream.h"
#include "support/Ink.h"
#include "support/QtPrint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class BarcodeObject : public TObjectFixture {
protected:
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n");
    EXPECT_EQ(0u, Driver.AnswersLeft());
  }
  TBarcodeObject* Loaded(TBarcodeSource source) {
    auto* obj = new TBarcodeObject(&Host);
    obj->IsNew = false;
    obj->Code.Source = source;
    obj->MakeWindow();
    obj->MoveWindow(0, 0, 208, 98);  // an area of 200 x 90
    return obj;
  }
  static QImage Preview(TDialog& dialog) {
    auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(501));
    return label ? label->pixmap().toImage() : QImage();
  }

  TModalDriver Driver;
};

TEST_F(BarcodeObject, ANewCodeAsksForItsPropertiesAndCancelRemovesIt) {
  Driver.Dialog("BARCODE").Cancel();
  Add<TBarcodeObject>();
  QCoreApplication::processEvents();
  EXPECT_EQ(0, Host.ChildCount());

  Driver.Dialog("BARCODE").Select(101, "QR Code").Retype(301, "Shelf 4").Ok();
  auto* obj = Add<TBarcodeObject>();
  QCoreApplication::processEvents();
  ASSERT_EQ(1, Host.ChildCount());
  EXPECT_EQ(TSymbology::QrCode, obj->Code.Symbology);
  EXPECT_EQ("Shelf 4", obj->Code.Data);
  // Fitted to the code: square, with modules wide enough to scan.
  EXPECT_EQ(obj->AreaSize().width(), obj->AreaSize().height());
  EXPECT_GE(obj->ModuleSize(), MinModuleMillimetres);

  // A code longer than the label is fitted to it.
  Driver.Dialog("BARCODE").Retype(301, "PARCEL-2026-12-18-0001-NORTH-WAREHOUSE-B").Ok();
  auto* wide = Add<TBarcodeObject>();
  EXPECT_EQ(Host.LabelClientSize().width(), wide->AreaSize().width());
  EXPECT_LE(wide->AreaSize().height(), Host.LabelClientSize().height());
}

TEST_F(BarcodeObject, DataTheSymbologyCannotEncodeIsRefusedWithTheEncodersReason) {
  struct TCase {
    QString Symbology;
    QString Data;
    QString Reason;
  };
  const TCase cases[] = {
      {"EAN-13", "40063813339A", "EAN-13 cannot encode this data: Invalid character in data (digits and \"+\" only)"},
      {"EAN-13", "12345", "EAN-13 cannot encode this data: EAN-13 needs 12 digits (13 with its check digit)"},
      {"EAN-13", "4006381333932", "EAN-13 cannot encode this data: Invalid check digit '2', expecting '1'"},
      {"UPC-A", "0360002914X", "UPC-A cannot encode this data: Invalid character in data"},
      {"ITF-14", "ABC", "ITF-14 cannot encode this data: Invalid character in data (digits only)"},
  };
  auto* obj = Loaded(TBarcodeSource::Typed);
  for (const TCase& c : cases) {
    TModalDriver driver;
    driver.Dialog("BARCODE")
        .Select(101, c.Symbology)
        .Retype(301, c.Data)
        .Ok()
        .Do([&](TDialog& dialog) {
          EXPECT_FALSE(dialog.HasEnded()) << c.Data;
          EXPECT_TRUE(dialog.GetDlgItemText(502).startsWith(c.Reason)) << dialog.GetDlgItemText(502);
        })
        .Cancel();
    driver.MessageBox(IDOK);
    EXPECT_FALSE(obj->Properties());
    const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
    ASSERT_EQ(1u, boxes.size()) << c.Data;
    EXPECT_TRUE(boxes[0].Text.startsWith(c.Reason)) << boxes[0].Text;
    EXPECT_EQ("Error", boxes[0].Caption);
    EXPECT_EQ(1u, driver.Beeps().size());
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
  }
  EXPECT_EQ(TSymbology::Code128, obj->Code.Symbology);  // every dialog was cancelled in the end
}

TEST_F(BarcodeObject, TheDialogTakesEachSourceWithItsOwnData) {
  struct TCase {
    int Radio;
    int Edit;
    QString Text;
    TBarcodeSource Source;
  };
  const TCase cases[] = {
      {202, 302, "3", TBarcodeSource::Import},
      {203, 304, "41", TBarcodeSource::Serial},
      {204, 303, "Batch", TBarcodeSource::CommonInput},
      {205, 303, "Asset", TBarcodeSource::UniqueInput},
  };
  auto* obj = Loaded(TBarcodeSource::Typed);
  for (const TCase& c : cases) {
    Driver.Dialog("BARCODE")
        .Press(c.Radio)
        .Retype(c.Edit, c.Text)
        .Do([](TDialog& dialog) {
          EXPECT_FALSE(dialog.GetDlgItem(301)->isEnabled());  // the typed data is not asked for
        })
        .Ok();
    ASSERT_TRUE(obj->Properties()) << c.Text;
    EXPECT_EQ(c.Source, obj->Code.Source);
  }
  EXPECT_EQ(3, obj->Code.FieldNumber);
  EXPECT_EQ("00000041", obj->Code.SerialText());
  EXPECT_EQ("Asset", obj->Code.Identifier);
  EXPECT_EQ("12345678", obj->Code.Data);  // kept for a return to typed data
  // A field number out of range is the range validator's to refuse.
  Driver.Dialog("BARCODE").Press(202).Retype(302, "0").Ok().Cancel();
  Driver.MessageBox(IDOK);
  EXPECT_FALSE(obj->Properties());
}

TEST_F(BarcodeObject, ThePreviewShowsTheCodeAsTheDialogNowHoldsIt) {
  auto* obj = Loaded(TBarcodeSource::Typed);
  QImage linear, matrix;
  Driver.Dialog("BARCODE")
      .Do([&](TDialog& dialog) { linear = Preview(dialog); })
      .Select(101, "QR Code")
      .Do([&](TDialog& dialog) { matrix = Preview(dialog); })
      .Ok();
  ASSERT_TRUE(obj->Properties());
  const QRect bars = InkBounds(linear), modules = InkBounds(matrix);
  ASSERT_FALSE(bars.isEmpty());
  ASSERT_FALSE(modules.isEmpty());
  EXPECT_GT(bars.width(), 2 * bars.height() / 3);
  EXPECT_NEAR(modules.width(), modules.height(), 2);
}

TEST_F(BarcodeObject, ATooSmallCodeIsWarnedAboutInTheDialogAndMarkedOnScreenOnly) {
  auto* obj = Loaded(TBarcodeSource::Typed);
  auto redCorner = [obj](bool print) {
    TRecordingDC dc(96);
    if (print) {
      obj->PreparePrint(0, 0);
      TPrintContext context;
      obj->Print(dc, context);
    } else {
      obj->Paint(dc);
    }
    return !dc.CallsOf("Polygon").empty();
  };
  EXPECT_FALSE(redCorner(false));
  obj->MoveWindow(0, 0, 60, 40);
  EXPECT_LT(obj->ModuleSize(), MinModuleMillimetres);
  EXPECT_TRUE(redCorner(false));
  EXPECT_FALSE(redCorner(true));
  Driver.Dialog("BARCODE")
      .Do([](TDialog& dialog) {
        EXPECT_TRUE(dialog.GetDlgItemText(502).contains("may not scan")) << dialog.GetDlgItemText(502);
      })
      .Cancel();
  obj->Properties();
  EXPECT_EQ("", ModuleWarning(0.33));
  EXPECT_EQ("", ModuleWarning(MinModuleMillimetres));
  EXPECT_TRUE(ModuleWarning(0.2).startsWith("The modules are 0.200 mm wide, less than 0.25 mm"));
  // Just short of the least width: never shown as the width it falls short of.
  EXPECT_TRUE(ModuleWarning(0.2499).startsWith("The modules are 0.249 mm wide, less than 0.25 mm"));
  EXPECT_TRUE(ModuleWarning(0.2496).startsWith("The modules are 0.249 mm wide")) << ModuleWarning(0.2496).toStdString();
}

TEST_F(BarcodeObject, OnScreenACodeOfPrintTimeDataShowsASampleAndItsSource) {
  struct TCase {
    TBarcodeSource Source;
    QString Caption;  // null: the code's own text
    QString Text;
  };
  const TCase cases[] = {
      {TBarcodeSource::Typed, QString(), "12345678"},
      {TBarcodeSource::Import, "Import Field 7", "Import Field 7"},
      {TBarcodeSource::Serial, QString(), "00000001"},
      {TBarcodeSource::UniqueInput, "Asset", "Asset"},
  };
  for (const TCase& c : cases) {
    TBarcodeObject* obj = Loaded(c.Source);
    obj->Code.Data = "12345678";
    obj->Code.FieldNumber = 7;
    obj->Code.Identifier = "Asset";
    EXPECT_EQ(c.Caption, obj->ScreenLook(obj->Code).Caption);
    TRecordingDC dc(96);
    obj->Paint(dc);
    const std::vector<TDCCall> texts = dc.CallsOf("TextOut");
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(c.Text, texts[0].Text);
    EXPECT_GT(dc.CallsOf("FillRect").size(), 10u);  // the background and the bars
    Host.RemoveChild(obj);
  }
}

// A linear code stretches across the area and keeps its quiet zones; a matrix code keeps square
// modules and sits in the middle; the text below linear codes comes and goes with its switch.
TEST_F(BarcodeObject, TheCodeFillsItsAreaAndKeepsItsQuietZones) {
  struct TCase {
    TSymbology Symbology;
    bool ShowText;
  };
  for (const TCase& c :
       {TCase{TSymbology::Code128, true}, TCase{TSymbology::Code128, false}, TCase{TSymbology::QrCode, true}}) {
    TBarcodeObject* obj = Loaded(TBarcodeSource::Typed);
    obj->Code.Symbology = c.Symbology;
    obj->Code.ShowText = c.ShowText;
    QImage image = Page(200, 90);
    {
      TRecordingDC dc(&image);
      obj->Paint(dc);
      EXPECT_EQ(c.ShowText && c.Symbology == TSymbology::Code128 ? 1u : 0u, dc.CallsOf("TextOut").size());
    }
    const TBarcodeSymbol symbol = EncodeBarcode({c.Symbology, "12345678", false});
    const double modulePixels = 200 / (symbol.Size.width() / symbol.Module);
    const QRect ink = InkBounds(image);
    if (c.Symbology == TSymbology::Code128) {
      EXPECT_NEAR(10 * modulePixels, ink.left(), 1.5);  // ten modules of quiet zone each side
      EXPECT_NEAR(200 - 10 * modulePixels, ink.right() + 1, 1.5);
      EXPECT_GE(ink.height(), c.ShowText ? 85 - 20 : 88);
    } else {
      EXPECT_NEAR(ink.width(), ink.height(), 2);
      EXPECT_NEAR(100, ink.center().x(), 2);
    }
    Host.RemoveChild(obj);
  }
}

// The text takes a smaller font where the object's own would run the digits of an EAN-13 into
// one another, and is left out where even that would not be legible.
TEST_F(BarcodeObject, TheTextShrinksToFitItsCodeAndGoesWhenTooSmallToRead) {
  struct TCase {
    int Width;
    size_t Texts;
    bool Shrunk;
  };
  for (const TCase& c : {TCase{200, 3, false}, TCase{60, 3, true}, TCase{20, 0, false}}) {
    TBarcodeObject* obj = Loaded(TBarcodeSource::Typed);
    obj->Code.Symbology = TSymbology::Ean13;
    obj->Code.Data = "400638133393";
    obj->MoveWindow(0, 0, int16_t(c.Width + 8), 48);
    TRecordingDC dc(96);
    obj->Paint(dc);
    const std::vector<TDCCall> texts = dc.CallsOf("TextOut");
    ASSERT_EQ(c.Texts, texts.size()) << c.Width;
    for (const TDCCall& text : texts) EXPECT_EQ(c.Shrunk, std::abs(text.Font.lfHeight) < 13) << c.Width;
    Host.RemoveChild(obj);
  }
}

// Zoomed in, the modules are drawn in the screen's pixels: all bars of one module are equally
// wide, give or take the one pixel where an edge rounds, not in steps of the zoom.
TEST_F(BarcodeObject, ZoomedInTheModulesStayEvenInTheScreensPixels) {
  TBarcodeObject* obj = Loaded(TBarcodeSource::Typed);
  obj->Code.Symbology = TSymbology::Itf14;  // narrow and wide bars only
  obj->Code.Data = "1234567890123";
  obj->Code.ShowText = false;
  obj->MoveWindow(0, 0, 141, 48);  // an area of 133 x 40: not a whole number of pixels a module
  QImage image = Page(133 * 4, 40 * 4);
  {
    QPainter painter(&image);
    painter.scale(4, 4);
    TDC dc(&painter);
    obj->Paint(dc);
  }
  std::vector<int> runs;
  const int y = image.height() / 2;
  for (int x = 0, run = 0; x < image.width(); ++x) {
    const bool dark = qGray(image.pixel(x, y)) < 128;
    if (dark) ++run;
    if ((!dark || x + 1 == image.width()) && run > 0) runs.push_back(std::exchange(run, 0));
  }
  ASSERT_GT(runs.size(), 20u);
  std::sort(runs.begin(), runs.end());
  const int narrowest = runs[2];  // past the bearer bars' ends, which are thinner
  int narrow = 0;
  for (int run : runs)
    if (run <= narrowest + 1) ++narrow;
  EXPECT_GE(narrow, 20) << "narrow bars of " << narrowest << " to " << narrowest + 1 << " pixels";
}

TEST_F(BarcodeObject, TypedDataThatCannotBeEncodedShowsTheErrorBox) {
  TBarcodeObject* obj = Loaded(TBarcodeSource::Typed);
  obj->Code.Symbology = TSymbology::Ean8;
  obj->Code.Data = "12AB";
  TRecordingDC dc(96);
  obj->Paint(dc);
  EXPECT_EQ(1u, dc.CallsOf("FillRect").size());  // the background only: no bars
  const std::vector<TDCCall> texts = dc.CallsOf("DrawText");
  ASSERT_EQ(1u, texts.size());
  EXPECT_TRUE(texts[0].Text.startsWith("Barcode error: ")) << texts[0].Text;
}

// A serial number at the last one the serial field's rules allow cannot count on: the labels
// after it get the error box, never the same number again.
TEST_F(BarcodeObject, ASerialNumberThatCannotCountOnPrintsTheErrorBox) {
  TBarcodeObject* obj = Loaded(TBarcodeSource::Serial);
  std::strcpy(obj->Code.Serial.Number, "9999999999");
  obj->PreparePrint(0, 0);
  TRecordingDC dc(600);
  BeginLabelErrors();
  for (bool advance : {false, true}) {
    NextLabelPosition();
    TPrintContext context;
    context.AdvanceFields = advance;
    obj->Print(dc, context);
  }
  EXPECT_EQ(1, LabelErrorCount());
  const std::vector<TDCCall> texts = dc.CallsOf("DrawText");
  ASSERT_EQ(1u, texts.size());
  EXPECT_EQ("Barcode error: the serial number cannot count past 9999999999", texts[0].Text);
  EXPECT_EQ("9999999999", obj->Code.SerialText());
}

// A run that failed or was abandoned leaves the number where it began; one that printed, the
// number the next label gets. Other sources have nothing to keep.
TEST_F(BarcodeObject, ARunThatDidNotPrintPutsTheSerialNumberBack) {
  TBarcodeObject* obj = Loaded(TBarcodeSource::Serial);
  obj->PreparePrint(0, 0);
  auto run = [obj](bool printed) {
    TRecordingDC dc(600);
    obj->BeginPrintRun();
    for (bool advance : {false, true, true}) {
      TPrintContext context;
      context.AdvanceFields = advance;
      obj->Print(dc, context);
    }
    return obj->EndPrintRun(printed);
  };
  run(false);
  EXPECT_EQ("00000001", obj->Code.SerialText());
  EXPECT_TRUE(run(true));
  EXPECT_EQ("00000004", obj->Code.SerialText());
  obj->Code.Source = TBarcodeSource::Typed;
  EXPECT_FALSE(run(true));
}

// ---- the record

class TFieldNames : public TStreamObserver {
public:
  void Field(const char* name, const TFieldValue&) override { Names << name; }
  void BeginRecord(const char*, uint16_t) override {}
  void EndRecord() override {}
  void NoRecord(const char*) override {}
  void BeginLevel(const char* name) override { Names << QString("[%1]").arg(name); }
  void EndLevel() override {}
  void BeginList(const char*) override {}
  void EndList() override {}
  QStringList Names;
};

QByteArray Stored(TBarcodeObject& obj, bool baseOnly = false) {
  TGlobalStream s(1024, GHND, true);
  if (baseOnly)
    obj.TLabObjWindow::Store(s);
  else
    obj.Store(s);
  s.Truncate();
  return s.Block();
}

std::unique_ptr<TBarcodeObject> Read(const QByteArray& bytes, TStreamObserver* observer = nullptr,
                                     int16_t* status = nullptr) {
  TGlobalStream s(bytes, GHND, false);
  s.Observer = observer;
  auto obj = std::make_unique<TBarcodeObject>(s);
  if (status) *status = s.Status;
  return obj;
}

TEST_F(BarcodeObject, TheRecordKeepsEveryFieldAndDumpNamesThem) {
  TBarcodeObject* obj = Loaded(TBarcodeSource::UniqueInput);
  obj->Code.Symbology = TSymbology::Pdf417;
  obj->Code.Data = "Caf\u00e9 12";
  obj->Code.FieldNumber = 12;
  obj->Code.Identifier = "Asset tag";
  std::strcpy(obj->Code.Serial.Number, "2147483647");
  obj->Code.Serial.LeadingZeros = 0;
  obj->Code.ShowText = false;
  obj->Code.AddCheckDigit = false;
  obj->Font.lfHeight = -9;
  const QByteArray bytes = Stored(*obj);
  TFieldNames names;
  int16_t status = stError;
  const std::unique_ptr<TBarcodeObject> back = Read(bytes, &names, &status);
  ASSERT_EQ(stOk, status);
  EXPECT_EQ(bytes, Stored(*back));
  EXPECT_EQ(TSymbology::Pdf417, back->Code.Symbology);
  EXPECT_EQ("Caf\u00e9 12", back->Code.Data);
  EXPECT_EQ("2147483647", back->Code.SerialText());
  EXPECT_EQ(-9, back->Font.lfHeight);
  EXPECT_EQ(TBarcodeObject::BarcodeMenuId, back->MenuId);
  EXPECT_FALSE(back->IsNew);
  const QStringList own = names.Names.mid(names.Names.indexOf("[TBarcodeObject]") + 1, 11);
  EXPECT_EQ(QStringList({"version", "Symbology", "Source", "Data", "FieldNumber", "Identifier", "Digits", "Number",
                         "LeadingZeros", "ShowText", "AddCheckDigit"}),
            own);
  EXPECT_TRUE(names.Names.contains("lfFaceName"));
}

TEST_F(BarcodeObject, ARecordOfALaterVersionOrStrangeNumbersIsReadSafely) {
  TBarcodeObject* obj = Loaded(TBarcodeSource::Typed);
  QByteArray bytes = Stored(*obj);
  const int own = int(Stored(*obj, true).size());  // the version, after the base record
  ASSERT_EQ(TBarcodeObject::Version, bytes[own]);
  QByteArray later = bytes;
  later[own] = 2;
  int16_t status = stOk;
  Read(later, nullptr, &status);
  EXPECT_NE(stOk, status);
  // A symbology and a source this program does not know read as Code 128 of typed data.
  QByteArray strange = bytes;
  strange[own + 2] = 77;
  strange[own + 4] = 9;
  const auto back = Read(strange, nullptr, &status);
  ASSERT_EQ(stOk, status);
  EXPECT_EQ(TSymbology::Code128, back->Code.Symbology);
  EXPECT_EQ(TBarcodeSource::Typed, back->Code.Source);
}

TEST_F(BarcodeObject, ItsKindHasARowAMenuAndAButton) {
  const TObjectKind* kind = FindKindByCommand(cmAddBarcode);
  ASSERT_TRUE(kind);
  EXPECT_EQ(2101, kind->StreamId);
  EXPECT_STREQ("TBarcodeObject", kind->TypeName);
  EXPECT_STREQ("Ba&rcode", kind->MenuText);
  EXPECT_STREQ("Add Barcode", kind->ButtonText);
  EXPECT_TRUE(kind->Traits.TakesInput);
  const TMenuResource* menu = FindObjectMenu(TBarcodeObject::BarcodeMenuId);
  ASSERT_TRUE(menu);
  QMenu built;
  BuildMenu(built, menu->Items.front().Items);
  for (int command : {cmBarcodeProperties, cmChangeFont, cmForeColor, cmBackColor, cmLockPosition})
    EXPECT_TRUE(FindMenuCommand(built, command)) << command;
  EXPECT_FALSE(FindMenuCommand(built, cmChangeText));
}

TEST_F(BarcodeObject, OnlyAnImportCodeAsksForTheImportFile) {
  for (int source = 0; source < BarcodeSourceCount; ++source) {
    TBarcodeObject* obj = Loaded(TBarcodeSource(source));
    EXPECT_EQ(source == int(TBarcodeSource::Import), obj->ReadsImportData()) << source;
    Host.RemoveChild(obj);
  }
}

}  // namespace
