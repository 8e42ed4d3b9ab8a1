/*
 * Reads a key file once, in the constructor, into groups of raw values, and answers queries from
 * memory. Escapes are undone when a value is asked for, not while parsing, because List must still
 * tell an escaped ';' from a separator.
 */
#include "platform/desktop/DesktopFile.h"

#include <QFile>

namespace {

// Real desktop files are a few kilobytes; anything far larger is not one.
constexpr qint64 MaxDesktopFileSize = 1 << 20;

// With keepSemicolons an escaped ';' keeps its backslash for List to see. A backslash before an
// unlisted character is dropped, and one at the very end is kept.
QString Unescaped(const QString& raw, bool keepSemicolons) {
  QString out;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    if (c != '\\' || i + 1 == raw.size()) {
      out += c;
      continue;
    }
    const QChar next = raw[++i];
    switch (next.unicode()) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case ';': out += keepSemicolons ? QString("\\;") : QString(";"); break;
      default: out += next;
    }
  }
  return out;
}

}  // namespace

TDesktopFile::TDesktopFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly) || file.size() > MaxDesktopFileSize) return;
  Parse(QString::fromUtf8(file.read(MaxDesktopFileSize)));
}

void TDesktopFile::Parse(const QString& text) {
  TGroup* group = nullptr;
  for (const QString& rawLine : text.split('\n')) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      // A group that appears twice is continued. The pointer stays valid as groups are added,
      // since std::map does not move its elements.
      group = &Groups[line.mid(1, line.size() - 2)];
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    // Lines before the first group, without '=' or with nothing before it are skipped.
    if (!group || equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    if (!group->Values.count(key)) group->Order << key;  // a repeated key: the last value holds
    group->Values[key] = line.mid(equals + 1).trimmed();
  }
}

QString TDesktopFile::Value(const QString& group, const QString& key) const {
  const auto g = Groups.find(group);
  if (g == Groups.end()) return QString();
  const auto v = g->second.Values.find(key);
  return v == g->second.Values.end() ? QString() : Unescaped(v->second, false);
}

QStringList TDesktopFile::List(const QString& group, const QString& key) const {
  const auto g = Groups.find(group);
  if (g == Groups.end()) return {};
  const auto v = g->second.Values.find(key);
  if (v == g->second.Values.end()) return {};
  QStringList items;
  QString item;
  // The raw value "a\;b;;c;" gives "a;b" and "c": the escaped ';' joins, the empty item between
  // the two separators is dropped, and the closing one adds nothing.
  const QString raw = Unescaped(v->second, true);
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == ';') {
      item += ';';
      ++i;
    } else if (raw[i] == ';') {
      if (!item.trimmed().isEmpty()) items << item.trimmed();
      item.clear();
    } else {
      item += raw[i];
    }
  }
  if (!item.trimmed().isEmpty()) items << item.trimmed();
  return items;
}

QStringList TDesktopFile::Keys(const QString& group) const {
  const auto g = Groups.find(group);
  return g == Groups.end() ? QStringList() : g->second.Order;
}
