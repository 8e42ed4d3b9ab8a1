#include "import/TextReader.h"

#include "import/FileReader.h"

TTextReader::TTextReader(TFileReader& file, TTextEncoding encoding) : File(file), Decoder(encoding) {}

bool TTextReader::Refill() {
  Pos = 0;
  Chars.clear();
  // A buffer may end inside a character and so decode to nothing yet.
  while (Chars.isEmpty()) {
    const QByteArrayView chunk = File.ReadChunk();
    if (chunk.isEmpty()) return false;
    Chars = Decoder(chunk);
  }
  return true;
}
