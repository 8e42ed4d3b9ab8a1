#pragma once
// Tells when a file's contents change: written in place, or replaced by a new file under its name
// (as most applications save), or made again after it was gone. A change is reported once the
// file has been quiet for a moment, and only when its bytes differ from those last seen, from
// the event loop: the owner may destroy the watcher in the call.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QTimer;

class TFileWatcher {
public:
  TFileWatcher(const QString& fileName, std::function<void()> changed);
  ~TFileWatcher();
  TFileWatcher(const TFileWatcher&) = delete;
  TFileWatcher& operator=(const TFileWatcher&) = delete;

  const QString& FileName() const { return Path; }
  // The file as it is now counts as seen (after the owner has written it itself).
  void Acknowledge();

  // How long the file must be quiet before a change counts, in milliseconds.
  static constexpr int SettleTime = 250;
  // Files up to this size are compared by their bytes; a larger one by its size, time and
  // identity, so that following a large file costs no reading of it.
  static constexpr qint64 HashedSize = qint64(16) << 20;
  // How many files the whole program watches at most: each costs the system's watches, and a
  // label naming thousands of links must not use them up. Watchers beyond it are refused.
  static constexpr int MaxWatched = 256;
  static int Watched();

private:
  void Touched();
  void Settled();
  QByteArray Digest() const;

  QString Path;
  std::function<void()> Changed;
  std::unique_ptr<QFileSystemWatcher> Watcher;
  std::unique_ptr<QTimer> Quiet;
  QByteArray Seen;
  std::shared_ptr<int> Alive = std::make_shared<int>(0);
  static int Count;
};
