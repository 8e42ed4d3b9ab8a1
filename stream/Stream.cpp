/*
 * Turns raw byte transfers into typed little-endian fields, strings and whole records. The typed
 * methods go through Read and Write, which call ReadRaw and WriteRaw only while Status is stOk, so
 * callers can run a chain of fields and check Status once at the end. Get and Put precede an
 * object with its registry id and hand over to its Load or Store, which may come back here for
 * nested records. Named fields are reported to Observer as they are read.
 */
#include "stream/Stream.h"

#include "stream/Real48.h"
#include "stream/StoredText.h"
#include "stream/StreamRegistry.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace {

constexpr int MaxChunk = 0xFFFF;  // one Read or Write moves at most a Word of bytes

template <class T>
T ReadLittle(TStream& s) {
  uint8_t b[sizeof(T)];
  s.Read(b, sizeof(T));
  std::make_unsigned_t<T> v = 0;
  // Starts at the highest byte, so 34 12 becomes 0x1234. A failed Read has zeroed b, which makes
  // the result 0.
  for (int i = int(sizeof(T)) - 1; i >= 0; --i) v = decltype(v)((v << 8) | b[i]);
  return T(v);
}

template <class T>
void WriteLittle(TStream& s, T value) {
  auto v = std::make_unsigned_t<T>(value);
  uint8_t b[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i, v = decltype(v)(v >> 8)) b[i] = uint8_t(v & 0xFF);
  s.Write(b, sizeof(T));
}

}  // namespace

void TStream::Error(int16_t code, int16_t info) {
  // The first failure is the one reported; nothing after it can change the verdict.
  if (Status != stOk) return;
  Status = code;
  ErrorInfo = info;
}

void TStream::Read(void* buffer, uint16_t count) {
  if (Status == stOk) ReadRaw(buffer, count);
  // This second test also catches a failure of the ReadRaw just made, so the buffer is wholly zero
  // after an error and no partial data gets out.
  if (Status != stOk) std::memset(buffer, 0, count);
}

void TStream::Write(const void* buffer, uint16_t count) {
  if (Status == stOk) WriteRaw(buffer, count);
}

void TStream::Note(const char* name, const TFieldValue& value) {
  // A field read after a failure is only the zeros the failure left.
  if (Observer && name && Status == stOk) Observer->Field(name, value);
}

namespace {

template <class T>
T Noted(TStream& s, const char* name, T value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double>)
    s.Note(name, value);
  else
    s.Note(name, int64_t(value));
  return value;
}

}  // namespace

uint8_t TStream::ReadByte(const char* name) { return Noted(*this, name, ReadLittle<uint8_t>(*this)); }
bool TStream::ReadBool(const char* name) { return Noted(*this, name, ReadLittle<uint8_t>(*this) != 0); }
int16_t TStream::ReadInt(const char* name) { return Noted(*this, name, ReadLittle<int16_t>(*this)); }
uint16_t TStream::ReadWord(const char* name) { return Noted(*this, name, ReadLittle<uint16_t>(*this)); }
int32_t TStream::ReadLong(const char* name) { return Noted(*this, name, ReadLittle<int32_t>(*this)); }

double TStream::ReadReal(const char* name) {
  uint8_t b[6];
  Read(b, sizeof b);
  return Noted(*this, name, DecodeReal48(b));
}

QByteArray TStream::ReadBytes(int count) {
  // The whole count is allocated before the first read, so a count taken from data needs checking
  // beforehand, as ReadOleBytes does. 70000 bytes go as 65535 and 4465. After a failure the size
  // is still count, with zeros from the failed chunk on.
  QByteArray bytes(std::max(count, 0), '\0');
  for (int done = 0; done < bytes.size();) {
    const int chunk = std::min(MaxChunk, int(bytes.size()) - done);
    Read(bytes.data() + done, uint16_t(chunk));
    done += chunk;
  }
  return bytes;
}

QString TStream::StrRead(const char* name) {
  const uint16_t length = ReadWord();
  QString text;
  if (length != 0) {
    const QByteArray bytes = ReadBytes(length);
    if (Status == stOk) text = FromStoredText(bytes);
  }
  Note(name, text);
  return text;
}

void TStream::WriteByte(uint8_t v) { WriteLittle(*this, v); }
void TStream::WriteBool(bool v) { WriteByte(v ? 1 : 0); }
void TStream::WriteInt(int16_t v) { WriteLittle(*this, v); }
void TStream::WriteWord(uint16_t v) { WriteLittle(*this, v); }
void TStream::WriteLong(int32_t v) { WriteLittle(*this, v); }

void TStream::WriteReal(double v) {
  uint8_t b[6];
  if (!EncodeReal48(v, b)) {
    Error(stError, erRealOverflow);
    return;
  }
  Write(b, sizeof b);
}

void TStream::WriteBytes(const QByteArray& bytes) {
  for (int done = 0; done < bytes.size();) {
    const int chunk = std::min(MaxChunk, int(bytes.size()) - done);
    Write(bytes.constData() + done, uint16_t(chunk));
    done += chunk;
  }
}

void TStream::StrWrite(const QString& s) {
  // The length is a Word: longer text cannot be recorded and is cut there.
  const QByteArray bytes = ToStoredText(s, MaxChunk);
  WriteWord(uint16_t(bytes.size()));
  WriteBytes(bytes);
}

std::unique_ptr<TStreamable> TStream::Get(const char* name) {
  const uint16_t id = ReadWord();
  if (Status != stOk) return nullptr;
  // Id 0 is what Put writes for a null object, so this nullptr is no error; only Status tells it
  // from a failure.
  if (id == 0) {
    if (Observer) Observer->NoRecord(name);
    return nullptr;
  }
  const TStreamRec* rec = FindStreamRec(id);
  if (!rec) {
    Error(stGetError, int16_t(id));
    return nullptr;
  }
  // Checked before Load, which can call Get again for nested records and would otherwise recurse
  // as deep as the data asks.
  if (OpenRecords >= MaxRecordDepth) {
    Error(stReadError, erNestedTooDeep);
    return nullptr;
  }
  // Kept in a local so that EndRecord reaches the observer that got BeginRecord, even if Observer
  // changes during Load.
  TStreamObserver* observer = Observer;
  if (observer) observer->BeginRecord(name, id);
  ++OpenRecords;
  auto object = rec->Load(*this);
  --OpenRecords;
  if (observer) observer->EndRecord();
  return object;
}

void TStream::Misplaced(const TStreamable& object, const char* expected) {
  const TStreamRec* rec = FindStreamRec(typeid(object));
  // Set before Error, which changes Status. Expected then belongs to the failure that is reported,
  // and a later one leaves it alone.
  if (Status == stOk) Expected = expected;
  Error(stGetError, int16_t(rec ? rec->Id : 0));
}

void TStream::Put(TStreamable* object) {
  if (!object) {
    WriteWord(0);
    return;
  }
  const std::type_index type = typeid(*object);
  const TStreamRec* rec = FindStreamRec(type);
  if (!rec) {
    // Only a number fits in ErrorInfo; a hash of the type tells types apart in a report.
    Error(stPutError, int16_t(type.hash_code() & 0x7FFF));
    return;
  }
  // Get reads this id to pick the loader, so it has to come before the object's own fields.
  WriteWord(rec->Id);
  object->Store(*this);
}
