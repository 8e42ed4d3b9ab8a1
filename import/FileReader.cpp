#include "import/FileReader.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

bool TFileReader::Open(const QString& fileName) {
  Close();
  // A folder opens for reading on Linux but is no data file.
  if (fileName.isEmpty() || QFileInfo(fileName).isDir()) return false;
  File.setFileName(fileName);
  if (!File.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  Buffer.resize(BufferSize);
  return true;
}

void TFileReader::Close() {
  File.close();
  std::vector<char>().swap(Buffer);
  BufferStart = 0;
  BufPos = BufEnd = 0;
}

bool TFileReader::Seek(qint64 position) {
  if (position < 0 || !IsOpen()) return false;
  if (position >= BufferStart && position <= BufferStart + BufEnd) {
    BufPos = position - BufferStart;
    return true;
  }
  if (!File.seek(position)) return false;
  BufferStart = position;
  BufPos = BufEnd = 0;
  return true;
}

qint64 TFileReader::Read(char* dest, qint64 count) {
  qint64 done = 0;
  while (done < count) {
    if (BufPos == BufEnd && !Fill()) break;
    const qint64 n = std::min<qint64>(count - done, BufEnd - BufPos);
    std::memcpy(dest + done, Buffer.data() + BufPos, size_t(n));
    BufPos += n;
    done += n;
  }
  return done;
}

QByteArrayView TFileReader::ReadChunk() {
  if (BufPos == BufEnd && !Fill()) return {};
  const QByteArrayView chunk(Buffer.data() + BufPos, BufEnd - BufPos);
  BufPos = BufEnd;
  return chunk;
}

QByteArrayView TFileReader::Buffered() {
  if (BufPos == BufEnd && !Fill()) return {};
  return QByteArrayView(Buffer.data() + BufPos, BufEnd - BufPos);
}

// A stream hands out what has arrived so far; a buffer is filled whole (or to the end of the
// data) so that what is decided from one buffer sees as much as a file's would.
bool TFileReader::Fill() {
  if (!IsOpen()) return false;
  BufferStart += BufEnd;
  BufPos = BufEnd = 0;
  while (BufEnd < BufferSize) {
    const qint64 n = File.read(Buffer.data() + BufEnd, BufferSize - BufEnd);
    if (n <= 0) break;  // the end, or a read error: both end the data
    BufEnd += n;
    if (!File.isSequential()) break;
  }
  return BufEnd > 0;
}
