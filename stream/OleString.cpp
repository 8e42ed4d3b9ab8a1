/*
 * Builds the OLE fields on TStream calls, so a failure shows only in the stream's Status and a
 * failed read yields 0 or no bytes.
 */
#include "stream/OleString.h"

#include "stream/StoredText.h"

uint32_t ReadOleLong(TStream& s, const char* name) {
  // Read without a name and noted below, so the observer sees 0xFFFFFFFF as 4294967295 and not as
  // -1.
  const auto value = uint32_t(s.ReadLong());
  s.Note(name, int64_t(value));
  return value;
}

void WriteOleLong(TStream& s, uint32_t value) { s.WriteLong(int32_t(value)); }

QByteArray ReadOleBytes(TStream& s, uint32_t size) {
  if (s.Status != stOk) return QByteArray();
  // Compared in 64 bits, where a size of 4294967295 stays positive. Past this check it fits the
  // int below, because GetSize() is an int32_t.
  const int64_t left = int64_t(s.GetSize()) - s.GetPos();
  if (int64_t(size) > left) {
    s.Error(stReadError, 0);
    return QByteArray();
  }
  return s.ReadBytes(int(size));
}

void OleFormatError(TStream& s) { s.Error(stReadError, erOleFormat); }

TOleString::TOleString(const QString& text) {
  // "DIB" is kept as four bytes, so Store writes length 4.
  if (!text.isEmpty()) Stored = ToStoredText(text) + '\0';
}

TOleString::TOleString(TStream& s, const char* name) {
  Stored = ReadOleBytes(s, uint32_t(s.ReadLong()));
  s.Note(name, Text());
}

void TOleString::Store(TStream& s) const {
  WriteOleLong(s, uint32_t(Stored.size()));
  s.WriteBytes(Stored);
}

TOleString TOleString::FromBytes(const QByteArray& stored) {
  TOleString string;
  string.Stored = stored;
  return string;
}

QString TOleString::Text() const {
  if (Stored.isEmpty()) return QString();
  const qsizetype zero = Stored.indexOf('\0');
  const QString text = FromStoredText(zero < 0 ? Stored : Stored.left(zero));
  return text.isNull() ? QString("") : text;  // stored, if only as its zero: not absent
}
