/*
 * Converts the fixed-size text fields of the print options to and from numbers.
 */
#include "print/PrintOptions.h"

#include <QByteArray>
#include <cstring>

int OptionNumber(const char* text, int size) {
  const QByteArray bytes(text, int(strnlen(text, size_t(size))));
  bool ok = false;
  const int value = bytes.trimmed().toInt(&ok);
  return ok ? value : 0;
}

void SetOptionNumber(char* text, int size, int value) {
  // Keeps the leading digits: 12345 in a four-byte field becomes 123.
  const QByteArray bytes = QByteArray::number(value).left(size - 1);
  std::memset(text, 0, size_t(size));
  std::memcpy(text, bytes.constData(), size_t(bytes.size()));
}
