/*
 * Keeps a list of file names in the settings file without caching it: Add() and Remove() read the
 * list through Files(), change it and have Write() store every slot again.
 */
#include "app/RecentFiles.h"

#include "platform/desktop/Profile.h"

#include <QFileInfo>

namespace {

constexpr const char* Section = "Recent Files";

QString Key(int n) { return QStringLiteral("File%1").arg(n); }

}  // namespace

TRecentFiles::TRecentFiles(const QString& iniFileName) : IniFileName(iniFileName) {}

QStringList TRecentFiles::Files() const {
  QStringList files;
  for (int n = 1; n <= Limit; ++n) {
    const QString name = GetPrivateProfileString(Section, Key(n), QString(), IniFileName, 4096);
    if (!name.isEmpty() && !files.contains(name)) files << name;
  }
  return files;
}

void TRecentFiles::Add(const QString& fileName) {
  // Made absolute so that the same file, named relative or in full, matches its earlier entry.
  const QString name = QFileInfo(fileName).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(name);
  files.prepend(name);
  Write(files.mid(0, Limit));
}

void TRecentFiles::Remove(const QString& fileName) {
  QStringList files = Files();
  files.removeAll(QFileInfo(fileName).absoluteFilePath());
  Write(files);
}

void TRecentFiles::Clear() { Write({}); }

void TRecentFiles::Write(const QStringList& files) {
  // Slots past the end are overwritten with an empty string, which Files() skips.
  for (int n = 1; n <= Limit; ++n)
    WritePrivateProfileString(Section, Key(n), n <= files.size() ? files[n - 1] : QString(), IniFileName);
}
