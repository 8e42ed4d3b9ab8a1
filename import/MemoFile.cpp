#include "import/MemoFile.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace {

// The file beside path with its base name and this suffix, whatever the case of its letters:
// tables copied from DOS are named PEOPLE.DBF and PEOPLE.DBT.
QString Beside(const QString& path, const QString& suffix) {
  const QFileInfo table(path);
  const QString wanted = table.completeBaseName() + "." + suffix;
  const QDir folder = table.absoluteDir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Readable, QDir::Name))
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(name);
  return {};
}

}  // namespace

std::unique_ptr<TMemoFile> TMemoFile::OpenBeside(const QString& tableFileName, uint8_t version) {
  const bool fox = version == 0xF5;
  const QString path = Beside(tableFileName, fox ? "fpt" : "dbt");
  if (path.isEmpty()) return nullptr;
  std::unique_ptr<TMemoFile> memo(new TMemoFile(fox ? TKind::FoxPro : version == 0x8B ? TKind::DBase4 : TKind::DBase3));
  if (!memo->File.Open(path) || !memo->ReadHeader()) return nullptr;
  return memo;
}

// A block length the header cannot mean (0, or more than a memo may hold) falls back to 512.
bool TMemoFile::ReadHeader() {
  std::array<char, 32> header;
  if (File.Read(header.data(), header.size()) < qint64(header.size())) return false;
  qint64 length = 512;
  if (Kind == TKind::FoxPro) length = qFromBigEndian<uint16_t>(&header[6]);
  if (Kind == TKind::DBase4) length = qFromLittleEndian<uint16_t>(&header[20]);
  BlockLength = length >= 1 && length <= MaxMemoLength ? length : 512;
  return true;
}

QByteArray TMemoFile::Text(QByteArrayView blockField) {
  bool ok = false;
  const qint64 block = blockField.trimmed().toByteArray().toLongLong(&ok);
  // Block 0 holds the header in every kind.
  if (!ok || block <= 0 || block > (qint64(1) << 40) / BlockLength) return {};
  const qint64 start = block * BlockLength;
  QByteArray text = Kind == TKind::DBase3 ? ReadUpToEnd(start) : ReadCounted(start);
  // Some writers pad a memo's last block with zeros.
  if (const qsizetype zero = text.indexOf('\0'); zero >= 0) text.truncate(zero);
  return text;
}

QByteArray TMemoFile::ReadUpToEnd(qint64 start) {
  QByteArray text(MaxMemoLength, '\0');
  if (!File.Seek(start)) return {};
  text.resize(File.Read(text.data(), MaxMemoLength));
  if (const qsizetype end = text.indexOf('\x1A'); end >= 0) text.truncate(end);
  return text;
}

QByteArray TMemoFile::ReadCounted(qint64 start) {
  std::array<char, 8> head;
  if (!File.Seek(start) || File.Read(head.data(), 8) < 8) return {};
  qint64 length = 0;
  if (Kind == TKind::FoxPro) {
    if (qFromBigEndian<uint32_t>(&head[0]) != 1) return {};
    length = qFromBigEndian<uint32_t>(&head[4]);
  } else {
    // Not in dBASE IV's form: a memo written by a dBASE III program into a dBASE IV table.
    if (QByteArrayView(head.data(), 4) != QByteArrayView("\xFF\xFF\x08\x00", 4)) return ReadUpToEnd(start);
    length = qint64(qFromLittleEndian<uint32_t>(&head[4])) - 8;
  }
  QByteArray text(std::clamp<qint64>(length, 0, MaxMemoLength), '\0');
  text.resize(File.Read(text.data(), text.size()));
  return text;
}
