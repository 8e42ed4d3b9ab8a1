/*
 * Checks the dBASE side of TImportFile: stepping over deleted records, finding the end, trimming
 * and decoding values, and refusing headers that cannot be read. DbfBytes builds the tables in
 * memory, the fixture writes them to a temporary folder, and some tests patch or shorten the bytes
 * in between. Unlike the text reader, this one answers true for an empty field, and it has record
 * 1 loaded before the first NextRecord.
 */
#include "ImportFixture.h"
#include "import/DBaseFile.h"
#include "import/ImportFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const std::vector<TDbfField> People = {{"NAME", 'C', 10}, {"CITY", 'C', 10}};

// The value behind a record's fields is its deletion flag: '*' marks Jones as deleted, so readers
// are expected to see Smith and Brown.
std::vector<TDbfRecord> ThreeWithSecondDeleted() {
  return {{{"Smith", "Leeds"}}, {{"Jones", "York"}, '*'}, {{"Brown", "Hull"}}};
}

class DBaseFileTest : public ::testing::Test {
protected:
  QString Write(const QByteArray& bytes) {
    Folder.WriteAll("data.dbf", bytes);
    return Folder.Path("data.dbf");
  }
  std::unique_ptr<TImportFile> Open(const QByteArray& bytes) {
    return TImportFile::Open({Write(bytes), ",", "\"", false});
  }
  // True is expected even for an empty value; false is kept for numbers outside the table's
  // fields.
  static QString Field(TImportFile& file, int fieldNo) {
    QString text;
    EXPECT_TRUE(file.GetField(fieldNo, text)) << "field " << fieldNo;
    return text;
  }

  TTempFolder Folder;
};

TEST_F(DBaseFileTest, DeletedRecordIsSkippedAndTheEndIsAShortRead) {
  QByteArray table = DbfBytes(People, ThreeWithSecondDeleted());
  qToLittleEndian(uint32_t(99), table.data() + 4);  // a record count that lies changes nothing
  auto file = Open(table);
  ASSERT_TRUE(file);
  EXPECT_EQ(2, file->FieldCount());
  EXPECT_EQ("Smith", Field(*file, 1));  // record 1 is in the buffer from the start
  // The first call must give record 1 again rather than move on to Brown, or a loop over
  // NextRecord would miss it.
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ("Smith", Field(*file, 1));
  EXPECT_EQ("Leeds", Field(*file, 2));
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ("Brown", Field(*file, 1));
  EXPECT_EQ("Hull", Field(*file, 2));
  EXPECT_FALSE(file->NextRecord());
  EXPECT_FALSE(file->NextRecord());
  // After the end: true with an empty text for the table's fields, false beyond them.
  EXPECT_EQ("", Field(*file, 2));
  EXPECT_EQ(2, file->FieldCount());
  QString text = "x";
  EXPECT_FALSE(file->GetField(0, text));
  EXPECT_FALSE(file->GetField(3, text));
  EXPECT_EQ("", text);
}

TEST_F(DBaseFileTest, EndWithoutTheEndMarker) {
  // chopped(1) takes off the end marker, the last byte, so the failed read of a third record has
  // to end the table.
  auto file = Open(DbfBytes(People, {{{"Smith", "Leeds"}}, {{"Brown", "Hull"}}}).chopped(1));
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->NextRecord());
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ("Brown", Field(*file, 1));
  EXPECT_FALSE(file->NextRecord());
}

// A memo field gives its memo's text (DBaseMemoTest), never the block number: with no memo file
// beside the table it is empty.
TEST_F(DBaseFileTest, SpacesAroundValuesGoAndTypesAreNotInterpreted) {
  const std::vector<TDbfField> fields = {
      {"CITY", 'C', 10}, {"BLANK", 'C', 6}, {"AMOUNT", 'N', 8}, {"DUE", 'D', 8}, {"PAID", 'L', 1}, {"NOTES", 'M', 10},
  };
  auto file = Open(DbfBytes(fields, {{{"  Leeds   ", "", "   42.50", "20240131", "T", "        17"}}}));
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({"Leeds", "", "42.50", "20240131", "T", ""}), file->Fields());
}

TEST_F(DBaseFileTest, ZeroBytesEndAValue) {
  // A value is cut at its first zero byte and then trimmed, so "  Leeds " loses its spaces too.
  // Bytes() keeps the zeros that a plain literal would end at.
  auto file = Open(DbfBytes(People, {{{Bytes("Smith\0\0\0\0\0"), Bytes("  Leeds \0\0")}}}));
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({"Smith", "Leeds"}), file->Fields());
}

TEST_F(DBaseFileTest, TextEncodingOfTheRecords) {
  auto utf8 = Open(DbfBytes(People, {{{"M\xC3\xBCller", "K\xC3\xB6ln"}}}));
  ASSERT_TRUE(utf8 && utf8->NextRecord());
  EXPECT_EQ(QStringList({"Müller", "Köln"}), utf8->Fields());
  // 0xFC and 0xF6 followed by plain letters are not valid UTF-8, so the bytes are read as
  // Windows-1252.
  auto cp1252 = Open(DbfBytes(People, {{{"M\xFCller", "K\xF6ln"}}}));
  ASSERT_TRUE(cp1252 && cp1252->NextRecord());
  EXPECT_EQ(QStringList({"Müller", "Köln"}), cp1252->Fields());
}

TEST_F(DBaseFileTest, VersionBytes) {
  for (const uint8_t version : {0x03, 0x83, 0xF5, 0x8B}) {
    auto file = Open(DbfBytes(People, ThreeWithSecondDeleted(), version));
    EXPECT_TRUE(file && file->NextRecord()) << int(version);
  }
  for (const uint8_t version : {0x30, 0x31, 0x02, 0x04, 0x00, 0xFF})
    EXPECT_FALSE(Open(DbfBytes(People, ThreeWithSecondDeleted(), version))) << int(version);
}

TEST_F(DBaseFileTest, HeadersItCannotReadAreRefused) {
  const QByteArray good = DbfBytes(People, ThreeWithSecondDeleted());
  // Offset 8 holds the header length and offset 10 the record length, both 16 bits, so a case
  // spoils one number of an otherwise good table. The header is 32 bytes plus 32 for each field:
  // 32 + 31 leaves no whole descriptor, and 32 + 256 * 32 = 8224 would mean 256 fields.
  auto with = [&](int offset, int16_t value) {
    QByteArray bytes = good;
    SetInt16(bytes, offset, value);
    return bytes;
  };
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"empty file", QByteArray()},
      {"header cut short", good.left(31)},
      {"descriptors cut short", good.left(32 + 32 + 16)},
      {"header length gives no field", with(8, 32 + 31)},
      {"header length below the header", with(8, 0)},
      {"negative header length", with(8, -32768)},
      {"more than 255 fields", with(8, 32 + 256 * 32)},
      {"zero record length", with(10, 0)},
      {"negative record length", with(10, -1)},
      {"record longer than the buffer", with(10, TDBaseFile::MaxRecordLength + 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(Open(c.Bytes));
    // Starts as "x" to prove that a refusal clears the message instead of leaving it alone.
    QString message = "x";
    EXPECT_FALSE(TImportFile::Open({Write(c.Bytes), "", "", false}, &message));
    EXPECT_EQ("", message);  // dBASE failures are explained by the callers
  }
}

TEST_F(DBaseFileTest, LargestTableItReads) {
  std::vector<TDbfField> fields(TDBaseFile::MaxFields, {"F", 'C', 19});
  // The deletion flag takes 1 byte and the first 254 fields 19 each, 4826 together; the last field
  // gets what remains, which makes the record exactly MaxRecordLength.
  fields.back().Length = TDBaseFile::MaxRecordLength - 1 - 19 * (TDBaseFile::MaxFields - 1);
  QList<QByteArray> values(TDBaseFile::MaxFields, "v");
  // Puts "last" into the final four bytes of the record, so a read that stops one byte early would
  // lose its end.
  values.back() = QByteArray(fields.back().Length - 4, ' ') + "last";
  auto file = Open(DbfBytes(fields, {{values}, {values}}));
  ASSERT_TRUE(file);
  EXPECT_EQ(255, file->FieldCount());
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(file->NextRecord());
    EXPECT_EQ("v", Field(*file, 254));
    EXPECT_EQ("last", Field(*file, 255));
  }
  EXPECT_FALSE(file->NextRecord());
}

TEST_F(DBaseFileTest, FieldReachingPastTheRecordKeepsWhatIsInside) {
  // The descriptors add up to 11 bytes a record, the header says 8: the records are 8 bytes
  // apart and only 3 bytes of the second field lie inside each.
  const std::vector<TDbfField> fields = {{"NAME", 'C', 4}, {"CITY", 'C', 6}};
  // The deletion flag takes 1 byte and NAME 4, so 8 - 1 - 4 = 3 bytes remain and "Leeds" gives
  // "Lee".
  auto file = Open(DbfBytes(fields, {{{"Bob", "Leeds"}}, {{"Ann", "York"}}}, 0x03, 8));
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({"Bob", "Lee"}), file->Fields());
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({"Ann", "Yor"}), file->Fields());
  EXPECT_FALSE(file->NextRecord());
}

TEST_F(DBaseFileTest, ReadOnlyTableIsOpenedForReadingOnly) {
  const QByteArray table = DbfBytes(People, ThreeWithSecondDeleted());
  const QString path = Write(table);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  auto file = TImportFile::Open({path, "", "", false});
  ASSERT_TRUE(file);
  // The permissions alone prove little, as a superuser may write regardless, so the mode of the
  // open file is checked too.
  EXPECT_EQ(O_RDONLY, OpenAccessMode(path));
  while (file->NextRecord()) {
  }
  file.reset();
  // Destroying the reader must also close the table.
  EXPECT_EQ(std::nullopt, OpenAccessMode(path));
  EXPECT_EQ(table, Folder.ReadAll("data.dbf"));
}

}  // namespace
