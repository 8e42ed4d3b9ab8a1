/*
 * Guards a file with a QLockFile beside it. Lock first tries without waiting, and only when
 * another holder is found does it tell the caller and block. The error QLockFile keeps from its
 * last attempt separates a busy lock from one that cannot be made.
 */
#include "platform/desktop/FileLock.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

TFileLock::TFileLock(const QString& fileName) : File(std::make_unique<QLockFile>(LockFileName(fileName))) {
  // Held only for one print; a holder that died leaves a lock its process number shows stale.
  File->setStaleLockTime(0);
}

// Destroying the QLockFile releases a lock that is still held.
TFileLock::~TFileLock() = default;

// "/home/a/x.lbl" gives "/home/a/.x.lbl.lock".
QString TFileLock::LockFileName(const QString& fileName) {
  const QFileInfo info(fileName);
  return info.absoluteDir().filePath('.' + info.fileName() + ".lock");
}

bool TFileLock::Lock(const std::function<void()>& waiting, QString* why) {
  if (File->tryLock(0)) return true;
  if (File->error() == QLockFile::LockFailedError) {
    if (waiting) waiting();
    // A negative time waits without limit, so waiting is the caller's last chance to say
    // something.
    if (File->tryLock(-1)) return true;
  }
  if (why)
    *why = File->error() == QLockFile::PermissionError
               ? QCoreApplication::translate("Message", "no lock can be made beside it: the folder cannot be written")
               : QCoreApplication::translate("Message", "it cannot be locked");
  return false;
}

bool TFileLock::TryLock() { return File->tryLock(0); }

bool TFileLock::HeldElsewhere() const { return File->error() == QLockFile::LockFailedError; }

void TFileLock::Unlock() { File->unlock(); }
