/*
 * Writes an object's bytes to a file in a temporary folder and reads documents back within a size
 * limit. The constructor returns nothing, so it leaves a failure as text in Problem. The wanted
 * name passes through SafeFileName before it is joined to the folder, which keeps the file inside
 * it. ReadBack goes through ReadDocument, so an edited copy meets the same checks as any other
 * file.
 */
#include "platform/desktop/OleTempFile.h"

#include "platform/desktop/VisibleName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

TOleTempFile::TOleTempFile(const QByteArray& data, const QString& baseName, const QString& extension)
    : Folder(QDir(QDir::tempPath()).filePath("tagwright-XXXXXX")) {
  if (!Folder.isValid()) {
    Problem = QCoreApplication::translate("Message", "No temporary folder could be made in %1: %2")
                  .arg(QDir::tempPath(), Folder.errorString());
    return;
  }
  Path = Folder.filePath(SafeFileName(baseName, extension));
  QFile file(Path);
  const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  // NewOnly fails when the name is already taken. The flush makes a full disk show here, while it
  // can still be reported.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile) || file.write(data) != data.size() ||
      !file.flush())
    Problem = QString("%1 could not be written: %2").arg(VisibleName(Path), file.errorString());
}

bool TOleTempFile::ReadBack(QByteArray* data) const { return IsValid() && ReadDocument(Path, data); }

QString TOleTempFile::SafeFileName(const QString& baseName, const QString& extension) {
  // Only the part after the last separator of either style is kept: "C:\docs\plan.doc" gives
  // "plan.doc".
  QString name = QString(baseName).replace('\\', '/').section('/', -1);
  for (QChar& c : name)
    if (c.category() == QChar::Other_Control || c == ':') c = '_';
  while (name.startsWith('.') || name.startsWith('-') || name.startsWith(' ')) name.remove(0, 1);
  name = name.left(160);
  // A name such as ".." has lost all its characters by now.
  if (name.isEmpty()) name = "Object";
  QString ext = extension;
  ext.remove(QRegularExpression("[^A-Za-z0-9+_-]"));
  // "plan" with "odt" becomes "plan.odt", while "plan.doc" keeps its own suffix.
  if (QFileInfo(name).suffix().isEmpty() && !ext.isEmpty()) name += '.' + ext.left(20);
  return name;
}

bool ReadDocument(const QString& path, QByteArray* data, QString* why) {
  const QString& fileName = path;
  const QString shown = VisibleName(path);
  // A device or a pipe would never end, or never begin.
  if (!QFileInfo(fileName).isFile()) {
    if (why) *why = QString("%1 is not a file.").arg(shown);
    return false;
  }
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    if (why) *why = QString("%1 cannot be read: %2").arg(shown, file.errorString());
    return false;
  }
  // Checked before reading, so that an oversized file is not loaded just to be refused.
  if (file.size() > MaxDocumentSize) {
    if (why)
      *why = QString("%1 is too large to go into a label (more than %2 MB).").arg(shown).arg(MaxDocumentSize >> 20);
    return false;
  }
  *data = file.read(MaxDocumentSize + 1);
  // The read asks for one byte more than the limit, so a file that grew after the size check is
  // still noticed. By then data has been overwritten, although the result is false.
  if (data->size() > MaxDocumentSize) {
    if (why) *why = QString("%1 is too large to go into a label.").arg(shown);
    return false;
  }
  return true;
}
