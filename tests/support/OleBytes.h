#pragma once
// OLE 1.0 data for tests, written from the documented layout independently of the code under
// test: 32-bit little-endian integers, LengthPrefixedAnsiStrings, object headers and
// presentations.

#include <QByteArray>
#include <cstdint>

class TOleBytes {
public:
  TOleBytes& Long(uint32_t v) {
    for (int i = 0; i < 4; ++i) Bytes.append(char((v >> (8 * i)) & 0xFF));
    return *this;
  }
  TOleBytes& Word(uint16_t v) {
    Bytes.append(char(v & 0xFF)).append(char(v >> 8));
    return *this;
  }
  // A LengthPrefixedAnsiString; the empty string as length 0.
  TOleBytes& Str(const QByteArray& text) {
    if (text.isEmpty()) return Long(0);
    Long(uint32_t(text.size() + 1));
    Bytes.append(text).append('\0');
    return *this;
  }
  TOleBytes& Raw(const QByteArray& bytes) {
    Bytes.append(bytes);
    return *this;
  }
  TOleBytes& Header(uint32_t formatId, const QByteArray& cls, const QByteArray& topic, const QByteArray& item) {
    return Long(0x0501).Long(formatId).Str(cls).Str(topic).Str(item);
  }
  TOleBytes& Picture(const QByteArray& cls, int32_t w, int32_t h, const QByteArray& data) {
    Long(0x0501).Long(5).Str(cls).Long(uint32_t(w)).Long(uint32_t(h));
    return Long(uint32_t(data.size())).Raw(data);
  }
  // A metafile presentation of w x h (0.01 mm): the 16-bit METAFILEPICT, then the metafile.
  TOleBytes& MetaFilePicture(int32_t w, int32_t h, const QByteArray& metaFile) {
    Long(0x0501).Long(5).Str("METAFILEPICT").Long(uint32_t(w)).Long(uint32_t(-h));
    Long(uint32_t(metaFile.size() + 8)).Word(8).Word(uint16_t(w)).Word(uint16_t(h)).Word(0);
    return Raw(metaFile);
  }
  QByteArray Bytes;
};
