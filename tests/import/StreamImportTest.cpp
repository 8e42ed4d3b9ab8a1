// Data from a pipe, a FIFO or a device: read once as it comes, the encoding decided from what has
// been read, and input without an end refused or ended with a message.
#include "ImportFixture.h"
#include "import/FileReader.h"
#include "import/ImportFile.h"

#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A FIFO in the test's folder with a writer that sends head, then body repeats times, then
// closes. A reader that stops early makes the writer's next write fail, which ends it.
class TFifoWriter {
public:
  TFifoWriter(const QString& path, QByteArray head, QByteArray body = {}, int repeats = 0) : Path(path) {
    mkfifo(QFile::encodeName(path).constData(), 0600);
    Writer = std::thread([this, head = std::move(head), body = std::move(body), repeats] {
      const int fd = open(QFile::encodeName(Path).constData(), O_WRONLY);
      bool ok = fd >= 0 && write(fd, head.constData(), size_t(head.size())) == head.size();
      for (int i = 0; ok && i < repeats; ++i) ok = write(fd, body.constData(), size_t(body.size())) == body.size();
      if (fd >= 0) close(fd);
    });
  }
  ~TFifoWriter() { Writer.join(); }

private:
  QString Path;
  std::thread Writer;
};

class StreamImportTest : public ::testing::Test {
protected:
  StreamImportTest() { OldPipe = std::signal(SIGPIPE, SIG_IGN); }
  ~StreamImportTest() override { std::signal(SIGPIPE, OldPipe); }

  static QStringList AllRecords(TImportFile& file) {
    QStringList records;
    while (file.NextRecord()) records.append(file.Fields().join('|'));
    return records;
  }

  TTempFolder Folder;
  void (*OldPipe)(int) = nullptr;
};

TEST_F(StreamImportTest, FifoIsReadOnceInEveryEncoding) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    QStringList Records;
  };
  const TCase cases[] = {
      {"UTF-8", "Name,City\nM\xC3\xBCller,Z\xC3\xBCrich\n", {"Name|City", "Müller|Zürich"}},
      {"Windows-1252", "M\xFCller;x\r\n", {"Müller;x"}},
      {"UTF-16",
       Bytes("\xFF\xFE"
             "a\0,\0b\0\n\0"),
       {"a|b"}},
      {"doubled quotes and blank lines at the end", "\"say \"\"hi\"\"\",x\r\n\r\n\r\n", {"say \"hi\"|x"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = Folder.Path(QString("fifo-%1").arg(&c - cases));
    TFifoWriter writer(path, c.Bytes);
    auto file = TImportFile::Open({path, ",", "\"", true});
    ASSERT_TRUE(file);
    EXPECT_EQ(c.Records, AllRecords(*file));
    EXPECT_EQ("", file->ReadError());
  }
}

// The first buffer decides: a stream whose Windows-1252 byte comes only after it is read as
// UTF-8 and keeps going (the one byte becomes a replacement character, nothing hangs).
TEST_F(StreamImportTest, LongStreamIsDecidedFromItsFirstBuffer) {
  const QByteArray row = "M\xC3\xBCller,Leeds\n";
  const int rows = int(3 * TFileReader::BufferSize / row.size());
  const QString path = Folder.Path("fifo");
  TFifoWriter writer(path, {}, row, rows);
  auto file = TImportFile::Open({path, ",", "\"", true});
  ASSERT_TRUE(file);
  const QStringList records = AllRecords(*file);
  ASSERT_EQ(rows, records.size());
  EXPECT_EQ("Müller|Leeds", records.back());
}

TEST_F(StreamImportTest, BinaryDeviceIsRefusedWithItsName) {
  QString message;
  EXPECT_EQ(nullptr, TImportFile::Open({"/dev/zero", ",", "\"", true}, &message));
  EXPECT_TRUE(message.contains("/dev/zero")) << message.toStdString();
  EXPECT_TRUE(message.contains("binary")) << message.toStdString();
}

TEST_F(StreamImportTest, EndlessRecordEndsTheDataWithAMessage) {
  const QString path = Folder.Path("fifo");
  TFifoWriter writer(path, "a,b\n", QByteArray(64 * 1024, 'x'), 1000);
  auto file = TImportFile::Open({path, ",", "\"", true});
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->NextRecord());
  EXPECT_EQ(QStringList({"a", "b"}), file->Fields());
  EXPECT_FALSE(file->NextRecord());
  EXPECT_FALSE(file->NextRecord());
  EXPECT_TRUE(file->ReadError().contains(path)) << file->ReadError().toStdString();
  file.reset();  // the writer's next write fails and it ends
}

// Whether a source can be tried is told without opening a stream, so that its data is not lost.
TEST_F(StreamImportTest, ReachableWithoutTakingAStreamsData) {
  EXPECT_EQ("/dev/stdin", DataFileName("-"));
  EXPECT_EQ(QDir::current().absoluteFilePath("people.csv"), DataFileName("people.csv"));
  EXPECT_EQ(QDir::current().absoluteFilePath("book.xlsx") + "?sheet=Orders", DataFileName("book.xlsx?sheet=Orders"));
  EXPECT_EQ("sqlite:x.db?table=t", DataFileName("sqlite:x.db?table=t"));
  const QString path = Folder.Path("fifo");
  mkfifo(QFile::encodeName(path).constData(), 0600);
  EXPECT_TRUE(ImportSourceReachable(path));  // would block if it opened the FIFO
  EXPECT_TRUE(ImportSourceReachable("sqlite:/data/x.db?table=t"));
  QString reason;
  EXPECT_FALSE(ImportSourceReachable(Folder.Path("missing.csv"), &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_FALSE(ImportSourceReachable(Folder.Path(""), &reason));
  EXPECT_EQ("it is a folder", reason);
}

}  // namespace
