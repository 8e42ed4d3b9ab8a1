#include "import/TextReader.h"

#include "import/FileReader.h"
#include "stream/Cp1252.h"

TTextReader::TTextReader(TFileReader& file, TTextEncoding encoding)
    : File(file), Encoding(encoding), Utf8(QStringDecoder::Utf8) {}

bool TTextReader::Refill() {
  Pos = 0;
  Chars.clear();
  // A buffer may end inside a UTF-8 sequence and so decode to nothing yet.
  while (Chars.isEmpty()) {
    const QByteArrayView chunk = File.ReadChunk();
    if (chunk.isEmpty()) return false;
    Chars = Encoding == TTextEncoding::Utf8 ? QString(Utf8(chunk)) : FromCp1252(chunk.toByteArray());
  }
  return true;
}
