// Changes of a file being edited elsewhere: written in place, saved as a new file renamed over
// it, written again unchanged, and the watcher ended from its own report.
#include "platform/FileWatcher.h"

#include "support/TempFolder.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Longer than the watcher waits for the file to settle.
constexpr int Quiet = 4 * TFileWatcher::SettleTime;

void Rename(const QString& from, const QString& to) { ASSERT_EQ(0, ::rename(qPrintable(from), qPrintable(to))); }

}  // namespace

TEST(FileWatcher, AWriteInPlaceIsReportedOnce) {
  TTempFolder folder;
  folder.WriteAll("doc.txt", "one");
  int changes = 0;
  TFileWatcher watcher(folder.Path("doc.txt"), [&] { ++changes; });
  folder.WriteAll("doc.txt", "two");
  EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 5000));
  QTest::qWait(Quiet);
  EXPECT_EQ(1, changes);
}

TEST(FileWatcher, ASaveThatReplacesTheFileIsReportedAndWatchedOn) {
  TTempFolder folder;
  folder.WriteAll("doc.png", "one");
  int changes = 0;
  TFileWatcher watcher(folder.Path("doc.png"), [&] { ++changes; });
  folder.WriteAll(".doc.png.new", "two");
  Rename(folder.Path(".doc.png.new"), folder.Path("doc.png"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 5000));
  folder.WriteAll("doc.png", "three");  // the new file is the one watched now
  EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 2; }, 5000));
}

TEST(FileWatcher, TheSameBytesAgainOrWhatTheOwnerWroteIsNoChange) {
  TTempFolder folder;
  folder.WriteAll("doc.txt", "same");
  int changes = 0;
  TFileWatcher watcher(folder.Path("doc.txt"), [&] { ++changes; });
  folder.WriteAll("doc.txt", "same");
  QTest::qWait(Quiet);
  EXPECT_EQ(0, changes);
  folder.WriteAll("doc.txt", "mine");
  watcher.Acknowledge();
  QTest::qWait(Quiet);
  EXPECT_EQ(0, changes);
}

TEST(FileWatcher, TheOwnerMayEndTheWatcherInTheReport) {
  TTempFolder folder;
  folder.WriteAll("doc.txt", "one");
  std::unique_ptr<TFileWatcher> watcher;
  watcher = std::make_unique<TFileWatcher>(folder.Path("doc.txt"), [&] { watcher.reset(); });
  folder.WriteAll("doc.txt", "two");
  EXPECT_TRUE(QTest::qWaitFor([&] { return watcher == nullptr; }, 5000));
  folder.WriteAll("doc.txt", "three");
  QTest::qWait(Quiet);  // nothing is left to report to
}
