#include "ImportFixture.h"
#include "import/Import.h"
#include "import/ImportFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QByteArray Addresses = "Name;Street;City\r\nSmith;1 High St;Leeds\r\nJones;2 Low Rd;York\r\n";

class ImportTest : public ::testing::Test {
protected:
  ~ImportTest() override { CloseImport(); }
  QString Write(const QString& name, const QByteArray& bytes) {
    Folder.WriteAll(name, bytes);
    return Folder.Path(name);
  }
  static QString Field(int fieldNo) {
    QString text;
    GetField(fieldNo, text);
    return text;
  }

  TTempFolder Folder;
};

TEST_F(ImportTest, ProgramWideFileFromOpenToClose) {
  const QString path = Write("people.txt", Addresses);
  ASSERT_TRUE(OpenImport(path, ";", "\"", true));
  EXPECT_EQ("", ImportOpenMessage());
  EXPECT_EQ(0, FieldCount());  // no current record before the first NextRecord
  ASSERT_TRUE(NextRecord());   // the header line, which the print job skips when asked
  ASSERT_TRUE(NextRecord());
  EXPECT_EQ("Smith", Field(1));
  EXPECT_EQ("Leeds", Field(3));
  EXPECT_EQ(3, FieldCount());
  ASSERT_TRUE(NextRecord());
  EXPECT_EQ("York", Field(3));
  EXPECT_FALSE(NextRecord());
  EXPECT_EQ(O_RDONLY, OpenAccessMode(path));
  CloseImport();
  EXPECT_EQ(std::nullopt, OpenAccessMode(path));
  QString text = "x";
  EXPECT_FALSE(NextRecord());
  EXPECT_FALSE(GetField(1, text));
  EXPECT_EQ("", text);
  EXPECT_EQ(0, FieldCount());
  CloseImport();  // closing twice does no harm
}

TEST_F(ImportTest, OpeningAgainReplacesTheOpenFile) {
  const QString first = Write("first.txt", "a\r\n");
  ASSERT_TRUE(OpenImport(first, ";", "\"", true));
  ASSERT_TRUE(OpenImport(Write("second.txt", "b\r\n"), ";", "\"", true));
  EXPECT_EQ(std::nullopt, OpenAccessMode(first));
  ASSERT_TRUE(NextRecord());
  EXPECT_EQ("b", Field(1));
}

TEST_F(ImportTest, FailedOpenSaysWhatToTellTheUser) {
  ASSERT_TRUE(OpenImport(Write("people.txt", Addresses), ";", "\"", true));
  EXPECT_FALSE(OpenImport(Folder.Path("missing.txt"), ";", "\"", true));
  EXPECT_EQ("Cannot open import file", ImportOpenMessage());
  EXPECT_FALSE(NextRecord());  // the file open before is gone too
  EXPECT_EQ(0, FieldCount());
  EXPECT_FALSE(OpenImport(Folder.Path("missing.dbf"), "", "", false));
  EXPECT_EQ("", ImportOpenMessage());
  EXPECT_FALSE(OpenImport("", "", "", false));
  EXPECT_FALSE(OpenImport(Folder.Path(""), ";", "\"", true));  // a folder is no data file
  EXPECT_EQ("Cannot open import file", ImportOpenMessage());
}

TEST_F(ImportTest, ImportFileExists) {
  EXPECT_TRUE(ImportFileExists(Write("people.txt", Addresses)));
  EXPECT_TRUE(ImportFileExists(Write("empty.txt", "")));
  EXPECT_FALSE(ImportFileExists(Folder.Path("missing.txt")));
  EXPECT_FALSE(ImportFileExists(Folder.Path("")));
  EXPECT_FALSE(ImportFileExists(""));
  EXPECT_EQ(std::nullopt, OpenAccessMode(Folder.Path("people.txt")));
}

TEST_F(ImportTest, UnreadableFileDoesNotExist) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const QString locked = Write("locked.txt", Addresses);
  QFile::setPermissions(locked, QFileDevice::WriteOwner);
  EXPECT_FALSE(ImportFileExists(locked));
}

TEST_F(ImportTest, SeveralFilesReadIndependently) {
  // A preview reading its own copy must not take records from the print job.
  const QString path = Write("people.txt", Addresses);
  ASSERT_TRUE(OpenImport(path, ";", "\"", true));
  ASSERT_TRUE(NextRecord());
  ASSERT_TRUE(NextRecord());
  auto preview = TImportFile::Open({path, ";", "\"", true});
  ASSERT_TRUE(preview);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(preview->NextRecord());
  EXPECT_EQ(QStringList({"Jones", "2 Low Rd", "York"}), preview->Fields());
  EXPECT_EQ("Smith", Field(1));
  EXPECT_EQ(QStringList({"Name", "Street", "City"}), FirstRecordFields({path, ";", "\"", true}));
  EXPECT_EQ("Smith", Field(1));
  ASSERT_TRUE(NextRecord());
  EXPECT_EQ("Jones", Field(1));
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
