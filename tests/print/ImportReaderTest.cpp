// The print job's reader on files the tests write: what the user is told when a data file does
// not open, and the records it hands to the job, the heading included (skipping it is the job's).
#include "import/Import.h"
#include "import/ImportSettings.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"
#include "print/ImportReader.h"

#include <gtest/gtest.h>

#include "support/QtPrint.h"
#include "support/TempFolder.h"

namespace {

TEST(ImportReader, AnAsciiFileThatDoesNotOpenIsToldADbaseTableIsNot) {
  TTempFolder dir;
  dir.WriteAll("list.csv", "Axle,3\n");
  TImportSettings dbase;
  dbase.Ascii = 0;
  dbase.Dbase = 1;
  TImportReader reader;
  TModalDriver driver;
  driver.MessageBox(IDOK);
  EXPECT_FALSE(reader.Open(dir.Path("missing.csv"), TImportSettings{}, nullptr));
  EXPECT_FALSE(reader.Open(dir.Path("list.csv"), dbase, nullptr));  // no table: no word
  ASSERT_EQ(driver.Asked(TModalKind::MessageBox).size(), 1u);
  const TModalRecord message = driver.Asked(TModalKind::MessageBox)[0];
  EXPECT_EQ(message.Text, "Cannot open import file");
  EXPECT_EQ(message.Caption, "Error");
  EXPECT_EQ(message.Flags, MB_ICONHAND);
  EXPECT_EQ(message.Owner, nullptr);
  EXPECT_EQ(driver.Beeps(), std::vector<unsigned>{0});
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n");
}

TEST(ImportReader, RecordsComeOneByOneAsTheLabelsSettingsSay) {
  TTempFolder dir;
  dir.WriteAll("list.txt", "Part|Bin\n#Axle|1#|3\n");
  TImportSettings settings;
  settings.Separator = "|";
  settings.Quote = "#";
  TImportReader reader;
  ASSERT_TRUE(reader.Open(dir.Path("list.txt"), settings, nullptr));
  QString field;
  ASSERT_TRUE(reader.NextRecord());
  EXPECT_TRUE(GetField(1, field));
  EXPECT_EQ(field, "Part");
  ASSERT_TRUE(reader.NextRecord());
  EXPECT_TRUE(GetField(1, field));
  EXPECT_EQ(field, "Axle|1");
  EXPECT_FALSE(reader.NextRecord());
  reader.Close();
  EXPECT_FALSE(GetField(1, field));
}

}  // namespace
