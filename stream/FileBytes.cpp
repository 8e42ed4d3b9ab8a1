#include "stream/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads until the end or past limit, in whole chunks (some /proc files refuse reads of odd
// sizes); false on a read error. Plain reads, because Qt stops at the stated size, which a
// /proc file gives as 0.
bool ReadUpTo(int fd, qint64 limit, QByteArray* bytes) {
  constexpr qint64 Chunk = 1 << 20;
  while (bytes->size() <= limit) {
    const qint64 at = bytes->size();
    bytes->resize(at + Chunk);
    const ssize_t got = ::read(fd, bytes->data() + at, size_t(Chunk));
    if (got < 0 && errno == EINTR) {
      bytes->resize(at);
      continue;
    }
    bytes->resize(at + std::max<ssize_t>(got, 0));
    if (got < 0) return false;
    if (got == 0) break;
  }
  return true;
}

}  // namespace

TFileBytes ReadFileBytes(const QString& path, qint64 limit, QByteArray* bytes) {
  bytes->clear();
  const QFileInfo info(path);
  if (!info.exists()) return TFileBytes::Missing;
  if (!info.isFile()) return TFileBytes::NotAFile;
  if (info.size() > limit) return TFileBytes::TooLarge;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return TFileBytes::Missing;
  const bool read = ReadUpTo(fd, limit, bytes);
  ::close(fd);
  if (!read) {
    bytes->clear();
    return TFileBytes::Missing;
  }
  if (bytes->size() > limit) {
    bytes->clear();
    return TFileBytes::TooLarge;
  }
  return TFileBytes::Ok;
}
