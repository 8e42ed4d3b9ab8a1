#pragma once
// The label files opened or saved last, most recent first, kept in the settings file (section
// "Recent Files", keys File1 to File8) so that File, Open Recent lists them in the next session
// too. Names are absolute.

#include <QString>
#include <QStringList>

class TRecentFiles {
public:
  static constexpr int Limit = 8;

  explicit TRecentFiles(const QString& iniFileName);

  QStringList Files() const;
  // To the front; a name already listed moves there. The oldest falls off past the limit.
  void Add(const QString& fileName);
  void Remove(const QString& fileName);
  void Clear();

private:
  void Write(const QStringList& files);

  QString IniFileName;
};
