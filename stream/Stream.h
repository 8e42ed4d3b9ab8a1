#pragma once
// The object stream: little-endian primitives, Real48, strings and typed object records.
// Failures never throw; they latch in Status, after which reads give zeros and writes do nothing.

#include "stream/StreamObserver.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class TStreamable;

enum : int16_t {
  stOk = 0,
  stError = -1,
  stInitError = -2,
  stReadError = -3,
  stWriteError = -4,
  stGetError = -5,
  stPutError = -6,
};

// ErrorInfo of a Real48 that is too large to store (with Status stError).
constexpr int16_t erRealOverflow = 205;
// ErrorInfo of a read stopped by what the record says rather than by the end of the data (with
// Status stReadError): records nested deeper than MaxRecordDepth, a count outside its range.
constexpr int16_t erNestedTooDeep = 1;
constexpr int16_t erCountOutOfRange = 2;

// Records within records, as deep as Get opens them. Real files go two deep; the limit keeps a
// crafted file from reading itself down the stack.
constexpr int MaxRecordDepth = 64;

class TStream {
public:
  virtual ~TStream() = default;

  int16_t Status = stOk;
  int16_t ErrorInfo = 0;
  // Told of every named field that is read (the --dump command); null normally. Once Status is
  // not stOk nothing more is read, so it hears nothing more either.
  TStreamObserver* Observer = nullptr;
  // A record of a registered type met where another kind belongs sets stGetError with its type id
  // in ErrorInfo; this then says what belonged there ("a label object"). Null otherwise.
  const char* Expected = nullptr;

  virtual void Error(int16_t code, int16_t info);
  virtual void Flush() {}
  virtual int32_t GetPos() = 0;
  virtual int32_t GetSize() = 0;
  virtual void Seek(int32_t position) = 0;
  virtual void Truncate() = 0;

  // Latching wrappers around ReadRaw/WriteRaw.
  void Read(void* buffer, uint16_t count);
  void Write(const void* buffer, uint16_t count);

  // Each read may name its field; the name reaches the Observer, if one is watching.
  uint8_t ReadByte(const char* name = nullptr);
  bool ReadBool(const char* name = nullptr);
  int16_t ReadInt(const char* name = nullptr);
  uint16_t ReadWord(const char* name = nullptr);
  int32_t ReadLong(const char* name = nullptr);
  double ReadReal(const char* name = nullptr);
  QByteArray ReadBytes(int count);
  // Null QString for length 0 (absent); text as stream/StoredText.h stores it.
  QString StrRead(const char* name = nullptr);
  // Tells the Observer of a field read in some other way (raw bytes, a packed record).
  void Note(const char* name, const TFieldValue& value);

  void WriteByte(uint8_t v);
  void WriteBool(bool v);
  void WriteInt(int16_t v);
  void WriteWord(uint16_t v);
  void WriteLong(int32_t v);
  void WriteReal(double v);
  void WriteBytes(const QByteArray& bytes);
  void StrWrite(const QString& s);

  // Typed object records. Get stops with stReadError (erNestedTooDeep) rather than open a record
  // deeper than MaxRecordDepth.
  std::unique_ptr<TStreamable> Get(const char* name = nullptr);
  void Put(TStreamable* object);
  // Records open at the moment: 0 between records, 1 inside the outermost one.
  int Depth() const { return OpenRecords; }

  // Get that expects a given type; anything else is discarded and reported as misplaced, with
  // expected ("a label object") saying what belongs there.
  template <class T>
  std::unique_ptr<T> GetAs(const char* name = nullptr, const char* expected = "another kind of record") {
    auto object = Get(name);
    if (!object) return nullptr;
    if (auto* typed = dynamic_cast<T*>(object.get())) {
      object.release();
      return std::unique_ptr<T>(typed);
    }
    Misplaced(*object, expected);
    return nullptr;
  }
  // Reports object (already read) as standing where expected belongs: stGetError, its type id.
  void Misplaced(const TStreamable& object, const char* expected);

protected:
  virtual void ReadRaw(void* buffer, uint16_t count) = 0;
  virtual void WriteRaw(const void* buffer, uint16_t count) = 0;

private:
  int OpenRecords = 0;
};

// Base of everything that can be written with Put. A type's Load is its constructor
// T(TStream&), which reads the parent's record first; Store writes parent first too.
class TStreamable {
public:
  virtual ~TStreamable() = default;
  virtual void Store(TStream& s) = 0;
};

// Marks the fields one type of a class tree reads, for the Observer: TStreamLevel level(s, "TLabelType").
class TStreamLevel {
public:
  // Nothing is shown of a level that begins after the stream failed.
  TStreamLevel(TStream& s, const char* name) : Observer(s.Status == stOk ? s.Observer : nullptr) {
    if (Observer) Observer->BeginLevel(name);
  }
  ~TStreamLevel() {
    if (Observer) Observer->EndLevel();
  }
  TStreamLevel(const TStreamLevel&) = delete;
  TStreamLevel& operator=(const TStreamLevel&) = delete;

private:
  TStreamObserver* Observer;
};

// Marks a run of records (a window's children, a collection's items) for the Observer.
class TStreamList {
public:
  TStreamList(TStream& s, const char* name) : Observer(s.Status == stOk ? s.Observer : nullptr) {
    if (Observer) Observer->BeginList(name);
  }
  ~TStreamList() {
    if (Observer) Observer->EndList();
  }
  TStreamList(const TStreamList&) = delete;
  TStreamList& operator=(const TStreamList&) = delete;

private:
  TStreamObserver* Observer;
};
