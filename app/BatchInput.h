#pragma once
// The input fields of a command-line print, answered from the command line instead of the input
// dialogs: common fields by identifier from --set NAME=VALUE, unique fields from a values file
// whose header row names them and whose every further row belongs to one label (copies of a
// label share its row).

#include "print/InputRound.h"

#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

class TBatchProgress;
class TWindowsObject;

class TBatchInput {
public:
  // Reads the values file (none: no rows); false with error set when it cannot be read.
  bool Load(const std::vector<std::pair<QString, QString>>& common, const QString& valuesFile, QString& error);
  // The label's input fields against what was given: every field has a value and every value a
  // field. Empty when they match, else what is wrong.
  QString Check(const TWindowsObject& canvas) const;
  // The rounds' answers. When the rows run out the job is stopped (progress) and RunOut() says so.
  TInputDialogs Dialogs(TBatchProgress& progress);

  const QString& RunOut() const { return RunOutText; }
  // No print has more labels than this, so no more rows are read.
  static constexpr int MaxRows = 999;
  int Rows() const { return int(Values.size()); }

private:
  int UniqueRound(QStringList& buffer, int labelNumber, TBatchProgress& progress);

  std::map<QString, QString> Common;
  QString ValuesFile;
  QStringList Header;
  std::vector<QStringList> Values;
  QString RunOutText;
  bool MoreRows = false;  // the file goes on past MaxRows
};
