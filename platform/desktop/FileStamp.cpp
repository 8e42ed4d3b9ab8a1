/*
 * Takes a file's stamp with one stat call; an empty path or a failed call gives the default stamp,
 * with Exists false.
 */
#include "platform/desktop/FileStamp.h"

#include <QFile>
#include <sys/stat.h>

TFileStamp TFileStamp::Of(const QString& path) {
  struct stat info {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {true, int64_t(info.st_size), int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
          uint64_t(info.st_dev), uint64_t(info.st_ino)};
}
