#pragma once
// The primitives of OLE 1.0 data (stream/OleData.h): 32-bit little-endian integers, byte runs
// whose size comes from the data, and length-prefixed ANSI strings.

#include "stream/Stream.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// ErrorInfo of OLE data in no format the program knows (with Status stReadError).
constexpr int16_t erOleFormat = 2018;

// A 32-bit unsigned field, named for the observer.
uint32_t ReadOleLong(TStream& s, const char* name);
void WriteOleLong(TStream& s, uint32_t value);
// size bytes, checked against what the stream has left: a size past its end is stReadError and
// gives nothing, so a lying size never allocates.
QByteArray ReadOleBytes(TStream& s, uint32_t size);
// Reports OLE data that cannot be read further.
void OleFormatError(TStream& s);

// A LengthPrefixedAnsiString: a 32-bit length that counts the terminating zero, then the
// characters (Windows-1252); length 0 for no string. Kept as the bytes stored, so a string
// without its zero, or with more after it, is written back as it was.
class TOleString {
public:
  TOleString() = default;
  // The text with its terminating zero; an empty text is stored as length 0.
  explicit TOleString(const QString& text);
  TOleString(TStream& s, const char* name);
  void Store(TStream& s) const;

  static TOleString FromBytes(const QByteArray& stored);
  // Up to the first zero; a null QString for length 0.
  QString Text() const;
  const QByteArray& Bytes() const { return Stored; }
  bool IsEmpty() const { return Stored.isEmpty(); }
  bool operator==(const TOleString& other) const { return Stored == other.Stored; }

private:
  QByteArray Stored;
};
