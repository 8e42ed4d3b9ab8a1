// Pictures on a real label: added from the Objects menu and centred, the keyboard, label files
// whose pictures were deleted or hold old DOS names, and a sheet of them printed into a PDF.
#include "document/LabFile.h"
#include "document/PrintFixture.h"
#include "objects/BitmapObject.h"
#include "objects/Commands.h"
#include "objects/MetaFileObject.h"
#include "objects/RectangleObject.h"
#include "platform/desktop/Clipboard.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "print/LabPrinter.h"
#include "print/PrinterTarget.h"

#include "objects/PictureFiles.h"
#include "support/Ink.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTest>

namespace {

// Drives a label window through its own commands and checks the pictures on the canvas, in saved
// label files and on a rendered page. Each test writes its picture files into a temporary folder
// and queues the answers in a modal driver before the command that opens the dialog, since that
// command does not return until the dialog has been answered. The first fixture works on the
// window and reads saved labels back into a separate canvas; the second places pictures directly,
// prints them and measures the page image. Both fixtures fail a test at teardown if the driver
// noted a problem.
class Pictures : public TLabelFixture {
protected:
  void SetUp() override {
    TLabelFixture::SetUp();
    Folder.WriteAll("logo.bmp", HalvesBmp(200, 100));
    Folder.WriteAll("badge.wmf", HalvesMetaFile(false, 40, 20));
  }
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    TLabelFixture::TearDown();
  }
  // The object the Objects menu adds when the dialog is answered with the file.
  template <class T>
  T* AddByCommand(int command, const QString& file) {
    // The answer has to be queued first, because Command runs the dialog to its end. The result is
    // taken from the selection, so it is null when nothing was added or when the selected object
    // is not a T.
    Driver.FileName(Folder.Path(file));
    Window->Command(command);
    return dynamic_cast<T*>(Canvas().Selected);
  }
  // The label's objects as a file holds them.
  std::unique_ptr<TPasteWindow> Saved(const QString& name) {
    // Reads into a canvas of its own, so the window's objects are not touched. The caller owns it,
    // and pointers to its children are good only while it lives.
    int16_t status = stOk;
    auto canvas = ReadLabelFile(Folder.Path(name), status);
    EXPECT_EQ(status, stOk);
    return canvas;
  }

  TTempFolder Folder;
  TModalDriver Driver;
};

TEST_F(Pictures, TheObjectsMenuAddsAPictureCentredOnTheLabel) {
  // The label is 240 x 144 pixels; its drawing area 238 x 142.
  TBitmapObject* bitmap = AddByCommand<TBitmapObject>(302, "logo.bmp");
  ASSERT_TRUE(bitmap);
  // The outer frame is 4 pixels wider than the area on each side: 208 x 108, half of which is 104
  // and 54. Centred on (119, 71) it starts at (15, 17), so the area starts at (19, 21).
  EXPECT_EQ(bitmap->Area(), QRect(119 - 104 + 4, 71 - 54 + 4, 200, 100));
  TMetaFileObject* meta = AddByCommand<TMetaFileObject>(370, "badge.wmf");
  ASSERT_TRUE(meta);
  // A metafile starts with a square outer frame of 100 x 100, whatever the proportions of its
  // file, which leaves 92 x 92 inside the 4 pixel border.
  EXPECT_EQ(meta->Area(), QRect(119 - 50 + 4, 71 - 50 + 4, 92, 92));
  EXPECT_EQ(Canvas().ChildCount(), 2);
  EXPECT_TRUE(Window->Modified);

  // Cancelled, the dialog leaves nothing and is no step: Undo takes back the metafile.
  Driver.Cancel();
  Window->Command(cmAddBitmap);
  QCoreApplication::processEvents();
  EXPECT_EQ(Canvas().ChildCount(), 2);
  EXPECT_EQ(Canvas().Selected, nullptr);
  EXPECT_TRUE(Driver.Asked(TModalKind::MessageBox).empty());
  Window->Undo();
  ASSERT_EQ(Canvas().ChildCount(), 1);
  EXPECT_TRUE(dynamic_cast<TBitmapObject*>(Canvas().ChildAt(0)));
}

TEST_F(Pictures, ShiftArrowsBeepOnABitmapButSizeAMetafile) {
  TBitmapObject* bitmap = AddByCommand<TBitmapObject>(302, "logo.bmp");
  const QRect outer = bitmap->OuterRect();
  for (int command : {4010, 4011, 4012, 4013}) Window->Command(command);
  EXPECT_EQ(bitmap->OuterRect(), outer);
  // The round brackets matter: they make four equal entries, one beep for each command, where
  // braces would make a list of two values.
  EXPECT_EQ(Driver.Beeps(), std::vector<unsigned>(4, MB_ICONEXCLAMATION));

  TMetaFileObject* meta = AddByCommand<TMetaFileObject>(370, "badge.wmf");
  const QRect before = meta->OuterRect();
  Window->Command(cmSizeRight);
  Window->Command(cmSizeDown);
  EXPECT_EQ(meta->OuterRect(), QRect(before.topLeft(), before.size() + QSize(1, 1)));
  // The list of beeps goes on from the bitmap's four, so an unchanged size means that the metafile
  // gave none.
  EXPECT_EQ(Driver.Beeps().size(), 4u);
}

// A picture missing when the label opens (a network folder not yet mounted) keeps its object,
// its place and its file name: drawn as a marked placeholder, saved as it was, and shown again
// once the file is back.
TEST_F(Pictures, AMissingPictureKeepsItsObjectAsAPlaceholderAndComesBack) {
  // A place and size unlike the picture's own 200 x 100, so that a load which fell back to
  // defaults would change the record.
  AddByCommand<TBitmapObject>(302, "logo.bmp")->MoveWindow(20, 10, 120, 60);
  Add<TRectangleObject>();
  ASSERT_TRUE(Window->SaveToFile(Folder.Path("label.twl")));
  // Reads the file afresh at each call and packs place, size and picture name into one string, so
  // the saves before and after the loss can be compared whole.
  const auto recordOf = [this] {
    const auto saved = Saved("label.twl");
    const auto* obj = dynamic_cast<TBitmapObject*>(saved->ChildAt(0));
    return obj ? QString("%1 %2 %3 %4 %5")
                     .arg(obj->Attr.X)
                     .arg(obj->Attr.Y)
                     .arg(obj->Attr.W)
                     .arg(obj->Attr.H)
                     .arg(obj->PictureFile)
               : QString();
  };
  const QString record = recordOf();
  const QByteArray logo = Folder.ReadAll("logo.bmp");
  ASSERT_TRUE(QFile::remove(Folder.Path("logo.bmp")));

  Driver.MessageBox(IDOK);
  EXPECT_TRUE(Window->LoadFromFile(Folder.Path("label.twl")));
  QCoreApplication::processEvents();
  const std::vector<TModalRecord> boxes = Driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Bitmap " + Folder.Path("logo.bmp") + " Failed to load");
  ASSERT_EQ(Canvas().ChildCount(), 2);
  auto* bitmap = dynamic_cast<TBitmapObject*>(Child(0));
  ASSERT_TRUE(bitmap);
  EXPECT_TRUE(bitmap->Picture.IsNull());
  // Paints the object alone into an image of its area. A new QImage holds undefined pixels, hence
  // the white fill before painting.
  const auto painted = [&] {
    QImage image(bitmap->AreaSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    TDC dc(&image);
    bitmap->Paint(dc);
    return image;
  };
  EXPECT_EQ(ColourAt(painted(), 0, 0), qRgb(200, 0, 0)) << "the placeholder's frame";

  ASSERT_TRUE(Window->SaveToFile(Folder.Path("label.twl")));
  EXPECT_EQ(recordOf(), record) << "saved with its place and file name as it was";

  Folder.WriteAll("logo.bmp", logo);  // the folder is there again
  // Waits 100 ms longer than the retry interval. Unlike a plain sleep, qWait keeps the event loop
  // running, so timers can fire meanwhile.
  QTest::qWait(TPictureRetry::IntervalMs + 100);
  const QImage back = painted();
  EXPECT_FALSE(bitmap->Picture.IsNull());
  EXPECT_EQ(bitmap->Picture.PictureKind(), TPictureKind::Bitmap);
  EXPECT_NE(ColourAt(back, 0, 0), qRgb(200, 0, 0));
}

TEST_F(Pictures, AnOldLabelFindsItsPicturesBesideItAndKeepsTheirStoredNames) {
  // The pictures are added under their real names and only then given DOS names, so the old path
  // matters just for the save and the load. The load has to look past drive and folder, and past
  // the capitals where file names are case-sensitive.
  AddByCommand<TBitmapObject>(302, "logo.bmp")->PictureFile = "C:\\LABELS\\LOGO.BMP";
  AddByCommand<TMetaFileObject>(370, "badge.wmf")->PictureFile = "A:BADGE.WMF";
  ASSERT_TRUE(Window->SaveToFile(Folder.Path("OLD.TWL")));

  EXPECT_TRUE(Window->LoadFromFile(Folder.Path("OLD.TWL")));
  QCoreApplication::processEvents();
  ASSERT_EQ(Canvas().ChildCount(), 2);
  auto* bitmap = dynamic_cast<TBitmapObject*>(Child(0));
  auto* meta = dynamic_cast<TMetaFileObject*>(Child(1));
  ASSERT_TRUE(bitmap && meta);
  EXPECT_EQ(bitmap->Picture.PictureKind(), TPictureKind::Bitmap);
  EXPECT_EQ(meta->Picture.PictureKind(), TPictureKind::MetaFile);
  EXPECT_DOUBLE_EQ(meta->AspectRatio, 1.0);
  EXPECT_TRUE(Driver.Asked(TModalKind::MessageBox).empty());

  ASSERT_TRUE(Window->SaveToFile(Folder.Path("again.twl")));
  const auto saved = Saved("again.twl");
  ASSERT_EQ(saved->ChildCount(), 2);
  // The stored name must come through load and save unchanged, not replaced by the path where the
  // picture was found.
  EXPECT_EQ(dynamic_cast<TLabObjWindow*>(saved->ChildAt(0))->PictureFile, "C:\\LABELS\\LOGO.BMP");
  EXPECT_EQ(dynamic_cast<TLabObjWindow*>(saved->ChildAt(1))->PictureFile, "A:BADGE.WMF");
}

TEST_F(Pictures, APastedPictureIsReadFromItsFileAgain) {
  // Empties the clipboard so that nothing left from earlier can be pasted, and closes it again so
  // that the copy can open it.
  if (OpenClipboard()) {
    EmptyClipboard();
    CloseClipboard();
  }
  AddByCommand<TBitmapObject>(302, "logo.bmp");
  Window->Command(cmCopy);
  // The new size tells the two sources apart: 60 x 30 can come only from the file, 200 x 100 only
  // from the copied object.
  Folder.WriteAll("logo.bmp", HalvesBmp(60, 30));  // the file changed since
  Window->Command(cmPaste);
  ASSERT_EQ(Canvas().ChildCount(), 2);
  auto* pasted = dynamic_cast<TBitmapObject*>(Child(1));
  ASSERT_TRUE(pasted);
  EXPECT_EQ(QSize(pasted->BitmapWidth, pasted->BitmapHeight), QSize(60, 30));
  EXPECT_EQ(pasted->AreaSize(), QSize(200, 100)) << "the size it was copied with";

  // Pasted while its file is gone: said so, and kept as a placeholder like a loaded one.
  ASSERT_TRUE(QFile::remove(Folder.Path("logo.bmp")));
  Driver.MessageBox(IDOK);
  Window->Command(cmPaste);
  QCoreApplication::processEvents();
  EXPECT_EQ(Canvas().ChildCount(), 3);
  EXPECT_TRUE(dynamic_cast<TBitmapObject*>(Child(2))->Picture.IsNull());
  EXPECT_EQ(Driver.Asked(TModalKind::MessageBox).size(), 1u);
}

// ---- paper

QImage RenderedInColour(const QString& pdf, const TTempFolder& dir) {
  const QString prefix = dir.Path("page");
  QProcess render;
  // At 254 pixels per inch a millimetre is 10 pixels. With -singlefile the output is the prefix
  // plus ".png", without a page number.
  render.start("pdftoppm", {"-r", "254", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, prefix});
  render.waitForFinished(60000);
  // If the rendering failed, the image is null and has width 0, which the caller's check of the
  // page width catches.
  return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

bool Near(QRgb a, QRgb b) {
  // Each channel may differ by up to 59, which allows for blending in the rendering: 255 against
  // 200 passes, 255 against 195 does not.
  return std::abs(qRed(a) - qRed(b)) < 60 && std::abs(qGreen(a) - qGreen(b)) < 60 && std::abs(qBlue(a) - qBlue(b)) < 60;
}

class PicturesOnPaper : public TPrintFixture {
protected:
  void TearDown() override {
    EXPECT_TRUE(Driver.Problems().isEmpty()) << Driver.Problems().join("\n").toStdString();
    TPrintFixture::TearDown();
  }
  template <class T>
  T* PlacePicture(const QString& file, const QByteArray& bytes, int x, int y, QSize area) {
    Folder.WriteAll(file, bytes);
    Driver.FileName(Folder.Path(file));
    return Place(new T(&Canvas()), x, y, area);
  }

  TTempFolder Folder;
  TModalDriver Driver;
};

// On a page rendered at 254 pixels per inch a pixel is a tenth of a millimetre: each picture of
// each label lies on its PrintRect, the right way round.
TEST_F(PicturesOnPaper, EachPictureLiesOnThePageWhereItsPrintRectSays) {
  TBitmapObject* bitmap = PlacePicture<TBitmapObject>("logo.bmp", HalvesBmp(40, 20), 10, 10, QSize(96, 48));
  // Both areas are 2 to 1, as are the sizes given for the files, so a picture that keeps its
  // proportions still fills its area.
  TMetaFileObject* meta =
      PlacePicture<TMetaFileObject>("logo.wmf", HalvesMetaFile(true, 1440, 720), 130, 40, QSize(92, 46));
  TLabPrinter printer;
  const QString pdf = Folder.Path("pictures.pdf");
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(pdf);
  printer.Printer().setPageSize(QPageSize(QPageSize::A4));
  TPrinterTarget target(printer.Printer());
  ASSERT_EQ(Run(Job("pages", 1), target), TPrintOutcome::Printed) << LastError.toStdString();

  const QImage page = RenderedInColour(pdf, Folder);
  // A4 is 210 mm wide, thus 2100 pixels. The test stops here otherwise, as no position below would
  // hold.
  ASSERT_EQ(page.width(), 2100);
  const TSheetLayout layout(Type());
  for (int position : {0, 4, 23}) {
    const TLabelOrigin origin = layout.Origin(position);
    for (TBitmapObject* obj : {bitmap, static_cast<TBitmapObject*>(meta)}) {
      SCOPED_TRACE(obj->Description.toStdString() + " at position " + std::to_string(position));
      // PrintRect belongs to one label position at a time, so it is worked out again for each
      // position before it is compared with the page.
      obj->PreparePrint(origin.Top, origin.Left);
      const QRect rect = ToQRect(obj->PrintRect);
      // Looks 20 pixels, or 2 mm, beyond the rectangle on each side, so that ink spilling over its
      // edge is found too.
      const QRect ink = InkBounds(page, rect.adjusted(-20, -20, 20, 20));
      EXPECT_NEAR(ink.left(), rect.left(), 2);
      EXPECT_NEAR(ink.top(), rect.top(), 2);
      EXPECT_NEAR(ink.right(), rect.right(), 2);
      EXPECT_NEAR(ink.bottom(), rect.bottom(), 2);
      // Samples a quarter of the width in from either side, well away from the edges and the seam
      // in the middle. A mirrored picture would swap the two colours.
      EXPECT_TRUE(Near(page.pixel(rect.left() + rect.width() / 4, rect.center().y()), Red));
      EXPECT_TRUE(Near(page.pixel(rect.right() - rect.width() / 4, rect.center().y()), Blue));
    }
  }
}

}  // namespace
