// The OLE object on a host: old OLE 1.0 records load, draw their pictures and save back
// byte-identical; the sizing commands follow the picture's extent; activating hands the document
// to the test desktop's application and takes its changes back; failures keep the object.
#include "objects/FakeHost.h"
#include "objects/ObjectRecord.h"
#include "objects/OleObject.h"
#include "objects/OlePicture.h"
#include "platform/desktop/DesktopServer.h"
#include "platform/desktop/PresentationPicture.h"
#include "platform/draw/DC.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "support/Ink.h"
#include "support/OleBytes.h"
#include "support/TestDesktop.h"

#include <QFile>
#include <QProcess>

namespace {

// Builds OLE 1.0 records byte by byte, loads them as objects and checks what is drawn, sized,
// written back and exchanged with an application. The free helpers make the OLE fields alone;
// BaseRecord supplies the bytes that come before them, and WithOleFields joins the two under a
// chosen version. Tests that need a live object on Host use AddWith, mostly with the PNG document
// of EmbeddedPng. Each picture has a single colour, so one pixel at the centre tells which was
// drawn. Answers for Driver must be queued before the call that opens a message box.
QByteArray Dib(QColor colour) {
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(colour);
  return DibOf(image);
}

// A memory metafile that fills its 100 x 50 window with a red rectangle.
QByteArray RedMetaFile() {
  // A record holds its length in 16-bit words, its function and its parameters from last to first:
  // 50, 100, 0, 0 for Rectangle are bottom, right, top, left.
  TOleBytes records;
  records.Long(5).Word(0x020B).Word(0).Word(0);                     // SetWindowOrg 0, 0
  records.Long(5).Word(0x020C).Word(50).Word(100);                  // SetWindowExt 100 x 50
  records.Long(7).Word(0x02FC).Word(0).Long(0x0000FF).Word(0);      // CreateBrushIndirect red
  records.Long(4).Word(0x012D).Word(0);                             // SelectObject 0
  records.Long(7).Word(0x041B).Word(50).Word(100).Word(0).Word(0);  // Rectangle
  records.Long(3).Word(0);                                          // EOF
  TOleBytes header;
  // The header counts in words too: its own 9 plus the 31 of the records, and 7 for the longest
  // record.
  header.Word(1).Word(9).Word(0x0300).Long(uint32_t(9 + records.Bytes.size() / 2)).Word(1).Long(7).Word(0);
  return header.Bytes + records.Bytes;
}

// A 16 x 2 monochrome BITMAP, every bit 0 (black).
QByteArray BlackBitmap16() {
  TOleBytes b;
  // A row of 16 one-bit pixels takes 2 bytes, so the two rows need exactly the four bytes at the
  // end.
  b.Word(0).Word(16).Word(2).Word(2).Raw(QByteArray("\x01\x01", 2)).Long(0).Raw(QByteArray(4, '\0'));
  return b.Bytes;
}

QByteArray EmbeddedWithMetaFile() {
  TOleBytes b;
  // The five bytes of document are no picture, so the red can only come from the metafile.
  b.Header(2, "PBrush", "", "").Long(5).Raw("BMdoc").MetaFilePicture(2540, 1270, RedMetaFile());
  return b.Bytes;
}

QByteArray EmbeddedWithDib() {
  TOleBytes b;
  b.Header(2, "image/png", "", "logo.png").Long(3).Raw("png");
  // 1058 x 529 hundredths of a millimetre are 40 x 20 pixels at 96 per inch. The height is stored
  // negative, so size calculations need its magnitude.
  return b.Picture("DIB", 1058, -529, Dib(Qt::green)).Bytes;
}

QByteArray Linked() {
  TOleBytes b;
  // A link carries no document: the header names the file, and its network name follows where an
  // embedded object has the length of its data.
  b.Header(1, "image/png", "C:\\LABELS\\CHART.PNG", "").Str("\\\\server\\labels\\chart.png").Long(0).Long(1);
  return b.Picture("DIB", 1058, -529, Dib(Qt::blue)).Bytes;
}

QByteArray EmbeddedWithBitmap() {
  TOleBytes b;
  b.Header(2, "PBrush", "", "").Long(2).Raw("BM");
  // 16 x 2540 / 96 = 423 and 2 x 2540 / 96 = 53, the bitmap's size at 96 pixels per inch.
  return b.Picture("BITMAP", 423, -53, BlackBitmap16()).Bytes;
}

class OleObject : public TObjectFixture {
protected:
  // The record an object of this host writes up to its OLE fields.
  QByteArray BaseRecord() {
    TOleObject obj(&Host, TOleData());
    // An empty record gives the shortest ending, three bytes, which can be cut off to leave just
    // what precedes the OLE fields.
    obj.Record = TOleRecord();
    const QByteArray whole = Record(obj);
    EXPECT_TRUE(whole.endsWith(QByteArray("\x01\x00\x00", 3)));  // version 1, no data
    return whole.chopped(3);
  }
  QByteArray WithOleFields(int16_t version, const QByteArray& ole) {
    TOleBytes fields;
    fields.Word(uint16_t(version));
    // Version 0 has no byte telling whether data follows; its data comes straight after the
    // version.
    if (version > 0) fields.Raw(QByteArray(1, '\x01'));
    return BaseRecord() + fields.Bytes + ole;
  }
  TOleObject* AddWith(const TOleData& data) {
    auto* obj = new TOleObject(&Host, data);
    obj->MakeWindow();
    Host.SelectObject(obj);
    // Cleared last, so that a flag found set later comes from the test's own steps and not from
    // making or selecting the object.
    Host.Modified = false;
    return obj;
  }
  // A PNG document as pasting a file embeds it, its picture made from it.
  static TOleData EmbeddedPng(const QSize& size = {96, 48}) {
    const QByteArray png = Png(size, Qt::red);
    TOleData data = TOleData::MakeEmbedded("image/png", png, TOlePresentation());
    // This name becomes the file name of the copy that an application is given.
    data.ItemName = TOleString("logo.png");
    // The document was made with an empty presentation; this fills it from the PNG, so that
    // picture and document agree.
    TDesktopServer::Renew(data, png);
    return data;
  }
  // The object as it shows on the screen: its area.
  static QImage Painted(TOleObject& obj) {
    QImage page = Page(obj.AreaSize().width(), obj.AreaSize().height());
    TDC dc(&page);
    obj.Paint(dc);
    return page;
  }
  static QRgb PaintedCentre(TOleObject& obj) {
    const QImage page = Painted(obj);
    // The centre keeps clear of the outline that an object without data draws along its edge.
    return ColourAt(page, page.width() / 2, page.height() / 2);
  }

  TModalDriver Driver;
};

}  // namespace

TEST_F(OleObject, OldRecordsLoadDrawTheirPicturesAndSaveBackUnchanged) {
  const struct {
    const char* Name;
    int16_t Version;
    QByteArray Ole;
    uint32_t FormatId;
    const char* ClassName;
    QRgb Ink;
  } cases[] = {
      {"embedded, metafile", 1, EmbeddedWithMetaFile(), OleFormatEmbedded, "PBrush", qRgb(255, 0, 0)},
      {"embedded, DIB", 1, EmbeddedWithDib(), OleFormatEmbedded, "image/png", qRgb(0, 255, 0)},
      {"linked", 1, Linked(), OleFormatLinked, "image/png", qRgb(0, 0, 255)},
      {"version 0, bitmap", 0, EmbeddedWithBitmap(), OleFormatEmbedded, "PBrush", qRgb(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray stored = WithOleFields(c.Version, c.Ole);
    int16_t status = 0;
    const std::unique_ptr<TOleObject> obj = FromRecord<TOleObject>(stored, &status);
    ASSERT_TRUE(obj);
    ASSERT_EQ(stOk, status);
    EXPECT_EQ(c.Version, obj->Record.Version);
    EXPECT_TRUE(obj->Record.HasData);  // version 0 always holds data
    EXPECT_EQ(c.FormatId, obj->Record.Data.FormatId);
    EXPECT_EQ(c.ClassName, obj->Record.Data.ClassName.Text().toStdString());
    EXPECT_EQ(TOleObject::OleMenuId, obj->MenuId);
    // Painted before it is saved, so the comparison below also shows that drawing leaves the
    // record alone.
    EXPECT_EQ(c.Ink, PaintedCentre(*obj));
    // An object saves under the version it was read with: version 0 does not turn into 1.
    EXPECT_EQ(stored.toHex(' ').toStdString(), Record(*obj).toHex(' ').toStdString());
  }
}

TEST_F(OleObject, APictureOnPaperFillsItsPrintRect) {
  int16_t status = 0;
  const std::unique_ptr<TOleObject> obj = FromRecord<TOleObject>(WithOleFields(1, EmbeddedWithDib()), &status);
  ASSERT_TRUE(obj);
  // The stored extent is only about 10.6 x 5.3 mm, so the picture has to be stretched to this
  // rectangle.
  obj->PrintRect = TRect{100, 200, 354, 327};  // 25.4 x 12.7 mm
  QImage page = Page(600, 600, 300);
  {
    // The inner block ends the DC before the page's pixels are read.
    TDC dc(&page);
    dc.SetMapMode(MM_LOMETRIC);
    TPrintContext context;
    obj->Print(dc, context);
  }
  // Tenths of a millimetre at 300 dots per inch: 100 x 300 / 254 = 118, 200 gives 236, the width
  // 254 gives 300 and the height 127 gives 150.
  EXPECT_EQ(QRect(118, 236, 300, 150), InkBounds(page));
  EXPECT_EQ(qRgb(0, 255, 0), ColourAt(page, 268, 311));
}

TEST_F(OleObject, WithoutDataItShowsAnOutlineAndStaysPutWhenActivated) {
  int16_t status = 0;
  // Version 1 with a flag of 0 is a complete record: no OLE fields follow.
  TOleBytes noData;
  const std::unique_ptr<TOleObject> obj =
      FromRecord<TOleObject>(BaseRecord() + noData.Word(1).Raw(QByteArray(1, '\0')).Bytes, &status);
  ASSERT_TRUE(obj);
  EXPECT_FALSE(obj->Record.HasData);
  const QImage page = Painted(*obj);
  EXPECT_EQ(qRgb(0, 0, 0), ColourAt(page, 0, page.height() / 2));
  EXPECT_EQ(qRgb(255, 255, 255), PaintedCentre(*obj));
  EXPECT_FALSE(obj->Activate());
  // Activating an empty object is refused without a message.
  EXPECT_TRUE(Driver.Log().empty());
  TRecordingDC printer;
  TPrintContext context;
  obj->Print(printer, context);
  EXPECT_TRUE(printer.Calls().empty());  // the outline is only a handle on the screen
}

TEST_F(OleObject, ANewObjectTakesItsPicturesSizeOrNinetyTwoWhenThatIsTooSmall) {
  const struct {
    QSize Pixels;  // of the PNG, at 96 dpi
    QSize Outer;
  } cases[] = {{{96, 48}, {96, 48}}, {{1, 40}, {92, 40}}, {{40, 1}, {40, 92}}};
  for (const auto& c : cases) {
    const TOleObject obj(&Host, EmbeddedPng(c.Pixels));
    // Each side is judged on its own: 1 x 40 becomes 92 x 40. At 96 dpi an accepted side equals
    // its pixel count.
    EXPECT_EQ(c.Outer, QSize(obj.Attr.W, obj.Attr.H)) << c.Pixels.width() << " x " << c.Pixels.height();
    EXPECT_EQ(QPoint(0, 0), QPoint(obj.Attr.X, obj.Attr.Y));
  }
}

TEST_F(OleObject, TheSizeCommandsFollowTheServersBounds) {
  // 4000 x 2000 (0.01 mm): 151 x 76 pixels.
  TOleData data = EmbeddedPng();
  data.Presentation.Width = 4000;
  data.Presentation.Height = -2000;
  TOleObject* obj = AddWith(data);
  obj->SetAreaSize(200, 37);
  // The width stays and the height follows from the bounds: 200 x 2000 / 4000 = 100.
  ASSERT_TRUE(obj->Command(cmOriginalAspectRatio));
  EXPECT_EQ(QSize(200, 100), obj->AreaSize());
  EXPECT_EQ(QSize(208, 108), obj->OuterRect().size());

  ASSERT_TRUE(obj->Command(cmServerSize));
  EXPECT_EQ(QSize(151 - 8, 76 - 8), obj->OuterRect().size());  // the frame subtracted, not added
  EXPECT_TRUE(Host.Modified);

  // No height, or no bounds at all: nothing changes.
  obj->Record.Data.Presentation.Height = 0;
  obj->SetAreaSize(50, 60);
  obj->Command(cmOriginalAspectRatio);
  obj->Record.HasData = false;
  obj->Command(cmServerSize);
  EXPECT_EQ(QSize(50, 60), obj->AreaSize());
  EXPECT_EQ(1, Host.ChildCount());
}

TEST_F(OleObject, ABitmapOfTheOldDisplayBecomesABottomUpDib) {
  const QByteArray dib = DibOfBitmap16(BlackBitmap16());
  ASSERT_EQ(40 + 8 + 2 * 4, dib.size());  // header, two colours, two rows of four bytes
  EXPECT_EQ(TPictureKind::Bitmap, TPicture::FromDib(dib).PictureKind());
  TOleBytes damaged;
  // The same bitmap with three of the four bytes its rows need.
  damaged.Word(0).Word(16).Word(2).Word(2).Raw(QByteArray("\x01\x01", 2)).Long(0).Raw(QByteArray(3, '\0'));
  EXPECT_TRUE(DibOfBitmap16(damaged.Bytes).isEmpty());  // its bits run short
  TOleBytes planes;
  // Four planes of two 2-byte rows take 16 bytes, and all are there, so it is the number of planes
  // that gets refused.
  planes.Word(0).Word(16).Word(2).Word(2).Raw(QByteArray("\x04\x01", 2)).Long(0).Raw(QByteArray(16, '\0'));
  EXPECT_TRUE(DibOfBitmap16(planes.Bytes).isEmpty());
}

TEST_F(OleObject, ActivatingHandsTheDocumentToItsApplicationAndTakesItsChangesBack) {
  TTestDesktop desktop;
  desktop.App("viewer.desktop", {"image/png"});
  TOleObject* obj = AddWith(EmbeddedPng());
  EXPECT_TRUE(obj->CanClose());  // nothing open: nothing asked
  ASSERT_TRUE(obj->Command(cmActivateOle));
  ASSERT_TRUE(desktop.WaitForOpened(1));
  // The first line of what the opener noted is the path it was given.
  const QString copy = desktop.Opened()[0].section('\n', 0, 0);
  EXPECT_EQ(obj->OpenFile(), copy);
  EXPECT_TRUE(copy.endsWith("/logo.png")) << copy.toStdString();
  EXPECT_EQ(Png({96, 48}, Qt::red), desktop.OpenedBytes());
  EXPECT_TRUE(obj->IsOpen());
  // Opening alone is no change; the label is marked only when a saved document comes back.
  EXPECT_FALSE(Host.Modified);

  QFile saved(copy);
  ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
  saved.write(Png({192, 96}, Qt::blue));
  saved.close();
  // The change is noticed while events are processed, so the test waits for it, up to five
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Host.Modified; }, 5000));
  EXPECT_EQ(Png({192, 96}, Qt::blue), obj->Record.Data.NativeData);
  // 192 x 2540 / 96 = 5080 and 96 x 2540 / 96 = 2540: the picture is made anew from the saved
  // document.
  EXPECT_EQ(QSize(5080, 2540), obj->Record.Data.Presentation.Extent());
  EXPECT_EQ(qRgb(0, 0, 255), PaintedCentre(*obj));

  // The test desktop's opener has gone again, as an application that was closed: nothing to ask.
  EXPECT_TRUE(obj->CanClose());
  EXPECT_TRUE(Driver.Asked(TModalKind::MessageBox).empty());
  // An application that still has the document open.
  QProcess editor;
  // The shell receives the copy as $0 and holds it open as descriptor 3. exec keeps the same
  // process, so sleep inherits the open file and kill ends its holder.
  editor.start("sh", {"-c", "exec 3<\"$0\"; echo ready; exec sleep 30", copy});
  // Without waiting for the word, CanClose could look before the file is open.
  ASSERT_TRUE(editor.waitForReadyRead(5000));
  // Answers are used in order: Cancel keeps the object from closing, OK lets it close although the
  // document is still open.
  Driver.MessageBox(IDCANCEL).MessageBox(IDOK);
  EXPECT_FALSE(obj->CanClose());
  EXPECT_TRUE(obj->CanClose());
  editor.kill();
  editor.waitForFinished();
  const auto asked = Driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(2u, asked.size());
  EXPECT_EQ("Ole Object is currently open. Continue anyway?", asked[0].Text);
  EXPECT_EQ("OleObject", asked[0].Caption);
  EXPECT_EQ(MB_OKCANCEL | MB_ICONEXCLAMATION, asked[0].Flags);
  EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
}

TEST_F(OleObject, AFailedActivationSaysWhyAndKeepsTheObjectAndItsData) {
  const struct {
    const char* Name;
    bool HasApp;
    bool Linked;
    bool TempFolderUnusable;
    const char* Message;
  } cases[] = {
      {"no application", false, false, false, "Failed to start OLE Server - have you moved or deleted it?"},
      {"no private copy", true, false, true, "Warning: OLE operation failed, error code = 5."},
      {"linked file gone", true, true, false, "Warning: OLE operation failed, error code = 33."},
  };
  const QByteArray savedTemp = qgetenv("TMPDIR");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestDesktop desktop;
    if (c.HasApp) desktop.App("viewer.desktop", {"image/png"});
    TOleData data = EmbeddedPng();
    // Nothing ever creates this file, so the application exists but the link leads nowhere.
    if (c.Linked) data = TOleData::MakeLinked("image/png", desktop.Path("gone.png"), data.Presentation);
    TOleObject* obj = AddWith(data);
    const QByteArray before = Record(*obj);
    // A file where the temporary folder should be: no folder can be made in it.
    desktop.Write("not-a-folder", "x");
    if (c.TempFolderUnusable) qputenv("TMPDIR", desktop.Path("not-a-folder").toLocal8Bit());
    Driver.MessageBox(IDOK);
    obj->EditAction();
    // The variable belongs to the whole process, so it is put back before the next case needs a
    // temporary folder.
    qputenv("TMPDIR", savedTemp);
    const auto asked = Driver.Asked(TModalKind::MessageBox);
    ASSERT_FALSE(asked.empty());
    // Driver also keeps the boxes of earlier cases; the last one belongs to this case.
    EXPECT_TRUE(asked.back().Text.startsWith(c.Message)) << asked.back().Text.toStdString();
    EXPECT_EQ("OleObject", asked.back().Caption);
    EXPECT_EQ(MB_OK | MB_ICONEXCLAMATION, asked.back().Flags);
    QTest::qWait(10);  // a close request would be delivered now
    // Asserted, because the lines below use obj and it must still exist. It is at index 0 because
    // each case deletes its object at the end.
    ASSERT_EQ(0, Host.IndexOfChild(obj));
    EXPECT_EQ(before, Record(*obj));
    EXPECT_FALSE(obj->IsOpen());
    EXPECT_TRUE(obj->CanClose());
    delete obj;
  }
  EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
}
