#pragma once
// What poppler's tools (and zbar's decoder) read from the files a test writes.

#include <QProcess>
#include <QString>
#include <QStringList>

// A tool's standard output; empty when it did not finish within a minute.
inline QString ToolOutput(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(60000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The number of pages pdfinfo finds; -1 when it cannot read the file.
inline int PdfPageCount(const QString& pdf) {
  const QString info = ToolOutput("pdfinfo", {pdf});
  const qsizetype at = info.indexOf("Pages:");
  return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

// The text of one page (from 1) as pdftotext lays it out: rows of labels read left to right.
inline QString PdfPageText(const QString& pdf, int page) {
  const QString n = QString::number(page);
  return ToolOutput("pdftotext", {"-layout", "-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"});
}
