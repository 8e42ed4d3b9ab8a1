// Picture names stored in label files, old DOS paths among them, resolved to files on this system.
#include "platform/draw/PicturePath.h"

#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

// The folder part ends at the last backslash, slash or drive colon, so "C:LOGO.BMP", a drive
// without a folder, still gives "LOGO.BMP". The letter case is kept.
TEST(PicturePath, StoredFileNameOfDosAndLinuxNames) {
  EXPECT_EQ(StoredFileName("C:\\LABELS\\LOGO.BMP"), "LOGO.BMP");
  EXPECT_EQ(StoredFileName("C:LOGO.BMP"), "LOGO.BMP");
  EXPECT_EQ(StoredFileName("/home/ann/logo.png"), "logo.png");
  EXPECT_EQ(StoredFileName("PICS\\logo.wmf"), "logo.wmf");
  EXPECT_EQ(StoredFileName("logo.bmp"), "logo.bmp");
}

TEST(PicturePath, AsStoredThenBesideTheLabelThenInTheDataFolderLetterCaseIgnored) {
  TTempFolder root;
  QDir(root.Path("")).mkpath("labels/pics");
  QDir(root.Path("")).mkpath("data");
  const QString label = root.Path("labels/SHOP.TWL");
  root.WriteAll("labels/SHOP.TWL", "label");
  root.WriteAll("labels/logo.bmp", "beside");
  root.WriteAll("labels/pics/mark.wmf", "relative");
  root.WriteAll("data/STAMP.BMP", "data");
  // A second logo.bmp, with the one beside the label also present, shows that the label's folder
  // is searched before the data folder.
  root.WriteAll("data/logo.bmp", "data too");
  root.WriteAll("elsewhere.png", "absolute");
  struct TCase {
    QString Stored;
    QString Found;  // relative to the root; empty: none
  };
  // Only the file name of a DOS path is looked up: "C:\OLD\stamp.bmp" becomes stamp.bmp and finds
  // data/STAMP.BMP. The last row reduces to "..", which names a folder and so must give no
  // picture.
  const TCase cases[] = {
      {root.Path("elsewhere.png"), "elsewhere.png"},
      {"pics/mark.wmf", "labels/pics/mark.wmf"},
      {"C:\\LABELS\\LOGO.BMP", "labels/logo.bmp"},
      {"C:\\OLD\\stamp.bmp", "data/STAMP.BMP"},
      {"A:\\GONE.BMP", ""},
      {"", ""},
      {"C:\\LABELS\\..", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Stored.toStdString());
    const QString found = ResolvePicturePath(c.Stored, label, root.Path("data"));
    EXPECT_EQ(found, c.Found.isEmpty() ? QString() : root.Path(c.Found));
  }
  EXPECT_EQ(ResolvePicturePath("C:\\X\\LOGO.BMP", QString(), root.Path("data")), root.Path("data/logo.bmp"))
      << "a label not saved yet looks in the data folder";
}

TEST(PicturePath, TheExactSpellingWinsOverOtherLetterCases) {
  TTempFolder folder;
  folder.WriteAll("LOGO.BMP", "upper");
  folder.WriteAll("logo.bmp", "lower");
  folder.WriteAll("card.twl", "label");
  // Both files match once letter case is ignored. Asking for each spelling in turn shows that the
  // exact one is taken, not whichever the folder lists first.
  EXPECT_EQ(ResolvePicturePath("C:\\logo.bmp", folder.Path("card.twl"), {}), folder.Path("logo.bmp"));
  EXPECT_EQ(ResolvePicturePath("C:\\LOGO.BMP", folder.Path("card.twl"), {}), folder.Path("LOGO.BMP"));
}
