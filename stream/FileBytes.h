#pragma once
// Reading a whole file whose size the reader bounds. A file's stated size is not trusted: files
// under /proc say 0 and go on, a device or a pipe never ends (and a FIFO blocks on opening), so
// only regular files are read, and never more than one byte past the bound.

#include <QByteArray>
#include <QString>

enum class TFileBytes {
  Ok,
  Missing,   // not there, or it cannot be opened
  NotAFile,  // a folder, a device, a pipe
  TooLarge,  // more than the bound
};

TFileBytes ReadFileBytes(const QString& path, qint64 limit, QByteArray* bytes);
