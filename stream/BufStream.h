#pragma once
// A buffered file stream. Files opened with stCreate are written to a temporary file in the same
// folder and renamed over the old one by Close(), so a failed save leaves the old file intact.
// Other modes work on the file itself. ErrorInfo carries the errno of a failed system call.

#include "stream/Stream.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QSaveFile;

enum : uint16_t {
  stCreate = 0x3C00,     // create or replace, for writing
  stOpenRead = 0x3D00,   // existing file, read only
  stOpenWrite = 0x3D01,  // existing file, write only
  stOpen = 0x3D02,       // existing file, read and write
};

class TBufStream : public TStream {
public:
  // Buffer size 0 gives stInitError with ErrorInfo 0; a file that cannot be opened stInitError
  // with the system's error code.
  TBufStream(const QString& fileName, uint16_t mode, uint16_t bufferSize);
  // Close() unless done; an unfinished or failed save is discarded.
  ~TBufStream() override;
  TBufStream(const TBufStream&) = delete;
  TBufStream& operator=(const TBufStream&) = delete;

  void Flush() override;
  int32_t GetPos() override;
  int32_t GetSize() override;
  void Seek(int32_t position) override;
  void Truncate() override;

  // Flushes and closes; for stCreate commits the new file when Status is still stOk (a failed
  // commit sets Status), else discards it. A writer checks Status after Close().
  void Close();
  bool IsOpen() const { return Fd >= 0; }

protected:
  void ReadRaw(void* buffer, uint16_t count) override;
  void WriteRaw(const void* buffer, uint16_t count) override;

private:
  void Open(const QString& fileName, uint16_t mode);
  bool FlushWrites();
  void DropReadAhead();
  bool FillBuffer();
  void SystemError(int16_t status, int code);

  std::unique_ptr<QSaveFile> Save;  // stCreate only
  int Fd = -1;
  std::vector<uint8_t> Buffer;
  size_t BufPos = 0;    // next byte of the buffer to hand out or fill
  size_t BufEnd = 0;    // bytes of read-ahead held
  bool Dirty = false;   // the buffer holds bytes not yet written
  int64_t FilePos = 0;  // file offset of the buffer's first byte
};
