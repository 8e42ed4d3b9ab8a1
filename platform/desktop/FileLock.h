#pragma once
// A file that a program reads, changes and writes back (a label whose serial numbers a print
// advances) is locked from before the read until after the write, so that two such programs
// take turns instead of both reading the same numbers. The lock is a small file beside it,
// ".NAME.lock", made and removed by the holder; one left by a program that died is taken over.

#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class TFileLock {
public:
  explicit TFileLock(const QString& fileName);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Takes the lock, waiting while another program holds it (waiting is told once, before the
  // wait). False, with why, when no lock can be made there (a folder that cannot be written).
  bool Lock(const std::function<void()>& waiting, QString* why);
  // Takes the lock only when nobody holds it.
  bool TryLock();
  // After a failed TryLock: another program holds it (not: no lock can be made there).
  bool HeldElsewhere() const;
  void Unlock();

  static QString LockFileName(const QString& fileName);

private:
  std::unique_ptr<QLockFile> File;
};
