#include "platform/draw/TextLines.h"

QStringList SplitTextLines(const QString& text) {
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
      line += c;
      continue;
    }
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    lines << line;
    line.clear();
  }
  lines << line;
  return lines;
}
