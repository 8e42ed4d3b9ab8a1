/*
 * Splits an Exec line into words and then puts the file into them. The order matters: Words undoes
 * the quotes before ForFile expands the field codes word by word, so blanks or quotes in the
 * file's name cannot split an argument. The first word becomes the program as it stands, and the
 * later ones go through Expand.
 */
#include "platform/desktop/ExecLine.h"

#include <QUrl>

namespace {

// What a word with field codes stands for; several words for a list code, none for a dropped one.
QStringList Expand(const QString& word, const QString& fileName) {
  const QString url = QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded);
  if (word == "%f" || word == "%F") return {fileName};
  if (word == "%u" || word == "%U") return {url};
  // Codes inside a longer word are replaced in place: "--in=%f" with "/tmp/a b.png" stays one
  // argument, "--in=/tmp/a b.png". A percent sign at the very end is kept.
  QString out;
  for (int i = 0; i < word.size(); ++i) {
    if (word[i] != '%' || i + 1 == word.size()) {
      out += word[i];
      continue;
    }
    const QChar code = word[++i];
    if (code == '%')
      out += '%';
    else if (code == 'f' || code == 'F')
      out += fileName;
    else if (code == 'u' || code == 'U')
      out += url;
  }
  // A word of nothing but dropped codes, such as "%i", vanishes, while a word that was empty from
  // the start ("" in the line) stays an empty argument.
  return out.isEmpty() && !word.isEmpty() ? QStringList() : QStringList{out};
}

// "%%f" is a percent sign followed by a letter and does not count as naming the file.
bool TakesFile(const QStringList& words) {
  for (const QString& word : words)
    for (const char* code : {"%f", "%F", "%u", "%U"})
      if (word.contains(code) && !word.contains(QString("%") + code)) return true;
  return false;
}

}  // namespace

QStringList TExecLine::Words(const QString& exec) {
  QStringList words;
  QString word;
  // inWord is kept apart from word, so that a pair of quotes with nothing between them still
  // yields a word.
  bool inWord = false, quoted = false;
  for (int i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    // Outside quotes a backslash is an ordinary character.
    if (quoted && c == '\\' && i + 1 < exec.size()) {
      word += exec[++i];
    } else if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words << word;
  return words;
}

TExecLine TExecLine::ForFile(const QString& exec, const QString& fileName) {
  const QStringList words = Words(exec);
  TExecLine line;
  if (words.isEmpty()) return line;
  line.Program = words.first();
  for (int i = 1; i < words.size(); ++i) line.Arguments << Expand(words[i], fileName);
  // An editor whose line names no file still gets it, as the last argument.
  if (!TakesFile(words.mid(1))) line.Arguments << fileName;
  return line;
}
