#pragma once
// A desktop entry's Exec line made into a program and its arguments for one file, as the
// freedesktop.org rules read it: words split at blanks, double quotes keep a word whole (\" \`
// \$ \\ inside them), %f %F %u %U stand for the file (%u %U as a file: URL), %% is a percent
// sign, and the other field codes drop out. The file always goes as an argument of its own, so
// neither the line nor the file's name can change what runs; no shell ever reads them.

#include <QString>
#include <QStringList>

struct TExecLine {
  QString Program;  // empty when the line holds no program
  QStringList Arguments;

  static TExecLine ForFile(const QString& exec, const QString& fileName);
  // The line's words, quotes undone, field codes left as written.
  static QStringList Words(const QString& exec);
};
