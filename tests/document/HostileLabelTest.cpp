// Crafted and damaged label files and clipboard records through the label window: records nested
// far deeper than any label give the usual message (or no pasted object) and leave the program
// going; a text whose font is absurdly wide opens, paints, prints and saves back unchanged.
#include "document/LabFile.h"
#include "document/LabelFixture.h"
#include "document/PasteView.h"
#include "objects/TextObject.h"
#include "objects/TextStyle.h"
#include "platform/desktop/Clipboard.h"
#include "platform/draw/FontMapper.h"
#include "platform/draw/MulDiv.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "support/Ink.h"
#include "support/NestedRecords.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

namespace {

class HostileLabel : public TLabelFixture {
protected:
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    TLabelFixture::TearDown();
  }

  // A label window that opened the file, as File Open does.
  std::unique_ptr<TLabWindow> Opened(const QString& path, bool& loaded) {
    auto window = std::make_unique<TLabWindow>();
    window->resize(400, 300);
    window->SetupWindow();
    loaded = window->LoadFromFile(path);
    return window;
  }

  static void PutOnClipboard(const QByteArray& block) {
    ASSERT_TRUE(OpenClipboard());
    EmptyClipboard();
    SetClipboardData(LabelClipboardFormat(), block);
    CloseClipboard();
  }

  // A label as the program saves it, holding one text whose font is 64 pixels high and 25,000 wide.
  QByteArray WideFontLabel() {
    Driver.Dialog("TEXT").Ok();
    auto* text = Add<TTextObject>();
    text->MoveWindow(10, 10, 220, 100);
    text->Text = "Wide";
    text->Font.lfHeight = 64;
    text->Font.lfWidth = 25000;
    Canvas().DeselectAll();
    return Record(&Canvas());
  }

  TTempFolder Folder;
  TModalDriver Driver;
};

}  // namespace

TEST_F(HostileLabel, DeeplyNestedFilesGiveTheMessageAndAnEmptyLabel) {
  for (const int depth : {100, 2300, 26000}) {
    const QString path = Folder.Path(QString("deep-%1.twl").arg(depth));
    Folder.WriteAll(QString("deep-%1.twl").arg(depth), NestedLabel(depth));
    Driver.MessageBox(IDOK);
    bool loaded = true;
    const auto window = Opened(path, loaded);
    EXPECT_FALSE(loaded) << depth;
    EXPECT_EQ(QString("Unable to load label file %1: it is damaged.").arg(path),
              Driver.Asked(TModalKind::MessageBox).back().Text)
        << depth;
    ASSERT_TRUE(window->Canvas);
    EXPECT_EQ(0, window->Canvas->ChildCount()) << depth;
    EXPECT_EQ(NestedLabel(depth), Folder.ReadAll(QString("deep-%1.twl").arg(depth))) << "the file is left alone";
  }
  // As deep as the limit allows, the same shape of file is a label.
  Folder.WriteAll("limit.twl", NestedLabel(MaxRecordDepth));
  bool loaded = false;
  const auto window = Opened(Folder.Path("limit.twl"), loaded);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(1, window->Canvas->ChildCount());
}

TEST_F(HostileLabel, ANewLabelTakesTheFirstLabelTypeThereIsPastEmptySlots) {
  auto types = std::make_unique<TCollection>(10, 5);
  types->Insert(nullptr);  // a definition file may store an item as no object
  types->Insert(WideLabel());
  SetLabelTypes(std::move(types));
  auto window = std::make_unique<TLabWindow>();
  window->SetupWindow();
  EXPECT_EQ(LabelTypeAt(1), window->LabelType);
  EXPECT_EQ(400, window->Canvas->PixelWidth);
}

TEST_F(HostileLabel, ALabelHoldingWhatIsNoLabelObjectDoesNotOpen) {
  for (const QByteArray& child : {NestedLabel(1), NestedCollections(1)}) {
    Folder.WriteAll("odd.twl", LabelHolding(child));
    int16_t status = stOk;
    EXPECT_EQ(nullptr, ReadLabelFile(Folder.Path("odd.twl"), status));
    EXPECT_EQ(stGetError, status);
  }
}

TEST_F(HostileLabel, PastingADeeplyNestedObjectPastesNothing) {
  for (const int depth : {100, 2300, 26000}) {
    PutOnClipboard(NestedObject(depth));
    Canvas().Paste(false);
    Canvas().PasteBoth();
    EXPECT_EQ(0, Canvas().ChildCount()) << depth;
  }
  PutOnClipboard(NestedObject(MaxRecordDepth - 1));  // within the limit once the canvas holds it
  Canvas().Paste(false);
  EXPECT_EQ(1, Canvas().ChildCount());
}

TEST_F(HostileLabel, AnAbsurdlyWideFontOpensPaintsPrintsAndSavesBackUnchanged) {
  const QByteArray original = WideFontLabel();
  Folder.WriteAll("wide.twl", original);
  bool loaded = false;
  const auto window = Opened(Folder.Path("wide.twl"), loaded);
  ASSERT_TRUE(loaded);
  auto* text = dynamic_cast<TTextObject*>(window->Canvas->ChildAt(0));
  ASSERT_TRUE(text);

  // On screen: the view as it paints, and the real widget shown.
  QImage screen = Page(window->Canvas->Attr.W, window->Canvas->Attr.H);
  {
    TDC dc(&screen);
    window->View()->PaintCanvas(dc);
  }
  EXPECT_FALSE(InkBounds(screen, text->Area().translated(1, 1)).isEmpty());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_FALSE(window->grab().isNull());

  // On paper: a recording page, then a PDF.
  text->PreparePrint(100, 100);
  TRecordingDC recording(300);
  recording.SetMapMode(MM_LOMETRIC);
  TPrintContext context;
  text->Print(recording, context);
  ASSERT_EQ(1u, recording.CallsOf("DrawText").size());
  EXPECT_EQ(MulDiv(MaxFontHeight, 254, 96), recording.CallsOf("DrawText")[0].Font.lfWidth)
      << "on paper the widest a font may be, not a value wrapped round";
  EXPECT_EQ(25000, text->Font.lfWidth) << "the object keeps what it read";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Folder.Path("wide.pdf"));
  {
    TDC dc(&printer);
    ASSERT_TRUE(dc.IsValid());
    dc.SetMapMode(MM_LOMETRIC);
    TPrintContext context;
    text->Print(dc, context);
  }
  EXPECT_EQ(PdfPageCount(Folder.Path("wide.pdf")), 1);

  ASSERT_TRUE(window->SaveToFile(Folder.Path("saved.twl")));
  EXPECT_EQ(original.toHex(' ').toStdString(), Folder.ReadAll("saved.twl").toHex(' ').toStdString());
}
