#pragma once
// What --dump output must be, whatever the file: valid JSON (a bare null when nothing could be
// read), indented no deeper than a few levels however deep the records nest.

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <algorithm>

inline bool IsJsonText(const QByteArray& text) {
  if (text == "null\n") return true;
  QJsonParseError error{};
  QJsonDocument::fromJson(text, &error);
  return error.error == QJsonParseError::NoError;
}

// The most blanks any line begins with.
inline int DeepestIndent(const QByteArray& text) {
  int deepest = 0;
  for (const QByteArray& line : text.split('\n')) {
    int blanks = 0;
    while (blanks < line.size() && line[blanks] == ' ') ++blanks;
    deepest = std::max(deepest, blanks);
  }
  return deepest;
}
