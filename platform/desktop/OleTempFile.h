#pragma once
// A private copy of an embedded object's document for its application to edit: a folder of its
// own (0700) in the temporary folder, and in it one file (0600) named after the document with
// its kind's extension. The name comes from the label file, so only its last part is used and
// anything that could make it a path or an option is replaced. Folder and file go with the
// object.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A document the program takes back into a label file: the label file's sizes are 32-bit,
// and a label is no place for more than this.
constexpr qint64 MaxDocumentSize = qint64(256) << 20;

class TOleTempFile {
public:
  // baseName: the document's name ("logo.png", "Object"); extension: the kind's, used when the
  // name has none of its own.
  TOleTempFile(const QByteArray& data, const QString& baseName, const QString& extension);

  bool IsValid() const { return Problem.isEmpty(); }
  // Why the file could not be made; empty when it was.
  const QString& Why() const { return Problem; }
  const QString& FileName() const { return Path; }
  // The file's bytes as they are now; false when it is gone, unreadable or larger than
  // MaxDocumentSize.
  bool ReadBack(QByteArray* data) const;

  // The name a document is written under: its base name's last part, without slashes, control
  // characters or a leading dot or dash, and with the extension when it has none.
  static QString SafeFileName(const QString& baseName, const QString& extension);

private:
  QTemporaryDir Folder;
  QString Path;
  QString Problem;
};

// Reads a whole file of at most MaxDocumentSize bytes; false (and why) otherwise.
bool ReadDocument(const QString& fileName, QByteArray* data, QString* why = nullptr);
