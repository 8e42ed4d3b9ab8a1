/*
 * Tells whether another process has a file open, looking first for an office lock file beside it
 * and only then through the open files of the processes under /proc.
 */
#include "platform/desktop/FileUse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Processes of other users, and those that end meanwhile, cannot be read: they are passed over.
bool OpenedByAProcess(const QString& canonical) {
  const QString self = QString::number(QCoreApplication::applicationPid());
  const QStringList processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& pid : processes) {
    // Entries that are no process numbers, such as "self" or "sys", convert to 0 and drop out
    // here.
    if (pid == self || pid.toLongLong() <= 0) continue;
    const QFileInfoList fds = QDir("/proc/" + pid + "/fd").entryInfoList(QDir::Files | QDir::System);
    for (const QFileInfo& fd : fds)
      if (fd.symLinkTarget() == canonical) return true;
  }
  return false;
}

}  // namespace

bool FileInUse(const QString& fileName) {
  const QFileInfo file(fileName);
  if (!file.exists()) return false;
  if (QFileInfo::exists(file.dir().filePath(".~lock." + file.fileName() + "#"))) return true;
  // The links under /proc name resolved paths, so symbolic links in the file's own path must be
  // resolved before comparing.
  return OpenedByAProcess(file.canonicalFilePath());
}
