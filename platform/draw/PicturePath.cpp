/*
 * Turns a stored file name into the absolute or folder-based path of an existing file by trying
 * ever looser matches, and gives an empty string when they all fail. The first match wins, so a
 * file beside the label hides one of the same name in the data folder.
 */
#include "platform/draw/PicturePath.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool IsFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// name in folder, the exact spelling first, else the first in order that differs only in letter case.
QString FindInFolder(const QString& folder, const QString& name) {
  // An empty folder must stop here, since QDir would take it as the current directory.
  if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
  const QDir dir(folder);
  if (IsFile(dir.filePath(name))) return dir.filePath(name);
  // Sorting by name makes the choice repeatable when several entries differ only in case.
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return {};
}

}  // namespace

QString StoredFileName(const QString& stored) {
  // With no separator both searches give -1, so mid(0) keeps the whole name.
  const qsizetype slash = std::max(stored.lastIndexOf(QLatin1Char('\\')), stored.lastIndexOf(QLatin1Char('/')));
  QString name = stored.mid(slash + 1);
  if (slash < 0 && name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter()) name = name.mid(2);
  return name;
}

QString ResolvePicturePath(const QString& stored, const QString& labelFile, const QString& dataFolder) {
  return ResolveStoredPath(stored, labelFile.isEmpty() ? QString() : QFileInfo(labelFile).absolutePath(), dataFolder);
}

QString ResolveStoredPath(const QString& stored, const QString& labelFolder, const QString& dataFolder) {
  if (stored.trimmed().isEmpty()) return {};
  const QString asStored =
      QDir::isAbsolutePath(stored) || labelFolder.isEmpty() ? stored : QDir(labelFolder).filePath(stored);
  if (IsFile(asStored)) return QFileInfo(asStored).absoluteFilePath();
  const QString name = StoredFileName(stored);
  if (QString found = FindInFolder(labelFolder, name); !found.isEmpty()) return found;
  return FindInFolder(dataFolder, name);
}
