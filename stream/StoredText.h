#pragma once
// Text as the files and records hold it. Text that Windows-1252 can hold is stored in Windows-1252,
// so such records stay byte for byte what they always were and older readers open them. Text that
// needs more is stored as the UTF-8 byte order mark (EF BB BF) and the text in UTF-8: the record keeps
// its layout and its length fields, and a reader that knows only Windows-1252 shows the string as
// "ï»¿" followed by the UTF-8 bytes as Windows-1252 characters.

#include <QByteArray>
#include <QString>

// Whether Windows-1252 holds every character of text (so it is stored as before).
bool FitsCp1252(const QString& text);

QByteArray ToStoredText(const QString& text);
// At most maxBytes bytes, cut at a character, never inside one.
QByteArray ToStoredText(const QString& text, int maxBytes);
// Bytes that begin with the mark and are valid UTF-8 after it are UTF-8; anything else is
// Windows-1252, as every byte is.
QString FromStoredText(const QByteArray& bytes);
// The size of text's stored form.
int StoredTextSize(const QString& text);
