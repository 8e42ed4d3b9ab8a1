/*
 * Reads and writes whole files by name, resolving each through Path against one temporary
 * directory.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TTempFolder {
public:
  QString Path(const QString& name) const { return Dir.filePath(name); }
  // A file that cannot be opened reads the same as an empty one.
  QByteArray ReadAll(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void WriteAll(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }

private:
  QTemporaryDir Dir;
};
