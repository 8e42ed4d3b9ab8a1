#pragma once
// The cells of the spreadsheet fixtures as the spreadsheet shows them, read from the plain listing
// committed beside them (tests/import/data/cells.txt: one row a line, cells apart by a tab, "\n"
// for a line break in a cell).

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

inline QString ImportDataPath(const QString& name) {
  return QStringLiteral(TW_SOURCE_DIR "/tests/import/data/") + name;
}

inline QList<QStringList> CellListing() {
  QFile file(ImportDataPath("cells.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<QStringList> rows;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
    QStringList row = line.split('\t');
    for (QString& cell : row) cell.replace("\\n", "\n");
    rows.append(row);
  }
  return rows;
}
