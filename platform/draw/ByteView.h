#pragma once
// Little-endian values at byte offsets of a block read from a file. Every read is bounds-checked: a value
// that does not lie wholly inside the block reads as 0, so the readers of picture formats stay safe on any
// bytes and check Has() where a short block must be refused.

#include <QByteArray>
#include <cstdint>

class TByteView {
public:
  TByteView() = default;
  explicit TByteView(const QByteArray& bytes) : Data(bytes.constData()), Length(int64_t(bytes.size())) {}
  TByteView(const char* data, int64_t length) : Data(data), Length(length < 0 ? 0 : length) {}

  int64_t Size() const { return Length; }
  bool Has(int64_t at, int64_t count) const { return at >= 0 && count >= 0 && at <= Length && count <= Length - at; }
  uint8_t U8(int64_t at) const { return Has(at, 1) ? uint8_t(Data[at]) : 0; }
  uint16_t U16(int64_t at) const { return Has(at, 2) ? uint16_t(U8(at) | (U8(at + 1) << 8)) : 0; }
  int16_t I16(int64_t at) const { return int16_t(U16(at)); }
  uint32_t U32(int64_t at) const { return Has(at, 4) ? uint32_t(U16(at)) | (uint32_t(U16(at + 2)) << 16) : 0; }
  int32_t I32(int64_t at) const { return int32_t(U32(at)); }
  // The part from at, count bytes long, cut to what the block holds.
  TByteView Mid(int64_t at, int64_t count) const {
    if (at < 0 || at > Length) return {};
    return TByteView(Data + at, count < 0 || count > Length - at ? Length - at : count);
  }
  QByteArray Bytes() const { return QByteArray(Data, qsizetype(Length)); }
  const char* Begin() const { return Data; }

private:
  const char* Data = nullptr;
  int64_t Length = 0;
};
