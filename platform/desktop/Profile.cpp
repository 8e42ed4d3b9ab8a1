#include "platform/desktop/Profile.h"

#include "stream/FileBytes.h"
#include "stream/StoredText.h"

#include <QSaveFile>
#include <QStringList>
#include <optional>

namespace {

// Settings files are a few hundred bytes; one far larger is not the program's and is neither
// read nor written over.
constexpr qint64 MaxSettingsBytes = 1 << 20;

// The file's lines; none for a missing file, nullopt for one over the bound or not a file.
std::optional<QStringList> ReadLines(const QString& fileName) {
  QByteArray bytes;
  const TFileBytes read = ReadFileBytes(fileName, MaxSettingsBytes, &bytes);
  if (read == TFileBytes::Missing) return QStringList();
  if (read != TFileBytes::Ok) return std::nullopt;
  QString text = FromStoredText(bytes);
  text.replace("\r\n", "\n");
  QStringList lines = text.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

std::optional<QString> SectionName(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith('[')) return std::nullopt;
  const int end = t.indexOf(']');
  return end < 0 ? t.mid(1).trimmed() : t.mid(1, end - 1).trimmed();
}

bool IsKeyLine(const QString& line, const QString& key) {
  const int eq = line.indexOf('=');
  return eq > 0 && !line.trimmed().startsWith(';') && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The range of lines [first, end) of a section's body; first is -1 when the section is missing.
struct TSectionRange {
  int first = -1;
  int end = -1;
};

TSectionRange FindSection(const QStringList& lines, const QString& section) {
  TSectionRange r;
  for (int i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i]);
    if (!name) continue;
    if (r.first >= 0) {
      r.end = i;
      return r;
    }
    if (SameName(*name, section)) r.first = i + 1;
  }
  if (r.first >= 0) r.end = int(lines.size());
  return r;
}

std::optional<QString> ReadValue(const QString& section, const QString& key, const QString& fileName) {
  const QStringList lines = ReadLines(fileName).value_or(QStringList());
  const TSectionRange r = FindSection(lines, section);
  for (int i = r.first; r.first >= 0 && i < r.end; ++i)
    if (IsKeyLine(lines[i], key)) return lines[i].mid(lines[i].indexOf('=') + 1).trimmed();
  return std::nullopt;
}

// Leading blanks, an optional sign and digits; anything else reads as 0, as the old call did.
int LeadingInt(const QString& text) {
  int i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i].isDigit() && v < 0x7FFFFFFF; ++i) v = v * 10 + text[i].digitValue();
  return int(negative ? -v : v);
}

}  // namespace

int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& fileName) {
  const auto v = ReadValue(section, key, fileName);
  return v ? LeadingInt(*v) : defaultValue;
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName, int maxChars) {
  return ReadValue(section, key, fileName).value_or(defaultValue).left(maxChars);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName) {
  const std::optional<QStringList> read = ReadLines(fileName);
  if (!read) return false;
  QStringList lines = *read;
  const QString entry = key + "=" + value;
  const TSectionRange r = FindSection(lines, section);
  if (r.first < 0) {
    lines << "[" + section + "]" << entry;
  } else {
    int at = -1;
    for (int i = r.first; i < r.end && at < 0; ++i)
      if (IsKeyLine(lines[i], key)) at = i;
    if (at >= 0) {
      lines[at] = entry;
    } else {
      int insertAt = r.end;  // after the section's last non-blank line
      while (insertAt > r.first && lines[insertAt - 1].trimmed().isEmpty()) --insertAt;
      lines.insert(insertAt, entry);
    }
  }
  QSaveFile f(fileName);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Windows-1252 while it holds every setting; else UTF-8 behind its byte order mark, so that
  // folder and file names in any script are kept.
  f.write(ToStoredText(lines.join("\r\n") + "\r\n"));
  return f.commit();
}
