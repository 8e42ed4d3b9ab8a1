#pragma once
// The text encoding of an import file. Today's programs export address lists as UTF-8, older ones
// wrote Windows-1252, and spreadsheets offer "Unicode Text" (UTF-16 with a byte order mark) for
// data beyond Latin: a file that starts with a UTF-16 byte order mark is read as UTF-16 of that
// byte order; one whose data is valid UTF-8 (with or without a byte order mark) as UTF-8; any other
// as Windows-1252, so that old files print as they always did.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>

class TFileReader;

enum class TTextEncoding { Utf8, Cp1252, Utf16LE, Utf16BE };

// Decides from position from on and puts the file back at from. A file that can seek is read to
// its end; a stream (a pipe, a FIFO, standard input, a device) is decided from its first buffer
// alone, since it can be read only once. A read error counts as the end of the file.
TTextEncoding DetectEncoding(TFileReader& file, qint64 from);

// True when a stream's first buffer holds bytes no text file has (a zero byte outside UTF-16):
// such input is refused rather than read on, since a device like /dev/zero never ends.
bool LooksBinary(TFileReader& file, TTextEncoding encoding);

// Decodes bytes piece by piece: a character split between two pieces comes out whole. A byte
// order mark at the start is dropped.
class TTextDecoder {
public:
  explicit TTextDecoder(TTextEncoding encoding);
  // A single-byte code page known by its name ("IBM850", "windows-1251"); nothing for a name
  // this system does not know.
  static std::optional<TTextDecoder> ForCodePage(const char* name);

  QString operator()(QByteArrayView bytes);
  // Bytes that stand alone (a table's field): nothing of them is kept for the next call.
  QString Whole(QByteArrayView bytes);

private:
  TTextDecoder() = default;
  std::optional<QStringDecoder> Decoder;  // none: Windows-1252 through the program's own table
};
