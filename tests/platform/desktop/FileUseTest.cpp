// Whether an application still has a file open: a process holding it, or an office suite's lock.
#include "platform/desktop/FileUse.h"

#include <QProcess>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

TEST(FileUse, AFileIsInUseWhileAProcessHoldsItOrALockFileStandsBesideIt) {
  TTempFolder dir;
  dir.WriteAll("letter.odt", "PK");
  const QString file = dir.Path("letter.odt");
  EXPECT_FALSE(FileInUse(file));
  EXPECT_FALSE(FileInUse(dir.Path("nosuch.odt")));
  QProcess holder;
  holder.start("sh", {"-c", "exec 3<\"$0\"; echo ready; exec sleep 30", file});
  ASSERT_TRUE(holder.waitForReadyRead(5000));
  EXPECT_TRUE(FileInUse(file));
  holder.kill();
  holder.waitForFinished();
  EXPECT_FALSE(FileInUse(file));
  dir.WriteAll(".~lock.letter.odt#", ",user,host,01.01.2026 10:00,user;");
  EXPECT_TRUE(FileInUse(file));
}
