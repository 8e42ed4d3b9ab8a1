// dBASE and FoxPro tables with memo files beside them, and the code page their header names.
#include "ImportFixture.h"
#include "import/ImportFile.h"
#include "import/MemoFile.h"

#include <gtest/gtest.h>

namespace {

// Rounds up to whole blocks: 708 bytes in blocks of 64 give (708 + 63) / 64 = 12 blocks, 768
// bytes. An exact multiple keeps its length.
QByteArray Padded(QByteArray bytes, int blockLength) {
  const qsizetype blocks = (bytes.size() + blockLength - 1) / blockLength;
  bytes.resize(blocks * blockLength, '\0');
  return bytes;
}

// Memo files as each kind's writer lays them out: the header block, then each memo from a fresh
// block. blocks receives the block number of each memo.
enum class TMemoKind { DBase3, DBase4, FoxPro };

// A memo's block number is the file's length before it is added, divided by the block length; this
// works because the header and each memo end on a block boundary. The three memos of
// MemoFieldsGiveTheirText get 1, 2, 4 for dBASE III, 1, 2, 3 for dBASE IV and 8, 9, 21 for FoxPro,
// whose 512-byte header takes eight blocks of 64. Numbers are appended, so blocks should come in
// empty.
QByteArray MemoBytes(TMemoKind kind, const QList<QByteArray>& memos, QList<int>& blocks) {
  const int blockLength = kind == TMemoKind::FoxPro ? 64 : kind == TMemoKind::DBase4 ? 1024 : 512;
  QByteArray file(kind == TMemoKind::FoxPro ? 512 : blockLength, '\0');
  // FoxPro keeps its block length big-endian at byte 6, dBASE IV little-endian at byte 20; dBASE
  // III has a fixed 512 and states none.
  if (kind == TMemoKind::FoxPro) qToBigEndian(uint16_t(blockLength), file.data() + 6);
  if (kind == TMemoKind::DBase4) qToLittleEndian(uint16_t(blockLength), file.data() + 20);
  for (const QByteArray& memo : memos) {
    blocks.append(int(file.size() / blockLength));
    QByteArray block;
    if (kind == TMemoKind::DBase3) block = memo + "\x1A\x1A";
    if (kind == TMemoKind::DBase4) block = QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray(4, '\0') + memo;
    // This length counts the 8 bytes in front of the text; FoxPro's, set below, counts the text
    // alone.
    if (kind == TMemoKind::DBase4) qToLittleEndian(uint32_t(memo.size() + 8), block.data() + 4);
    if (kind == TMemoKind::FoxPro) block = QByteArray(8, '\0') + memo;
    if (kind == TMemoKind::FoxPro)
      qToBigEndian(uint32_t(1), block.data()), qToBigEndian(uint32_t(memo.size()), block.data() + 4);
    file += Padded(block, blockLength);
  }
  // The header starts with the next free block, known only once all memos are in. For FoxPro the
  // big-endian number then overwrites this one.
  qToLittleEndian(uint32_t(file.size() / blockLength), file.data());
  if (kind == TMemoKind::FoxPro) qToBigEndian(uint32_t(file.size() / blockLength), file.data());
  return file;
}

struct TMemoCase {
  const char* Name;
  TMemoKind Kind;
  uint8_t Version;
  const char* MemoSuffix;
};

const TMemoCase MemoCases[] = {
    {"dBASE III", TMemoKind::DBase3, 0x83, "dbt"},
    {"dBASE IV", TMemoKind::DBase4, 0x8B, "DBT"},  // from DOS: the memo file's name in capitals
    {"FoxPro", TMemoKind::FoxPro, 0xF5, "fpt"},
};

class DBaseMemoTest : public ::testing::Test {
protected:
  TTempFolder Folder;
};

TEST_F(DBaseMemoTest, MemoFieldsGiveTheirText) {
  const QList<QByteArray> memos = {"Deliver to the back door.\r\nRing twice.", QByteArray(700, 'n'), "x"};
  for (const TMemoCase& c : MemoCases) {
    SCOPED_TRACE(c.Name);
    QList<int> blocks;
    const QByteArray memoFile = MemoBytes(c.Kind, memos, blocks);
    // The memo field holds the block number as text, right-justified in ten characters; the last
    // record leaves it blank, which means no memo.
    std::vector<TDbfRecord> records;
    for (int i = 0; i < memos.size(); ++i)
      records.push_back({{"Name" + QByteArray::number(i), QByteArray::number(blocks[i]).rightJustified(10)}});
    records.push_back({{"Blank", ""}});
    Folder.WriteAll("people.dbf", DbfBytes({{"NAME", 'C', 8}, {"NOTES", 'M', 10}}, records, c.Version));
    Folder.WriteAll(QString("people.") + c.MemoSuffix, memoFile);
    auto file = TImportFile::Open({Folder.Path("people.dbf"), "", "", false});
    ASSERT_TRUE(file);
    for (const QByteArray& memo : memos) {
      ASSERT_TRUE(file->NextRecord());
      // The memo's address less the start of the list is its index, 0 to 2, which is also the
      // number in the record's name.
      EXPECT_EQ(QStringList({"Name" + QString::number(&memo - memos.data()), QString::fromLatin1(memo)}),
                file->Fields());
    }
    ASSERT_TRUE(file->NextRecord());
    EXPECT_EQ(QStringList({"Blank", ""}), file->Fields());
    EXPECT_EQ(O_RDONLY, OpenAccessMode(Folder.Path(QString("people.") + c.MemoSuffix)));
    // The next case writes people.dbf again, and this memo file must not be left beside it.
    QFile::remove(Folder.Path(QString("people.") + c.MemoSuffix));
  }
}

// A missing memo file, a block past its end, a length that lies: empty or cut text, never the
// block number and never more than a memo may hold.
TEST_F(DBaseMemoTest, DamagedMemoFiles) {
  std::vector<TDbfRecord> records = {{{"1"}}, {{"99999"}}, {{"abc"}}};
  Folder.WriteAll("t.dbf", DbfBytes({{"NOTES", 'M', 10}}, records, 0x8B));
  auto file = TImportFile::Open({Folder.Path("t.dbf"), "", "", false});
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({""}), file->Fields());

  QByteArray memo(512, '\0');
  qToLittleEndian(uint16_t(512), memo.data() + 20);
  // The length claims 0x7FFFFFFF bytes while 100 KB follow, so the text must stop at
  // MaxMemoLength; the check needs that limit to be no more than 100 * 1024. With blocks of 512,
  // block 99999 would start some 51 million bytes in, far past the end, and "abc" is no number at
  // all.
  memo += QByteArray("\xFF\xFF\x08\x00\xFF\xFF\xFF\x7F", 8) + QByteArray(100 * 1024, 'y');
  Folder.WriteAll("t.dbt", memo);
  file = TImportFile::Open({Folder.Path("t.dbf"), "", "", false});
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(TMemoFile::MaxMemoLength, file->Fields().front().size());
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({""}), file->Fields());
  ASSERT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({""}), file->Fields());
}

// The header's language driver byte names the code page of fields and memos alike.
TEST_F(DBaseMemoTest, CodePageOfTheHeader) {
  struct TCase {
    uint8_t Driver;
    QByteArray Bytes;
    QString Text;
  };
  // 0x81 is ü in both 437 and 850, but 0xD5 is ı in 850 and not in 437, which tells the two apart.
  // For 0x00 the bytes are valid UTF-8; for 0xEE they are not, so Windows-1252 is used.
  const TCase cases[] = {
      {0x01, "M\x81ller \x9C", "Müller £"},          // 437
      {0x02, "M\x81ller \xD5", "Müller ı"},          // 850
      {0x03, "M\xFCller \x80", "Müller €"},          // 1252
      {0x57, "M\xFCller \x80", "Müller €"},          // 1252 (ANSI)
      {0xC9, "\xCC\xEE\xF1\xEA\xE2\xE0", "Москва"},  // 1251
      {0x00, "M\xC3\xBCller", "Müller"},             // not said: the bytes tell
      {0xEE, "M\xFCller", "Müller"},                 // unknown: the bytes tell
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Driver));
    QList<int> blocks;
    const QByteArray memoFile = MemoBytes(TMemoKind::DBase3, {c.Bytes}, blocks);
    QByteArray table =
        DbfBytes({{"NAME", 'C', 12}, {"NOTES", 'M', 10}}, {{{c.Bytes, QByteArray::number(blocks[0])}}}, 0x83);
    // Byte 29 is the language driver. The memo file carries no such byte, so its text depends on
    // this one too.
    table[29] = char(c.Driver);
    Folder.WriteAll("cp.dbf", table);
    Folder.WriteAll("cp.dbt", memoFile);
    auto file = TImportFile::Open({Folder.Path("cp.dbf"), "", "", false});
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->NextRecord());
    EXPECT_EQ(QStringList({c.Text, c.Text}), file->Fields());
  }
}

}  // namespace
