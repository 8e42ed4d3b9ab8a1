#pragma once
// Windows-1252 as the label files hold text. Bijective over all 256 byte values: the five
// undefined positions map to U+0081, U+008D, U+008F, U+0090 and U+009D, so bytes survive a round trip.

#include "stream/StoredText.h"

#include <QByteArray>
#include <QString>
#include <cstring>

QString FromCp1252(const QByteArray& bytes);
// A character that Windows-1252 cannot hold becomes '?'.
QByteArray ToCp1252(const QString& text);

// A zero-terminated text field of a record (a dialog's transfer record, a style record): its text
// up to the zero or the field's end; and text written into it, cut to leave room for the zero,
// the rest of the field zeroed. The text is stored as stream/StoredText.h says.
template <size_t N>
QString FieldText(const char (&field)[N]) {
  return FromStoredText(QByteArray(field, int(strnlen(field, N))));
}
template <size_t N>
void SetFieldText(char (&field)[N], const QString& text) {
  const QByteArray bytes = ToStoredText(text, int(N) - 1);
  std::memset(field, 0, N);
  std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}
