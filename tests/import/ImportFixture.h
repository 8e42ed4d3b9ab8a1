#pragma once
// Helpers for the import tests: files written by the tests themselves, small dBASE tables built
// byte by byte, and a look at how this process holds a file open.

#include "support/TempFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtEndian>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <vector>

// Bytes of a literal, zero bytes inside it included.
template <size_t N>
QByteArray Bytes(const char (&text)[N]) {
  return QByteArray(text, N - 1);
}

inline void SetInt16(QByteArray& bytes, int offset, int16_t value) { qToLittleEndian(value, bytes.data() + offset); }

struct TDbfField {
  const char* Name;
  char Type;
  uint8_t Length;
};

struct TDbfRecord {
  QList<QByteArray> Values;  // each padded with spaces to its field's length
  char Flag = ' ';           // '*' for a deleted record
};

// A table as dBASE III writes it: header, descriptors, the 0D terminator, the records and the 1A
// end marker. recordLength, when given, replaces the length the fields add up to: records are then
// cut or padded to it, as in a table whose header lies.
inline QByteArray DbfBytes(const std::vector<TDbfField>& fields, const std::vector<TDbfRecord>& records,
                           uint8_t version = 0x03, std::optional<int> recordLength = std::nullopt) {
  int length = 1;
  for (const TDbfField& f : fields) length += f.Length;
  length = recordLength.value_or(length);
  QByteArray header(32, '\0');
  header[0] = char(version);
  header[1] = 124, header[2] = 1, header[3] = 31;  // last update 2024-01-31
  qToLittleEndian(uint32_t(records.size()), header.data() + 4);
  SetInt16(header, 8, int16_t(32 + 32 * fields.size() + 1));
  SetInt16(header, 10, int16_t(length));
  for (const TDbfField& f : fields) {
    QByteArray descriptor(32, '\0');
    descriptor.replace(0, int(qstrlen(f.Name)), f.Name);
    descriptor[11] = f.Type;
    descriptor[16] = char(f.Length);
    header += descriptor;
  }
  header += '\x0D';
  for (const TDbfRecord& r : records) {
    QByteArray row(1, r.Flag);
    for (size_t i = 0; i < fields.size() && i < size_t(r.Values.size()); ++i)
      row += r.Values[i].leftJustified(fields[i].Length, ' ', true);
    header += row.leftJustified(length, ' ', true);
  }
  return header + '\x1A';
}

// The access mode (O_RDONLY, O_RDWR, ...) with which this process holds the file open, nothing
// when it does not hold it open. Root may open any file for writing, so tests that must show a
// read-only open look here rather than at the file's permissions alone.
inline std::optional<int> OpenAccessMode(const QString& path) {
  const QString target = QFileInfo(path).canonicalFilePath();
  const QDir fds("/proc/self/fd");
  for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
    if (QFileInfo(fds.filePath(fd)).symLinkTarget() != target) continue;
    QFile info("/proc/self/fdinfo/" + fd);
    if (!info.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : info.readAll().split('\n'))
      if (line.startsWith("flags:")) return int(line.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE);
  }
  return std::nullopt;
}
