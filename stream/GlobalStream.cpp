#include "stream/GlobalStream.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

TGlobalStream::TGlobalStream(int32_t size, uint32_t flags, bool owns) : AllocFlags(flags), OwnsHandle(owns) {
  if (size < 0)
    Error(stInitError, EINVAL);
  else if (!Resize(size))
    Error(stInitError, ENOMEM);
}

TGlobalStream::TGlobalStream(QByteArray block, uint32_t flags, bool owns)
    : Size(int32_t(std::min<qsizetype>(block.size(), std::numeric_limits<int32_t>::max()))), AllocFlags(flags),
      OwnsHandle(owns), Data(std::move(block)) {}

void TGlobalStream::Seek(int32_t position) {
  if (position < 0) {
    Error(stError, EINVAL);
    return;
  }
  Position = position;
}

void TGlobalStream::Truncate() {
  if (!Resize(Position)) Error(stError, ENOMEM);
}

void TGlobalStream::Grow(int32_t amount) {
  if (!Resize(int64_t(Size) + amount)) Error(stWriteError, 0);
}

QByteArray TGlobalStream::TakeBlock() {
  QByteArray block = std::move(Data);
  Data = QByteArray();
  Size = 0;
  Position = 0;
  return block;
}

void TGlobalStream::ReadRaw(void* buffer, uint16_t count) {
  // Only damaged clipboard data reads past the end; never look outside the block.
  if (int64_t(Position) + count > Size) {
    Error(stReadError, 0);
    return;
  }
  std::memcpy(buffer, Data.constData() + Position, count);
  Position += count;
}

void TGlobalStream::WriteRaw(const void* buffer, uint16_t count) {
  const int64_t end = int64_t(Position) + count;
  if (end >= Size) Grow(count >= 8191 ? count + 1 : 8192);
  // After a Seek beyond the end one step may not reach; the block must still hold the write.
  if (Status == stOk && end > Size) Grow(int32_t(end - Size));
  if (Status != stOk) return;
  std::memcpy(Data.data() + Position, buffer, count);
  Position += count;
}

// New bytes are zero, as the zero-initialised blocks of the callers are.
bool TGlobalStream::Resize(int64_t size) {
  if (size < 0 || size > std::numeric_limits<int32_t>::max()) return false;
  try {
    const qsizetype old = Data.size();
    Data.resize(qsizetype(size));
    if (size > old) std::memset(Data.data() + old, 0, size_t(size - old));
  } catch (const std::bad_alloc&) {
    return false;
  }
  Size = int32_t(size);
  return true;
}
