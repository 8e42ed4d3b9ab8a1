// The lock a print holds on its label from reading to saving, and the stamp that tells the
// designer another program saved the file.
#include "platform/desktop/FileLock.h"
#include "platform/desktop/FileStamp.h"

#include "support/TempFolder.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

TEST(FileLock, OneHolderAtATimeAndADeadHoldersLockIsTakenOver) {
  TTempFolder folder;
  const QString label = folder.Path("parcel.twl");
  TFileLock first(label), second(label);
  QString why;
  ASSERT_TRUE(first.Lock({}, &why)) << why.toStdString();
  EXPECT_TRUE(QFile::exists(folder.Path(".parcel.twl.lock")));
  EXPECT_FALSE(second.TryLock());
  first.Unlock();
  EXPECT_TRUE(second.TryLock());
  second.Unlock();
  EXPECT_FALSE(QFile::exists(folder.Path(".parcel.twl.lock")));

  // A holder that died (a process number no longer running) leaves a lock that is stale.
  QProcess gone;
  gone.start("true");
  ASSERT_TRUE(gone.waitForStarted());
  const qint64 pid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  folder.WriteAll(".parcel.twl.lock",
                  QByteArray::number(pid) + "\ntagwright\n" + QFile::encodeName(QSysInfo::machineHostName()) + "\n");
  EXPECT_TRUE(second.TryLock());
  second.Unlock();
}

TEST(FileLock, AFolderThatCannotBeWrittenSaysSo) {
  TFileLock lock("/proc/version");
  QString why;
  EXPECT_FALSE(lock.Lock({}, &why));
  EXPECT_FALSE(why.isEmpty());
}

TEST(FileStamp, ASaveByAnotherProgramChangesTheStamp) {
  TTempFolder folder;
  const QString label = folder.Path("parcel.twl");
  EXPECT_FALSE(TFileStamp::Of(label).Exists);
  folder.WriteAll("parcel.twl", "first");
  const TFileStamp read = TFileStamp::Of(label);
  EXPECT_TRUE(read.Exists);
  EXPECT_EQ(read, TFileStamp::Of(label));
  // Saved through a new file renamed over it, with as many bytes as before.
  folder.WriteAll("new.twl", "other");
  ASSERT_TRUE(QFile::remove(label) && QFile::rename(folder.Path("new.twl"), label));
  EXPECT_NE(read, TFileStamp::Of(label));
}
