/*
 * Moves bytes between callers and a file descriptor through one buffer that holds either
 * read-ahead or pending writes, as Dirty tells. The stream's position is FilePos + BufPos, and
 * pread and pwrite take explicit offsets, so the descriptor's own position plays no part. Going
 * from writing to reading needs FlushWrites first, and going from reading to writing needs
 * DropReadAhead. Close settles the outcome, and for stCreate it commits or discards the new file.
 */
#include "stream/BufStream.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write the disk cannot take is stWriteError; any other refusal is stError with its code.
bool IsDiskFull(int code) { return code == ENOSPC || code == EDQUOT || code == EFBIG; }

// A Qt call can fail without setting errno; the fallback then stands in. Callers clear errno
// beforehand so that an old code is not taken for the new failure.
int LastErrno(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

TBufStream::TBufStream(const QString& fileName, uint16_t mode, uint16_t bufferSize) {
  if (bufferSize == 0) {
    Error(stInitError, 0);
    return;
  }
  Buffer.resize(bufferSize);
  Open(fileName, mode);
}

TBufStream::~TBufStream() {
  if (IsOpen()) Close();
}

void TBufStream::Open(const QString& fileName, uint16_t mode) {
  errno = 0;
  if (mode == stCreate) {
    Save = std::make_unique<QSaveFile>(fileName);
    // Unbuffered, because the bytes go straight to the handle and Qt must hold none of its own.
    if (Save->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      Fd = Save->handle();
      return;
    }
    Save.reset();
    Error(stInitError, int16_t(LastErrno(EACCES)));
    return;
  }
  int flags = O_CLOEXEC;
  switch (mode) {
    case stOpenRead: flags |= O_RDONLY; break;
    case stOpenWrite: flags |= O_WRONLY; break;
    case stOpen: flags |= O_RDWR; break;
    default: Error(stInitError, EINVAL); return;
  }
  Fd = ::open(QFile::encodeName(fileName).constData(), flags);
  if (Fd < 0) Error(stInitError, int16_t(LastErrno(EIO)));
}

void TBufStream::SystemError(int16_t status, int code) {
  if (status == stWriteError || IsDiskFull(code))
    Error(stWriteError, 0);
  else
    Error(status, int16_t(code));
}

// Dirty and BufPos are reset before writing, so a failed flush drops its bytes and is not
// repeated. FilePos advances only when all is written. A short write continues where it stopped:
// if 6 of 10 bytes were taken, the next call writes 4 at FilePos + 6.
bool TBufStream::FlushWrites() {
  if (!Dirty) return true;
  Dirty = false;
  const size_t pending = BufPos;
  BufPos = 0;
  for (size_t done = 0; done < pending;) {
    const ssize_t n = ::pwrite(Fd, Buffer.data() + done, pending - done, off_t(FilePos + int64_t(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SystemError(stError, errno);
      return false;
    }
    if (n == 0) {
      SystemError(stWriteError, 0);
      return false;
    }
    done += size_t(n);
  }
  FilePos += int64_t(pending);
  return true;
}

// Makes FilePos the caller's position: with FilePos 100 and 20 of 64 bytes handed out it becomes
// 120, and the other 44 are forgotten.
void TBufStream::DropReadAhead() {
  FilePos += int64_t(BufPos);
  BufPos = BufEnd = 0;
}

// Expects a used-up buffer, since it moves on by the whole BufEnd. False without an error set
// means the end of the file.
bool TBufStream::FillBuffer() {
  FilePos += int64_t(BufEnd);
  BufPos = BufEnd = 0;
  for (;;) {
    const ssize_t n = ::pread(Fd, Buffer.data(), Buffer.size(), off_t(FilePos));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SystemError(stError, errno);
      return false;
    }
    BufEnd = size_t(n);
    return n > 0;
  }
}

void TBufStream::ReadRaw(void* buffer, uint16_t count) {
  if (!IsOpen()) return Error(stError, EBADF);
  if (Dirty && !FlushWrites()) return;
  auto* out = static_cast<uint8_t*>(buffer);
  for (size_t done = 0; done < count;) {
    if (BufPos == BufEnd && !FillBuffer()) {
      if (Status == stOk) Error(stReadError, 0);  // past the end
      return;
    }
    const size_t n = std::min(size_t(count) - done, BufEnd - BufPos);
    std::memcpy(out + done, Buffer.data() + BufPos, n);
    BufPos += n;
    done += n;
  }
}

void TBufStream::WriteRaw(const void* buffer, uint16_t count) {
  if (!IsOpen()) return Error(stError, EBADF);
  // With Dirty set, BufPos counts pending bytes and must stay as it is.
  if (!Dirty) DropReadAhead();
  const auto* in = static_cast<const uint8_t*>(buffer);
  for (size_t done = 0; done < count;) {
    // A full buffer is flushed only when another byte arrives, so a disk error may first show in a
    // later Flush or Close.
    if (BufPos == Buffer.size() && !FlushWrites()) return;
    const size_t n = std::min(size_t(count) - done, Buffer.size() - BufPos);
    std::memcpy(Buffer.data() + BufPos, in + done, n);
    BufPos += n;
    done += n;
    Dirty = true;
  }
}

void TBufStream::Flush() {
  if (IsOpen() && Status == stOk) FlushWrites();
}

int32_t TBufStream::GetPos() { return int32_t(FilePos + int64_t(BufPos)); }

int32_t TBufStream::GetSize() {
  if (!IsOpen() || Status != stOk || !FlushWrites()) return 0;
  struct stat st {};
  if (::fstat(Fd, &st) != 0) {
    SystemError(stError, errno);
    return 0;
  }
  return int32_t(st.st_size);
}

void TBufStream::Seek(int32_t position) {
  // Pending bytes belong at the old FilePos, so they go out before it changes.
  if (!IsOpen() || Status != stOk || !FlushWrites()) return;
  if (position < 0) return Error(stError, EINVAL);
  FilePos = position;
  BufPos = BufEnd = 0;
}

void TBufStream::Truncate() {
  if (!IsOpen() || Status != stOk || !FlushWrites()) return;
  // After reading, FilePos lies behind the caller's position; the cut must fall at the latter.
  DropReadAhead();
  if (::ftruncate(Fd, off_t(FilePos)) != 0) SystemError(stError, errno);
}

void TBufStream::Close() {
  if (!IsOpen()) return;
  if (Status == stOk) FlushWrites();
  if (Save) {
    // Data must be on disk before the rename replaces the old file.
    if (Status == stOk && ::fsync(Fd) != 0) SystemError(stError, errno);
    errno = 0;
    if (Status == stOk && !Save->commit()) Error(stError, int16_t(LastErrno(EIO)));
    if (Status != stOk) Save->cancelWriting();
    // QSaveFile owns the descriptor and closes it, so only the other modes call close()
    // themselves.
    Save.reset();  // discards the temporary file unless it was committed
  } else if (::close(Fd) != 0 && Status == stOk) {
    SystemError(stError, errno);
  }
  // Makes a second Close, such as the destructor's, do nothing.
  Fd = -1;
}
