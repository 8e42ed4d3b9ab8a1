// The bitmap and metafile objects on a host: the file dialog, the new object's size and place, the
// two size commands, pictures that cannot be read, the records with their stored names, and the
// picture on screen and on paper.
#include "objects/BitmapObject.h"
#include "objects/FakeHost.h"
#include "objects/MetaFileObject.h"
#include "objects/ObjectRecord.h"
#include "platform/desktop/ProgramFiles.h"
#include "platform/draw/DC.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"

#include "objects/PictureFiles.h"
#include "support/Ink.h"
#include "support/TempFolder.h"

#include <QCoreApplication>

namespace {

// A picture passes only if its ink fills the area exactly and the samples one pixel in from the
// left and right edges, at mid height, are red and blue. A mirrored picture would keep its bounds
// but swap the two colours.
void ExpectHalves(const QImage& image, const QRect& area) {
  EXPECT_EQ(InkBounds(image), area);
  EXPECT_EQ(ColourAt(image, area.left() + 1, area.center().y()), Red);
  EXPECT_EQ(ColourAt(image, area.right() - 1, area.center().y()), Blue);
}

class PictureObject : public TObjectFixture {
protected:
  // A new object of kind T whose dialog is answered with the file name (written with bytes first).
  template <class T>
  T* AddPicture(const QString& name, const QByteArray& bytes) {
    // The file has to be on disk and its path queued as the dialog's answer before Add runs, since
    // the new object asks for its file and reads it while it is being added.
    Folder.WriteAll(name, bytes);
    Driver.FileName(Folder.Path(name));
    return Add<T>();
  }
  // An object read from a record that names the file stored, set up on the host.
  template <class T>
  T* Loaded(const QString& stored) {
    // This object serves only as the source of a record: it carries the stored name, is not added
    // to the host and goes when the function returns. The object under test is the one read back.
    T made(&Host);
    made.PictureFile = stored;
    std::unique_ptr<T> obj = FromRecord<T>(Record(made));
    // The pointer is taken before the move leaves obj empty. From then on the host owns the
    // object, so the result must not be used once the object has been removed.
    T* raw = obj.get();
    Host.AddChild(std::move(obj));
    raw->MakeWindow();
    return raw;
  }
  // Runs the objects' requests to go.
  void Settle() { QCoreApplication::processEvents(); }

  TTempFolder Folder;
  // Answers the modal dialogs and keeps a record of them, so a test can also prove that none was
  // opened.
  TModalDriver Driver;
};

TEST_F(PictureObject, ANewBitmapAsksForItsFileAndTakesThePicturesSizeAtTheTopLeft) {
  struct TCase {
    QSize Label;
    QSize Outer;
  };
  // The outer size is the picture plus 4 of frame on every side, limited on each axis to the label
  // less 10: 200 + 8 = 208 and 100 + 8 = 108, but 150 - 10 = 140 on the narrow label and 100 - 10
  // = 90 on the low one.
  const TCase cases[] = {
      {{242, 146}, {208, 108}},  // 200 x 100 and the frame
      {{150, 146}, {140, 108}},  // too wide: the label's width less 10
      {{242, 100}, {208, 90}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label.width());
    // The label's size must stand before the object is added, because the limit is applied then.
    Host.Attr.W = int16_t(c.Label.width());
    Host.Attr.H = int16_t(c.Label.height());
    TBitmapObject* obj = AddPicture<TBitmapObject>("logo.bmp", HalvesBmp(200, 100));
    EXPECT_EQ(obj->OuterRect(), QRect(QPoint(0, 0), c.Outer));
    EXPECT_EQ(obj->PictureFile, Folder.Path("logo.bmp"));
    EXPECT_EQ(QSize(obj->BitmapWidth, obj->BitmapHeight), QSize(200, 100));
    EXPECT_EQ(obj->Picture.PictureKind(), TPictureKind::Bitmap);
    // Leaves the host empty again, so that every case adds its object to the same starting state.
    Host.RemoveChild(obj);
  }
  const TModalRecord asked = Driver.Asked(TModalKind::OpenFile).at(0);
  EXPECT_EQ(asked.Caption, "Add Graphic");
  EXPECT_EQ(asked.FileName, "*.bmp");
  EXPECT_EQ(asked.DefaultExt, "bmp");
  EXPECT_EQ(asked.Owner, Host.OwnerWidget());
  ASSERT_EQ(asked.Filters.size(), 2);
  // Only the beginning of the filter is compared; what follows the svg pattern is left open.
  EXPECT_TRUE(asked.Filters[0].startsWith("Pictures (*.bmp *.BMP *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.svg"))
      << asked.Filters[0].toStdString();
  EXPECT_EQ(asked.Filters[1], "BitMaps (*.BMP) (*.BMP *.bmp)");
  EXPECT_TRUE(Driver.Asked(TModalKind::MessageBox).empty());
}

TEST_F(PictureObject, ANewMetaFileIs92PixelsWideAndAsHighAsItsAspectRatio) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    double AspectRatio;
    QSize Area;
  };
  // With a box, the height follows from the ratio: 92 * 712 / 1432 = 45.7, rounded to 46. Without
  // one the ratio is 1.0 and the area is square.
  const TCase cases[] = {
      {"plain.wmf", HalvesMetaFile(false, 40, 20), 1.0, {92, 92}},  // no box: 92 x 92
      // A box of 1440 x 720 less the frame: 712 / 1432.
      {"logo.wmf", HalvesMetaFile(true, 1440, 720), 712.0 / 1432.0, {92, 46}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMetaFileObject* obj = AddPicture<TMetaFileObject>(c.Name, c.Bytes);
    EXPECT_DOUBLE_EQ(obj->AspectRatio, c.AspectRatio);
    // The area lies inside the frame, so it starts one frame in from the outer corner at (0, 0).
    EXPECT_EQ(obj->Area(), QRect(QPoint(SM_CXFRAME, SM_CYFRAME), c.Area));
    EXPECT_EQ(obj->Picture.PictureKind(), TPictureKind::MetaFile);
    EXPECT_EQ(obj->Description, "MetaFile Object");
    EXPECT_EQ(obj->MenuId, 103);
    Host.RemoveChild(obj);
  }
  const TModalRecord asked = Driver.Asked(TModalKind::OpenFile).at(0);
  EXPECT_EQ(asked.Caption, "Add MetaFile");
  EXPECT_EQ(asked.FileName, "*.wmf");
  EXPECT_EQ(asked.Filters, QStringList{"MetaFiles (*.WMF) (*.wmf *.WMF)"});
}

TEST_F(PictureObject, OriginalSizeAndOriginalAspectRatio) {
  TBitmapObject* bitmap = AddPicture<TBitmapObject>("logo.bmp", HalvesBmp(200, 100));
  EXPECT_EQ(bitmap->Description, "Bitmap Object");
  EXPECT_EQ(bitmap->MenuId, 102);
  bitmap->MoveWindow(10, 5, 308, 48);  // an area of 300 x 40
  // Cleared after the move, so that the flag found set below comes from the command.
  Host.Modified = false;
  EXPECT_TRUE(bitmap->Command(cmOriginalAspectRatio));
  // The width is kept and the height follows the picture: 300 * 100 / 200 = 150. The corner stays
  // at 10 + 4 and 5 + 4, the frame's thickness in from the window's.
  EXPECT_EQ(bitmap->Area(), QRect(14, 9, 300, 150));
  EXPECT_TRUE(Host.Modified);
  EXPECT_TRUE(bitmap->Command(cmOriginalSize));
  EXPECT_EQ(bitmap->Area(), QRect(14, 9, 200, 100));

  TMetaFileObject* meta = AddPicture<TMetaFileObject>("plain.wmf", HalvesMetaFile(false, 40, 20));
  meta->MoveWindow(20, 30, 192, 58);  // 184 x 50
  // A refused command returns false and must leave the size alone, which the next check shows.
  EXPECT_FALSE(meta->Command(cmOriginalSize)) << "not a metafile's command";
  EXPECT_EQ(meta->AreaSize(), QSize(184, 50));
  EXPECT_TRUE(meta->Command(cmOriginalAspectRatio));
  // This file has no box, so its ratio is 1.0 and the width of 184 becomes the height too.
  EXPECT_EQ(meta->Area(), QRect(24, 34, 184, 184));
  // A stored ratio that means nothing gives way to the picture's own.
  meta->AspectRatio = -3;
  meta->Command(cmOriginalAspectRatio);
  EXPECT_EQ(meta->AreaSize(), QSize(184, 184));
}

TEST_F(PictureObject, WhatNoReaderCanReadIsReportedAndTheObjectGoes) {
  Folder.WriteAll("notes.bmp", "Not a picture at all\n");
  // The header stays whole and still promises 20 x 10 pixels, but the last 40 bytes are gone: two
  // of the ten rows at 20 bytes each.
  const QByteArray bmp = HalvesBmp(20, 10);
  Folder.WriteAll("cut.bmp", bmp.left(bmp.size() - 40));
  struct TCase {
    bool MetaFile;
    const char* Name;
    const char* Kind;
  };
  // The text file is also offered as a metafile, so both kinds meet a file that exists but holds
  // no picture as well as one that is not there.
  const TCase cases[] = {
      {false, "gone.bmp", "Bitmap"},  {false, "notes.bmp", "Bitmap"},  {false, "cut.bmp", "Bitmap"},
      {true, "gone.wmf", "Metafile"}, {true, "notes.bmp", "Metafile"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A driver of its own for each case takes the dialogs while it lives, so the count of boxes
    // below starts from nothing and the fixture's Driver sees none of them.
    TModalDriver driver;
    // A file that is there is picked in the dialog; one that is gone was named in a label file.
    const bool there = QFile::exists(Folder.Path(c.Name));
    if (there) driver.FileName(Folder.Path(c.Name));
    driver.MessageBox(IDOK);
    // The casts to void give both arms of each conditional the same type. The returned pointers
    // are dropped on purpose: the object goes when the events are run.
    if (c.MetaFile)
      there ? (void)Add<TMetaFileObject>() : (void)Loaded<TMetaFileObject>(Folder.Path(c.Name));
    else
      there ? (void)Add<TBitmapObject>() : (void)Loaded<TBitmapObject>(Folder.Path(c.Name));
    // The object only requests its removal while it is being set up; it is still a child until the
    // events have been run.
    Settle();
    EXPECT_EQ(Host.ChildCount(), 0);
    EXPECT_EQ(Host.Selected, nullptr);
    const std::vector<TModalRecord> boxes = driver.Asked(TModalKind::MessageBox);
    // Stops the test here if no box came, since the lines below index the first one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, QString(c.Kind) + " " + Folder.Path(c.Name) + " Failed to load");
    EXPECT_EQ(boxes[0].Caption, "Error");
    EXPECT_EQ(boxes[0].Flags, MB_OK | MB_ICONHAND);
    EXPECT_EQ(boxes[0].Owner, nullptr);
  }

  // A cancelled dialog: the object goes without a word.
  Driver.Cancel();
  Add<TBitmapObject>();
  Settle();
  EXPECT_EQ(Host.ChildCount(), 0);
  // Also confirms that the boxes of the loop went to the drivers declared inside it.
  EXPECT_TRUE(Driver.Asked(TModalKind::MessageBox).empty());
}

TEST_F(PictureObject, EveryPictureAReaderTakesIsShown) {
  QImage photo(30, 20, QImage::Format_RGB32);
  photo.fill(Red);
  const QByteArray svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='40'><rect width='60' height='40' fill='#f00'/></svg>";
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    QSize Size;
  };
  // The bitmap is written from a 24 bit image, unlike the 8 bit files of HalvesBmp. The drawing's
  // size comes from the width and height its svg element states.
  const TCase cases[] = {
      {"deep.bmp", Encoded(photo.convertToFormat(QImage::Format_RGB888), "BMP"), {30, 20}},
      {"photo.png", Encoded(photo, "PNG"), {30, 20}},
      {"photo.jpg", Encoded(photo, "JPEG"), {30, 20}},
      {"drawing.svg", svg, {60, 40}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmapObject* obj = AddPicture<TBitmapObject>(c.Name, c.Bytes);
    EXPECT_FALSE(obj->Picture.IsNull());
    EXPECT_EQ(obj->AreaSize(), c.Size);
    QImage screen = Page(100, 100);
    {
      // The device context lives in a block of its own, so that drawing has ended before the image
      // is read.
      TDC dc(&screen);
      obj->Paint(dc);
    }
    // Paint works in the area's own coordinates, so the ink starts at (0, 0) without the frame.
    // Only the bounds are compared, as JPEG does not keep colours exactly.
    EXPECT_EQ(InkBounds(screen), QRect(QPoint(0, 0), c.Size));
    Host.RemoveChild(obj);
  }
  EXPECT_TRUE(Driver.Asked(TModalKind::MessageBox).empty());
}

TEST_F(PictureObject, RecordsHoldTheStoredNameAndTheAspectRatio) {
  TBitmapObject bitmap(&Host);
  bitmap.PictureFile = "C:\\LABELS\\LOGO.BMP";
  const QByteArray name = "C:\\LABELS\\LOGO.BMP";
  // A zero word, then the length with its low byte first, 0x0012 = 18, which is the number of
  // characters in the name, then the name without a terminator.
  const QByteArray bitmapTail = QByteArray::fromHex("0000 1200") + name;
  EXPECT_EQ(Record(bitmap).right(bitmapTail.size()).toHex(), bitmapTail.toHex());

  TMetaFileObject meta(&Host);
  meta.PictureFile = "C:\\LABELS\\LOGO.BMP";
  meta.AspectRatio = 0.5;
  // With the same description in both objects, the difference in size checked below is due to the
  // ratio alone.
  meta.Description = bitmap.Description;
  // The metafile's record goes on where the bitmap's ends; these last eight bytes stand for the
  // ratio of 0.5 set above.
  const QByteArray metaTail = bitmapTail + QByteArray::fromHex("0000 800000000000");
  EXPECT_EQ(Record(meta).right(metaTail.size()).toHex(), metaTail.toHex());
  EXPECT_EQ(Record(meta).size(), Record(bitmap).size() + 8);

  const auto back = FromRecord<TMetaFileObject>(Record(meta));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PictureFile, meta.PictureFile);
  EXPECT_DOUBLE_EQ(back->AspectRatio, 0.5);
  EXPECT_EQ(back->MenuId, 103);
  EXPECT_FALSE(back->IsNew);
}

TEST_F(PictureObject, AStoredDosNameIsFoundBesideTheLabelFileOrInTheDataFolderAndKeptAsStored) {
  Folder.WriteAll("logo.bmp", HalvesBmp(20, 10));
  Folder.WriteAll("Badge.WMF", HalvesMetaFile(false, 40, 20));
  TTempFolder data;
  data.WriteAll("STAMP.BMP", HalvesBmp(30, 10));
  // Puts the test's folder in place and keeps the former one, which has to be put back because
  // ProgramFiles is shared beyond this test.
  const QString dataFolder = std::exchange(ProgramFiles().Folder, data.Path(""));
  // Must be set before the objects are loaded, as the folder of the label file is where their
  // pictures are looked for.
  Host.FileName = Folder.Path("SHOP.TWL");
  // Neither the stored folder nor the case of the letters matches: LOGO.BMP is found as logo.bmp
  // beside the label, and c:badge.wmf, with a drive but no backslash, as Badge.WMF.
  TBitmapObject* bitmap = Loaded<TBitmapObject>("C:\\LABELS\\LOGO.BMP");
  TMetaFileObject* meta = Loaded<TMetaFileObject>("c:badge.wmf");
  TBitmapObject* stamp = Loaded<TBitmapObject>("D:\\ART\\stamp.bmp");
  // Restored before the first ASSERT, which would leave the test early and skip this line.
  ProgramFiles().Folder = dataFolder;
  // An object that had failed to load would leave the host here, so three remaining children mean
  // that all were found.
  Settle();
  ASSERT_EQ(Host.ChildCount(), 3);
  EXPECT_EQ(QSize(bitmap->BitmapWidth, bitmap->BitmapHeight), QSize(20, 10));
  EXPECT_EQ(QSize(stamp->BitmapWidth, stamp->BitmapHeight), QSize(30, 10));
  EXPECT_EQ(meta->Picture.PictureKind(), TPictureKind::MetaFile);
  // A loaded object keeps the area it was saved with.
  EXPECT_EQ(bitmap->AreaSize(), QSize(100, 100));
  // Finding the file under another path must not replace the name that is written back to the
  // label.
  EXPECT_EQ(FromRecord<TBitmapObject>(Record(*bitmap))->PictureFile, "C:\\LABELS\\LOGO.BMP");
  EXPECT_EQ(FromRecord<TMetaFileObject>(Record(*meta))->PictureFile, "c:badge.wmf");
  EXPECT_TRUE(Driver.Asked(TModalKind::OpenFile).empty());
}

// Printed at 300 pixels per inch across and 600 down, the picture fills its PrintRect: on paper it
// is as wide and as high as its area on the label.
TEST_F(PictureObject, PrintingKeepsTheProportionsWhenTheResolutionsDiffer) {
  TBitmapObject* bitmap = AddPicture<TBitmapObject>("logo.bmp", HalvesBmp(96, 48));
  TMetaFileObject* meta = AddPicture<TMetaFileObject>("logo.wmf", HalvesMetaFile(true, 1440, 720));
  // The cast gives the list a single type; a metafile object is also a TBitmapObject, so one loop
  // serves both.
  for (TBitmapObject* obj : {bitmap, static_cast<TBitmapObject*>(meta)}) {
    SCOPED_TRACE(obj->Description.toStdString());
    Host.SelectObject(obj);
    obj->MoveWindow(15, 23, 96 + 8, 48 + 8);  // the area at (19, 27) of the canvas, 1 x 0.5 inches
    obj->PreparePrint(0, 0);
    // 96 x 48 pixels at 96 per inch are 254 x 127 tenths of a millimetre: 307 - 53 and 201 - 74.
    ASSERT_EQ(obj->PrintRect, (TRect{53, 74, 307, 201}));
    QImage paper(500, 1000, QImage::Format_RGB32);
    paper.fill(Qt::white);
    paper.setDotsPerMeterX(qRound(300 / 0.0254));
    paper.setDotsPerMeterY(qRound(600 / 0.0254));
    {
      TDC dc(&paper);
      dc.SetMapMode(MM_LOMETRIC);
      TPrintContext context;
      obj->Print(dc, context);
      // Print has to leave the mapping mode as it found it for whatever is printed next.
      EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    }
    // 53 and 74 tenths of a millimetre are 63 and 175 pixels; 1 x 0.5 inches are 300 x 300.
    ExpectHalves(paper, QRect(63, 175, 300, 300));
  }
}

}  // namespace
