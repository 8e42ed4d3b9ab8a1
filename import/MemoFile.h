#pragma once
// The memo file beside a dBASE or FoxPro table, read-only: a memo field's record holds a block
// number, the text is in the memo file at that block.
//  - dBASE III (.dbt): 512-byte blocks; the text runs to an end-of-file byte (1A hex).
//  - dBASE IV (.dbt): the block length at header offset 20; a block starts FF FF 08 00 and the
//    memo's length (these 8 bytes included), little-endian.
//  - FoxPro (.fpt): the block length at header offset 6, big-endian; a block starts with the
//    memo's type and length, big-endian; type 1 is text.

#include "import/FileReader.h"

#include <QByteArray>
#include <QString>
#include <memory>

class TMemoFile {
public:
  // A memo longer than this is cut, so that a damaged length cannot make the reader hold more.
  static constexpr qint64 MaxMemoLength = 64 * 1024;

  // The memo file of the table tableFileName (version its header's first byte), found beside it
  // by its base name with .fpt (FoxPro) or .dbt, in any case of letters; null when there is none.
  static std::unique_ptr<TMemoFile> OpenBeside(const QString& tableFileName, uint8_t version);

  // The bytes of the memo whose block number a record's field holds as digits; empty for a blank
  // field, a block past the end or a memo that is not text. A zero byte ends the text.
  QByteArray Text(QByteArrayView blockField);

private:
  enum class TKind { DBase3, DBase4, FoxPro };
  TMemoFile(TKind kind) : Kind(kind) {}
  bool ReadHeader();
  QByteArray ReadUpToEnd(qint64 start);
  QByteArray ReadCounted(qint64 start);

  TKind Kind;
  TFileReader File;
  qint64 BlockLength = 512;
};
