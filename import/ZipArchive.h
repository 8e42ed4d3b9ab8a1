#pragma once
// A zip archive opened read-only through libzip: the container of .xlsx and .ods files. Entries
// are read as streams (a sheet of many rows is never held whole) or, when small, in one piece.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

struct zip;

class TZipArchive {
public:
  ~TZipArchive();

  // Null when the file is missing, unreadable or no zip archive; reason then says which.
  static std::unique_ptr<TZipArchive> Open(const QString& fileName, QString* reason = nullptr);

  bool Has(const QString& entry) const;
  // The entry's uncompressed size as the archive states it; nothing when there is no such entry.
  std::optional<qint64> Size(const QString& entry) const;
  // The entry as a stream, open for reading; null when there is none or it cannot be read.
  std::unique_ptr<QIODevice> Stream(const QString& entry) const;
  // The whole entry, at most maxBytes of it (what lies beyond is not read): nothing when there is
  // no such entry or it is larger.
  std::optional<QByteArray> Read(const QString& entry, qint64 maxBytes) const;

private:
  explicit TZipArchive(zip* archive) : Archive(archive) {}
  zip* Archive;
};
