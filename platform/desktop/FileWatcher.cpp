#include "platform/desktop/FileWatcher.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

int TFileWatcher::Count = 0;

int TFileWatcher::Watched() { return Count; }

TFileWatcher::TFileWatcher(const QString& fileName, std::function<void()> changed)
    : Path(QFileInfo(fileName).absoluteFilePath()), Changed(std::move(changed)),
      Watcher(std::make_unique<QFileSystemWatcher>()), Quiet(std::make_unique<QTimer>()) {
  Quiet->setSingleShot(true);
  Quiet->setInterval(SettleTime);
  QObject::connect(Quiet.get(), &QTimer::timeout, [this] { Settled(); });
  QObject::connect(Watcher.get(), &QFileSystemWatcher::fileChanged, [this] { Touched(); });
  QObject::connect(Watcher.get(), &QFileSystemWatcher::directoryChanged, [this] { Touched(); });
  // The folder tells of a file saved under a new name and renamed over this one.
  Watcher->addPath(QFileInfo(Path).absolutePath());
  Watcher->addPath(Path);
  Seen = Digest();
  ++Count;
}

TFileWatcher::~TFileWatcher() { --Count; }

void TFileWatcher::Acknowledge() { Seen = Digest(); }

void TFileWatcher::Touched() {
  // A replaced file is a new one: it has to be watched again.
  if (!Watcher->files().contains(Path) && QFileInfo::exists(Path)) Watcher->addPath(Path);
  Quiet->start();
}

void TFileWatcher::Settled() {
  const QByteArray now = Digest();
  if (now.isEmpty() || now == Seen) return;  // gone (perhaps for a moment) or unchanged
  Seen = now;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [alive = std::weak_ptr<int>(Alive), this] {
        if (alive.expired()) return;
        const std::function<void()> changed = Changed;  // the call may end this watcher
        changed();
      },
      Qt::QueuedConnection);
}

QByteArray TFileWatcher::Digest() const {
  const QFileInfo info(Path);
  if (!info.isFile()) return QByteArray();
  if (info.size() > HashedSize)
    return QString("%1 %2 %3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch())
        .toLatin1();
  QFile file(Path);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return QByteArray();
  return hash.result();
}
