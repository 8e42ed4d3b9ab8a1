// The picture kinds from the program's side: the speed bar adds them, and --dump shows their
// records field by field.
#include "FrameFixture.h"

#include "document/PasteWindow.h"
#include "platform/windows/ModalDriver.h"

#include "objects/PictureFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <map>

TEST_F(FrameTest, ThePictureButtonsAddTheirPicturesAndDumpShowsTheirRecords) {
  Dir.WriteAll("logo.bmp", HalvesBmp(20, 10));
  Dir.WriteAll("badge.wmf", HalvesMetaFile(false, 40, 20));
  auto frame = Start();
  TLabWindow* window = frame->ActiveLabWindow();
  {
    TModalDriver driver;
    // The file names are used up in order, so they must stand in the same order as the buttons
    // below: the bitmap first, then the metafile.
    driver.FileName(Dir.Path("logo.bmp")).FileName(Dir.Path("badge.wmf"));
    for (const auto& [command, named] : {std::pair{302, "Bitmap Object"}, std::pair{370, "MetaFile Object"}}) {
      QTest::mouseClick(frame->SpeedBar()->Button(command), Qt::LeftButton, {}, QPoint(5, 5));
      ASSERT_TRUE(window->Canvas->Selected) << named;
      // The selection alone could be left from the first round; the name in the status line tells
      // which object is selected now.
      EXPECT_EQ(frame->StatusLine()->ShownText(), named);
    }
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
  }
  ASSERT_TRUE(window->SaveToFile(Dir.Path("pictures.twl")));
  CloseAll(*frame);

  QProcess dump;
  dump.start(TW_BINARY_DIR "/tagwright", {"--dump", Dir.Path("pictures.twl")});
  ASSERT_TRUE(dump.waitForFinished(30000));
  ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
  // Keyed by type, so the order of the objects in the file does not matter. A type that is missing
  // gives an empty object here, and the comparisons below then fail.
  std::map<int, QJsonObject> records;
  for (const QJsonValue child :
       QJsonDocument::fromJson(dump.readAllStandardOutput()).object()["window"].toObject()["children"].toArray())
    records[child.toObject()["type"].toInt()] = child.toObject();
  // The whole object is compared, so a field too many fails as well as one missing.
  EXPECT_EQ(records[2004]["TBitmapObject"].toObject(),
            (QJsonObject{{"version", 0}, {"PictureFile", Dir.Path("logo.bmp")}}));
  // A metafile's record has the bitmap's part too, which holds the file name; its own part adds
  // only the version and AspectRatio.
  EXPECT_EQ(records[2016]["TBitmapObject"].toObject(),
            (QJsonObject{{"version", 0}, {"PictureFile", Dir.Path("badge.wmf")}}));
  EXPECT_EQ(records[2016]["TMetaFileObject"].toObject(), (QJsonObject{{"version", 0}, {"AspectRatio", 1}}));
  EXPECT_EQ(records[2016]["TLabObjWindow"].toObject()["Description"].toString(), "MetaFile Object");
}
