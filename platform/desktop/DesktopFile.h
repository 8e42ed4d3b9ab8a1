#pragma once
// The key files of the desktop (XDG .desktop entries and mimeapps.list): groups in brackets,
// key=value lines, '#' comments, lists separated by ';'. Localised keys (Name[de]) are kept
// under their full names. A file that cannot be read, or is implausibly large, reads as empty.

#include <QString>
#include <QStringList>
#include <map>

class TDesktopFile {
public:
  explicit TDesktopFile(const QString& fileName);

  bool HasGroup(const QString& group) const { return Groups.count(group) != 0; }
  // Empty when the group or key is absent; the escapes \s \n \t \r \\ are undone.
  QString Value(const QString& group, const QString& key) const;
  // The value split at unescaped ';', without empty items.
  QStringList List(const QString& group, const QString& key) const;
  bool Boolean(const QString& group, const QString& key) const { return Value(group, key) == "true"; }
  // The keys of a group in file order.
  QStringList Keys(const QString& group) const;

private:
  struct TGroup {
    QStringList Order;
    std::map<QString, QString> Values;
  };
  void Parse(const QString& text);

  std::map<QString, TGroup> Groups;
};
