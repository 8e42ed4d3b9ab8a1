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

QStringDecoder::Encoding DecoderEncoding(TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::Utf16LE: return QStringDecoder::Utf16LE;
    case TTextEncoding::Utf16BE: return QStringDecoder::Utf16BE;
    default: return QStringDecoder::Utf8;
  }
}

}  // namespace

TTextEncoding DetectEncoding(TFileReader& file, qint64 from) {
  file.Seek(from);
  const QByteArrayView head = file.Buffered();
  if (head.startsWith("\xFF\xFE")) return TTextEncoding::Utf16LE;
  if (head.startsWith("\xFE\xFF")) return TTextEncoding::Utf16BE;
  TUtf8Check check;
  if (file.IsSequential()) {
    // A full buffer may end inside a sequence that the next one completes.
    const bool valid = check.Feed(head) && (check.Valid() || head.size() == TFileReader::BufferSize);
    return valid ? TTextEncoding::Utf8 : TTextEncoding::Cp1252;
  }
  for (QByteArrayView chunk = file.ReadChunk(); !chunk.isEmpty(); chunk = file.ReadChunk())
    if (!check.Feed(chunk)) break;
  file.Seek(from);
  return check.Valid() ? TTextEncoding::Utf8 : TTextEncoding::Cp1252;
}

bool LooksBinary(TFileReader& file, TTextEncoding encoding) {
  if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE) return false;
  return file.IsSequential() && file.Buffered().contains('\0');
}

TTextDecoder::TTextDecoder(TTextEncoding encoding) {
  if (encoding != TTextEncoding::Cp1252) Decoder.emplace(DecoderEncoding(encoding));
}

std::optional<TTextDecoder> TTextDecoder::ForCodePage(const char* name) {
  TTextDecoder decoder;
  decoder.Decoder.emplace(name);
  if (!decoder.Decoder->isValid()) return std::nullopt;
  return decoder;
}

QString TTextDecoder::operator()(QByteArrayView bytes) {
  return Decoder ? QString((*Decoder)(bytes)) : FromCp1252(bytes.toByteArray());
}

QString TTextDecoder::Whole(QByteArrayView bytes) {
  QString text = (*this)(bytes);
  if (Decoder) Decoder->resetState();
  return text;
}
