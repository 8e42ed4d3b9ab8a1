#include "import/TextEncoding.h"

#include "import/FileReader.h"
#include "stream/Cp1252.h"

#include <QStringDecoder>
#include <cstdint>

namespace {

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), fed in pieces so that a
// sequence may span two of them.
class TUtf8Check {
public:
  bool Feed(QByteArrayView bytes) {
    for (const char b : bytes)
      if (!Take(uint8_t(b))) return Ok = false;
    return true;
  }
  bool Valid() const { return Ok && Need == 0; }

private:
  bool Take(uint8_t c) {
    if (Need > 0) {
      if (c < Low || c > High) return false;
      Low = 0x80, High = 0xBF;
      --Need;
      return true;
    }
    if (c < 0x80) return true;
    if (c < 0xC2) return false;  // a lone continuation byte or an overlong two-byte form
    if (c < 0xE0) return Expect(1, 0x80, 0xBF);
    if (c < 0xF0) return Expect(2, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF);
    if (c < 0xF5) return Expect(3, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF);
    return false;
  }
  bool Expect(int need, uint8_t low, uint8_t high) {
    Need = need, Low = low, High = high;
    return true;
  }

  bool Ok = true;
  int Need = 0;                     // continuation bytes still to come
  uint8_t Low = 0x80, High = 0xBF;  // the range the next one must lie in
};

}  // namespace

TTextEncoding DetectEncoding(TFileReader& file, qint64 from) {
  TUtf8Check check;
  file.Seek(from);
  for (QByteArrayView chunk = file.ReadChunk(); !chunk.isEmpty(); chunk = file.ReadChunk())
    if (!check.Feed(chunk)) break;
  file.Seek(from);
  return check.Valid() ? TTextEncoding::Utf8 : TTextEncoding::Cp1252;
}

QString DecodeText(QByteArrayView bytes, TTextEncoding encoding) {
  if (encoding == TTextEncoding::Cp1252) return FromCp1252(bytes.toByteArray());
  QStringDecoder utf8(QStringDecoder::Utf8);
  return utf8(bytes);
}
