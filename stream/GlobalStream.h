#pragma once
// A stream over one growable block of memory: the clipboard record and the undo snapshots.
// The block is a QByteArray whose size is always Size; Block()/TakeBlock() hand it on.

#include "stream/Stream.h"

#include <QByteArray>
#include <cstdint>

// GMEM_MOVEABLE + GMEM_ZEROINIT, the flags every caller passes.
constexpr uint32_t GMEM_MOVEABLE = 0x02;
constexpr uint32_t GMEM_ZEROINIT = 0x40;
constexpr uint32_t GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

class TGlobalStream : public TStream {
public:
  // A new zero-filled block of size bytes.
  TGlobalStream(int32_t size, uint32_t flags, bool owns);
  // Over an existing block (the clipboard's data, a snapshot); Size is the block's size.
  TGlobalStream(QByteArray block, uint32_t flags, bool owns);

  int32_t Size = 0;
  int32_t Position = 0;
  uint32_t AllocFlags = 0;
  // Kept for the callers' bookkeeping; the block itself is shared by value, so whoever holds
  // a copy of it keeps it alive after the stream is gone.
  bool OwnsHandle = false;

  int32_t GetPos() override { return Position; }
  int32_t GetSize() override { return Size; }
  void Seek(int32_t position) override;
  // The block becomes exactly Position bytes.
  void Truncate() override;
  virtual void Grow(int32_t amount);

  const QByteArray& Block() const { return Data; }
  // Moves the block out; the stream is left over an empty block at position 0.
  QByteArray TakeBlock();

protected:
  void ReadRaw(void* buffer, uint16_t count) override;
  void WriteRaw(const void* buffer, uint16_t count) override;

private:
  bool Resize(int64_t size);

  QByteArray Data;
};
