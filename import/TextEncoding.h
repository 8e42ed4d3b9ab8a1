#pragma once
// The text encoding of an import file. Today's programs export address lists as UTF-8, older ones
// wrote Windows-1252: a file whose data is valid UTF-8 (with or without a byte order mark) is
// read as UTF-8, any other as Windows-1252, so that old files print as they always did.

#include <QByteArrayView>
#include <QString>

class TFileReader;

enum class TTextEncoding { Utf8, Cp1252 };

// Reads the file from position from to its end and puts it back at from. A read error counts as
// the end of the file.
TTextEncoding DetectEncoding(TFileReader& file, qint64 from);

// The bytes as text; for UTF-8 a byte order mark at their start is dropped.
QString DecodeText(QByteArrayView bytes, TTextEncoding encoding);
