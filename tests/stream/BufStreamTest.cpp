/*
 * Exercises the buffered file stream in its create, read, write-only and read-write modes. A
 * created stream collects its bytes in a temporary file, and Close() or the destructor puts that
 * in place of the target, but only if no error has occurred. The open modes work on the existing
 * file itself. Errors stay in Status, with a system code in ErrorInfo where there is one, so the
 * tests compare both of these and the bytes and files left in the folder.
 */
#include "stream/BufStream.h"
#include "support/DiskFull.h"
#include "support/OrdinaryUser.h"

#include "Bytes.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The values run 3, 10, 17 and so on, and repeat only after 256 bytes, so a byte lost or doubled
// at a buffer edge shows in the comparison.
QByteArray Pattern(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = char(i * 7 + 3);
  return bytes;
}

// Files in the folder other than the ones named: a temporary file left behind.
QStringList Leftovers(const TTempFolder& folder, const QStringList& expected) {
  // Hidden files and folders are listed too, since a temporary file may have a name that starts
  // with a dot.
  QStringList names = QDir(folder.Path("")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& name : expected) names.removeAll(name);
  return names;
}

class BufStream : public ::testing::Test {
protected:
  TTempFolder Folder;
};

}  // namespace

TEST_F(BufStream, CreateWritesThroughASmallBuffer) {
  const QByteArray data = Pattern(1000);
  {
    TBufStream s(Folder.Path("a.twl"), stCreate, 7);  // many buffer refills
    ASSERT_EQ(stOk, s.Status);
    // 600 is 85 × 7 + 5, so five bytes still wait in the buffer when the position is asked for,
    // and GetPos() has to count them.
    s.WriteBytes(data.left(600));
    EXPECT_EQ(600, s.GetPos());
    s.WriteBytes(data.mid(600));
    EXPECT_EQ(1000, s.GetSize());
    // Closed by hand because the status of the commit could not be read after the destructor.
    s.Close();
    EXPECT_EQ(stOk, s.Status);
  }
  EXPECT_EQ(data, Folder.ReadAll("a.twl"));
  EXPECT_TRUE(Leftovers(Folder, {"a.twl"}).isEmpty());

  TBufStream r(Folder.Path("a.twl"), stOpenRead, 512);
  EXPECT_EQ(data, r.ReadBytes(1000));
  EXPECT_EQ(stOk, r.Status);
}

TEST_F(BufStream, TheOldFileStaysUntilTheNewOneIsCommitted) {
  Folder.WriteAll("a.twl", "old");
  TBufStream s(Folder.Path("a.twl"), stCreate, 4);
  s.WriteBytes(Pattern(100));
  // Flush() empties the buffer but must not touch the target; only the commit does that.
  s.Flush();
  EXPECT_EQ(QByteArray("old"), Folder.ReadAll("a.twl"));
  s.Close();
  EXPECT_EQ(Pattern(100), Folder.ReadAll("a.twl"));
}

TEST_F(BufStream, TheDestructorCommitsASoundSave) {
  {
    TBufStream s(Folder.Path("b.twl"), stCreate, 512);
    // The low byte is written first, so 0x0201 becomes 01 02.
    s.WriteInt(0x0201);
  }
  EXPECT_EQ(Hex("01 02"), Folder.ReadAll("b.twl"));
}

TEST_F(BufStream, AFailedSaveIsDiscardedAndTheOldFileKept) {
  Folder.WriteAll("a.twl", "old");
  {
    TBufStream s(Folder.Path("a.twl"), stCreate, 512);
    // More than the buffer of 512 holds, so part of the data has already been written out when the
    // error comes.
    s.WriteBytes(Pattern(2000));
    s.Error(stPutError, 1);  // e.g. an object of an unregistered type
  }
  EXPECT_EQ(QByteArray("old"), Folder.ReadAll("a.twl"));
  EXPECT_TRUE(Leftovers(Folder, {"a.twl"}).isEmpty());
}

TEST_F(BufStream, ADiskThatFillsUpIsAWriteErrorAndTheOldFileIsKept) {
  Folder.WriteAll("a.twl", "old");
  // Copied out of the block, because the stream ends there, and the file size limit after it.
  int16_t status = 0, info = 0;
  {
    // A file size limit makes the temporary file hit "disk full" part way through.
    TDiskFull full(1500);
    ASSERT_TRUE(full.Active());
    TBufStream s(Folder.Path("a.twl"), stCreate, 512);
    // 4000 bytes against a limit of 1500, so the failure comes after some writes have succeeded.
    s.WriteBytes(Pattern(4000));
    s.Close();
    status = s.Status;
    info = s.ErrorInfo;
  }
  EXPECT_EQ(stWriteError, status);
  EXPECT_EQ(0, info);
  EXPECT_EQ(QByteArray("old"), Folder.ReadAll("a.twl"));
  EXPECT_TRUE(Leftovers(Folder, {"a.twl"}).isEmpty());
}

TEST_F(BufStream, ACommitThatCannotReplaceTheTargetIsReported) {
  const QString target = Folder.Path("a.twl");
  TBufStream s(target, stCreate, 512);
  ASSERT_EQ(stOk, s.Status);
  s.WriteInt(1);
  // The name is taken by a folder with content before the rename: it cannot be replaced.
  ASSERT_TRUE(QDir().mkpath(target + "/inside"));
  // The stream was sound up to here, so the failure can only come from the commit, and ErrorInfo
  // must carry the system's reason.
  s.Close();
  EXPECT_EQ(stError, s.Status);
  EXPECT_NE(0, s.ErrorInfo);
  EXPECT_TRUE(QFileInfo(target + "/inside").isDir());
  EXPECT_TRUE(Leftovers(Folder, {"a.twl"}).isEmpty());
}

TEST_F(BufStream, AReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile) {
  Folder.WriteAll("a.twl", "old");
  const QString dir = Folder.Path("");
  MakeReadOnlyFolder(dir);
  // Root is not held back by folder permissions, so the attempt runs as an ordinary user. Its
  // verdict comes back as a number, 0 when status and error code are as expected.
  const int refused = RunAsOrdinaryUser([&] {
    TBufStream s(Folder.Path("a.twl"), stCreate, 512);
    s.WriteInt(1);
    return s.Status == stInitError && s.ErrorInfo == EACCES ? 0 : 1;
  });
  // Undone before the checks, so that the folder can be removed whatever they find.
  MakeWritableAgain(dir);
  EXPECT_EQ(0, refused) << "stInitError with EACCES";
  EXPECT_EQ(QByteArray("old"), Folder.ReadAll("a.twl"));
  EXPECT_TRUE(Leftovers(Folder, {"a.twl"}).isEmpty());
}

TEST_F(BufStream, OpeningFailures) {
  TBufStream missing(Folder.Path("none.twl"), stOpenRead, 512);
  EXPECT_EQ(stInitError, missing.Status);
  EXPECT_EQ(ENOENT, missing.ErrorInfo);
  // Using a stream that failed to open is harmless: Get() returns null and the first error stays.
  EXPECT_EQ(nullptr, missing.Get());
  EXPECT_EQ(stInitError, missing.Status);

  TBufStream noFolder(Folder.Path("none/a.twl"), stCreate, 512);
  EXPECT_EQ(stInitError, noFolder.Status);
  EXPECT_EQ(ENOENT, noFolder.ErrorInfo);

  Folder.WriteAll("a.twl", "old");
  // A buffer of no bytes is refused without a system error, so ErrorInfo is 0. The write and
  // Close() after it must leave the old file alone.
  TBufStream noBuffer(Folder.Path("a.twl"), stCreate, 0);
  EXPECT_EQ(stInitError, noBuffer.Status);
  EXPECT_EQ(0, noBuffer.ErrorInfo);
  noBuffer.WriteInt(1);
  noBuffer.Close();
  EXPECT_EQ(QByteArray("old"), Folder.ReadAll("a.twl"));
}

TEST_F(BufStream, ReadingPastTheEndZeroFillsTheWholeDestination) {
  Folder.WriteAll("a.twl", Hex("01 02 03 04 05 06 07 08 09 0A"));
  TBufStream r(Folder.Path("a.twl"), stOpenRead, 3);
  uint8_t b[6];
  // Six bytes through a buffer of three need more than one fill.
  r.Read(b, 6);
  EXPECT_EQ(0, std::memcmp(b, "\x01\x02\x03\x04\x05\x06", 6));
  // Filled with 0xEE first, so bytes left untouched would show. Even the four that could be read
  // must come back as zero.
  std::memset(b, 0xEE, sizeof b);
  r.Read(b, 6);  // 4 remain
  EXPECT_EQ(stReadError, r.Status);
  for (uint8_t v : b) EXPECT_EQ(0, v);
  EXPECT_EQ(0, r.ReadWord());  // latched
}

TEST_F(BufStream, OpenWriteChangesTheFileInPlace) {
  Folder.WriteAll("a.twl", Hex("01 02 03 04"));
  {
    TBufStream s(Folder.Path("a.twl"), stOpenWrite, 512);
    ASSERT_EQ(stOk, s.Status);
    s.Seek(1);
    s.WriteByte(0xAA);
    // The refused read sets an error, yet the byte written before it still reaches the file: there
    // is no temporary file to discard in this mode.
    EXPECT_EQ(0, s.ReadByte());  // write only
    EXPECT_EQ(stError, s.Status);
  }
  EXPECT_EQ(Hex("01 AA 03 04"), Folder.ReadAll("a.twl"));
}

TEST_F(BufStream, OpenReadsAndWritesSeeksAndTruncates) {
  Folder.WriteAll("a.twl", Hex("01 02 03 04 05 06"));
  {
    TBufStream s(Folder.Path("a.twl"), stOpen, 4);
    // The buffer of four reads ahead past position 2. The write that follows must go to the
    // logical position, not to where the file was read up to.
    EXPECT_EQ(0x0201, s.ReadWord());
    s.WriteWord(0xBBAA);  // at position 2, after the read-ahead
    EXPECT_EQ(4, s.GetPos());
    EXPECT_EQ(0x05, s.ReadByte());
    s.Seek(0);
    EXPECT_EQ(0x01, s.ReadByte());
    // Cuts at the current position: five bytes stay and the 06 goes.
    s.Seek(5);
    s.Truncate();
    EXPECT_EQ(5, s.GetSize());
    EXPECT_EQ(stOk, s.Status);
  }
  EXPECT_EQ(Hex("01 02 AA BB 05"), Folder.ReadAll("a.twl"));
}
