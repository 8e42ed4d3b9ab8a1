// Changes of a file being edited elsewhere: written in place, saved as a new file renamed over
// it, written again unchanged, and the watcher ended from its own report.
#include "platform/desktop/FileWatcher.h"

#include "support/TempFolder.h"

#include <QFile>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Longer than the watcher waits for the file to settle.
constexpr int Quiet = 4 * TFileWatcher::SettleTime;

class FileWatcher : public ::testing::Test {
protected:
  // A file with these contents, watched, its changes counted.
  void Watch(const QString& name, const QByteArray& contents) {
    Folder.WriteAll(name, contents);
    Watcher = std::make_unique<TFileWatcher>(Folder.Path(name), [this] { ++Changes; });
  }
  bool WaitForChanges(int count) {
    return QTest::qWaitFor([&] { return Changes == count; }, 5000);
  }

  TTempFolder Folder;
  int Changes = 0;
  std::unique_ptr<TFileWatcher> Watcher;
};

}  // namespace

TEST_F(FileWatcher, AWriteInPlaceIsReportedOnce) {
  Watch("doc.txt", "one");
  Folder.WriteAll("doc.txt", "two");
  EXPECT_TRUE(WaitForChanges(1));
  QTest::qWait(Quiet);
  EXPECT_EQ(1, Changes);
}

TEST_F(FileWatcher, ASaveThatReplacesTheFileIsReportedAndWatchedOn) {
  Watch("doc.png", "one");
  Folder.WriteAll(".doc.png.new", "two");
  ASSERT_EQ(0, std::rename(qPrintable(Folder.Path(".doc.png.new")), qPrintable(Folder.Path("doc.png"))));
  ASSERT_TRUE(WaitForChanges(1));
  Folder.WriteAll("doc.png", "three");  // the new file is the one watched now
  EXPECT_TRUE(WaitForChanges(2));
}

TEST_F(FileWatcher, TheSameBytesAgainOrWhatTheOwnerWroteIsNoChange) {
  Watch("doc.txt", "same");
  Folder.WriteAll("doc.txt", "same");
  QTest::qWait(Quiet);
  EXPECT_EQ(0, Changes);
  Folder.WriteAll("doc.txt", "mine");
  Watcher->Acknowledge();
  QTest::qWait(Quiet);
  EXPECT_EQ(0, Changes);
}

TEST_F(FileWatcher, TheOwnerMayEndTheWatcherInTheReport) {
  Folder.WriteAll("doc.txt", "one");
  Watcher = std::make_unique<TFileWatcher>(Folder.Path("doc.txt"), [this] { Watcher.reset(); });
  Folder.WriteAll("doc.txt", "two");
  EXPECT_TRUE(QTest::qWaitFor([&] { return Watcher == nullptr; }, 5000));
  Folder.WriteAll("doc.txt", "three");
  QTest::qWait(Quiet);  // nothing is left to report to
}
