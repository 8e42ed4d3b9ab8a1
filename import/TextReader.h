#pragma once
// The characters of a text file, decoded one buffer at a time, for readers that scan a file
// character by character and must look one character ahead.

#include "import/TextEncoding.h"

#include <QString>

class TFileReader;

class TTextReader {
public:
  // Reads from the file's current position on.
  TTextReader(TFileReader& file, TTextEncoding encoding);

  // The next UTF-16 unit, or -1 at the end of the file.
  int Next() { return Pos < Chars.size() || Refill() ? Chars[Pos++].unicode() : -1; }
  // The unit Next() would give, without taking it.
  int Peek() { return Pos < Chars.size() || Refill() ? Chars[Pos].unicode() : -1; }

private:
  bool Refill();

  TFileReader& File;
  TTextDecoder Decoder;  // keeps a character that spans two buffers
  QString Chars;
  qsizetype Pos = 0;
};
