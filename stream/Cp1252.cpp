/*
 * Converts text to and from Windows-1252, using one table for 0x80 to 0x9F in both directions;
 * other bytes equal their code points.
 */
#include "stream/Cp1252.h"

#include <QList>
#include <array>

namespace {

// 0x80..0x9F; the five positions Windows leaves undefined keep their own code point.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The table index gives the byte: U+2122 stands at index 25, so it becomes 0x99.
char ByteFor(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (size_t i = 0; i < High.size(); ++i)
    if (High[i] == c) return char(0x80 + i);
  return '?';
}

}  // namespace

QString FromCp1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char b : bytes) {
    // A plain char may be signed, which would make bytes from 0x80 up negative.
    const auto u = uint8_t(b);
    *out++ = (u >= 0x80 && u < 0xA0) ? QChar(High[u - 0x80]) : QChar(u);
  }
  return text;
}

QByteArray ToCp1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // UCS-4 makes a surrogate pair one character, hence one '?' and not two.
  for (const char32_t c : text.toUcs4()) bytes.append(ByteFor(c));
  return bytes;
}
