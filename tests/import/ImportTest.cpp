#include "ImportFixture.h"
#include "import/ImportFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QByteArray Addresses = "Name;Street;City\r\nSmith;1 High St;Leeds\r\nJones;2 Low Rd;York\r\n";

class ImportTest : public ::testing::Test {
protected:
  QString Write(const QString& name, const QByteArray& bytes) {
    Folder.WriteAll(name, bytes);
    return Folder.Path(name);
  }
  static QString Field(TImportFile& file, int fieldNo) {
    QString text;
    file.GetField(fieldNo, text);
    return text;
  }

  TTempFolder Folder;
};

TEST_F(ImportTest, AFileFromOpenToClose) {
  const QString path = Write("people.txt", Addresses);
  auto file = TImportFile::Open({path, ";", "\"", true});
  ASSERT_TRUE(file);
  EXPECT_EQ(0, file->FieldCount());  // no current record before the first NextRecord
  ASSERT_TRUE(file->NextRecord());   // the header line, which the print job skips when asked
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ("Smith", Field(*file, 1));
  EXPECT_EQ("Leeds", Field(*file, 3));
  EXPECT_EQ(3, file->FieldCount());
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ("York", Field(*file, 3));
  EXPECT_FALSE(file->NextRecord());
  EXPECT_EQ(O_RDONLY, OpenAccessMode(path));
  QString text = "x";
  EXPECT_FALSE(file->NextRecord());
  EXPECT_FALSE(file->GetField(1, text));
  EXPECT_EQ("", text);
  file.reset();
  EXPECT_EQ(std::nullopt, OpenAccessMode(path));
}

TEST_F(ImportTest, FailedOpenSaysWhatToTellTheUser) {
  QString message;
  EXPECT_FALSE(TImportFile::Open({Folder.Path("missing.txt"), ";", "\"", true}, &message));
  EXPECT_EQ("Cannot open import file", message);
  EXPECT_FALSE(TImportFile::Open({Folder.Path("missing.dbf"), "", "", false}, &message));
  EXPECT_EQ("", message);
  EXPECT_FALSE(TImportFile::Open({"", "", "", false}, &message));
  EXPECT_FALSE(TImportFile::Open({Folder.Path(""), ";", "\"", true}, &message));  // a folder is no data file
  EXPECT_EQ("Cannot open import file", message);
}

TEST_F(ImportTest, SeveralFilesReadIndependently) {
  // A preview reading its own copy must not take records from the print job.
  const QString path = Write("people.txt", Addresses);
  auto job = TImportFile::Open({path, ";", "\"", true});
  ASSERT_TRUE(job);
  ASSERT_TRUE(job->NextRecord());
  ASSERT_TRUE(job->NextRecord());
  auto preview = TImportFile::Open({path, ";", "\"", true});
  ASSERT_TRUE(preview);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(preview->NextRecord());
  EXPECT_EQ(QStringList({"Jones", "2 Low Rd", "York"}), preview->Fields());
  EXPECT_EQ("Smith", Field(*job, 1));
  EXPECT_EQ(QStringList({"Name", "Street", "City"}), FirstRecordFields({path, ";", "\"", true}));
  EXPECT_EQ("Smith", Field(*job, 1));
  ASSERT_TRUE(job->NextRecord());
  EXPECT_EQ("Jones", Field(*job, 1));
}

TEST_F(ImportTest, FirstRecordFields) {
  EXPECT_EQ(QStringList({"a", "b"}), FirstRecordFields({Write("gap.txt", "a,b,,d\r\ne,f\r\n"), ",", "\"", true}));
  EXPECT_EQ(QStringList(), FirstRecordFields({Write("empty.txt", ""), ",", "\"", true}));
  const std::vector<TDbfField> fields = {{"NAME", 'C', 10}, {"CITY", 'C', 10}};
  const QString table = Write("people.dbf", DbfBytes(fields, {{{"Jones", "York"}, '*'}, {{"Smith", ""}}}));
  EXPECT_EQ(QStringList({"Smith", ""}), FirstRecordFields({table, "", "", false}));

  QString message;
  EXPECT_EQ(std::nullopt, FirstRecordFields({Folder.Path("missing.txt"), ",", "\"", true}, &message));
  EXPECT_EQ("Cannot open import file", message);
  EXPECT_EQ(std::nullopt, FirstRecordFields({Write("text.dbf", Addresses), "", "", false}, &message));
  EXPECT_EQ("", message);
}

}  // namespace
