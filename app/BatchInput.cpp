/*
 * Takes the values given on the command line, compares them with the fields the label really has,
 * and hands them out while the job prints. Load comes first, then Check, then Dialogs, whose
 * callbacks read the maps and rows that Load filled. Header and each row of Values share one
 * column order, so a field's place in Header finds its value in the row. When a label has no row,
 * the callback stops the job through the progress object and leaves the reason in RunOutText.
 */
#include "app/BatchInput.h"
#include <QCoreApplication>

#include "app/BatchProgress.h"
#include "import/ImportFile.h"
#include "platform/windows/MessageBox.h"
#include "print/CanvasObjects.h"

#include <QFile>
#include <set>
#include <sys/stat.h>

namespace {

// The member pointer chooses which kind of name each object adds. Blank names are dropped and a
// name used by several objects is kept once, so one value serves them all.
QStringList NamesOf(const TWindowsObject& canvas, void (TLabObjWindow::*addName)(QStringList&)) {
  QStringList names;
  ForEachLabelObject(canvas, [&](TLabObjWindow& obj) { (obj.*addName)(names); });
  names.removeAll(QString());
  names.removeDuplicates();
  return names;
}

// The first of names the other list lacks; empty when it has them all.
QString FirstMissing(const QStringList& names, const QStringList& in) {
  // An empty result means that nothing is missing, and a name found is the first in the order of
  // names, so the callers report one mismatch at a time.
  for (const QString& name : names)
    if (!in.contains(name)) return name;
  return QString();
}

// A regular file, or a pipe the values come through; a device such as /dev/zero never ends.
bool IsReadableStream(const QString& path) {
  // stat follows symbolic links, so a link counts as what it points to.
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return true;  // the reader says it is missing
  return S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode);
}

}  // namespace

bool TBatchInput::Load(const std::vector<std::pair<QString, QString>>& common, const QString& valuesFile,
                       QString& error) {
  // A name given twice keeps its last value.
  for (const auto& [name, value] : common) Common[name] = value;
  ValuesFile = valuesFile;
  // Without a file Header and Values stay empty, and Check decides whether the label can do
  // without them.
  if (valuesFile.isEmpty()) return true;
  if (!IsReadableStream(valuesFile)) {
    error = QCoreApplication::translate("CommandLine", "the values file %1 is no file: a device or a folder")
                .arg(valuesFile);
    return false;
  }
  std::unique_ptr<TImportFile> file = TImportFile::Open({valuesFile, ",", "\"", true});
  if (!file) {
    error = QCoreApplication::translate("CommandLine", "cannot open the values file %1").arg(valuesFile);
    return false;
  }
  // The header is taken before the loop, so Values holds data rows only; a file without any record
  // leaves Header empty and is refused below.
  if (file->NextRecord()) Header = file->Fields();
  if (Header.isEmpty()) {
    error = QCoreApplication::translate("CommandLine",
                                        "the values file %1 has no header row naming the unique input fields")
                .arg(valuesFile);
    return false;
  }
  // Rows are counted from 2 because the header is row 1. The size test must stand before
  // NextRecord: with 1000 data rows the loop ends at 999 without touching the last, and the read
  // after it then sets MoreRows. The other way round, that row would be used up here and MoreRows
  // would stay false.
  for (int line = 2; int(Values.size()) < MaxRows && file->NextRecord(); ++line) {
    // A comma the writer meant as part of a value ("2,0 kg" unquoted) would cut it short.
    if (file->FieldCount() > Header.size()) {
      error = QStringLiteral(
                  "row %1 of the values file %2 has %3 values for %4 columns: put quotes round a value "
                  "that holds a comma, as in \"2,0 kg\"")
                  .arg(line)
                  .arg(valuesFile)
                  .arg(file->FieldCount())
                  .arg(Header.size());
      return false;
    }
    QStringList row;
    // Fields are numbered from 1. Running to the header's length, not the record's, gives a short
    // row as many entries as there are columns.
    for (int i = 1; i <= Header.size(); ++i) {
      QString field;
      file->GetField(i, field);
      row << field;
    }
    Values.push_back(row);
  }
  // What lies beyond is never read: no print reaches it.
  MoreRows = int(Values.size()) == MaxRows && file->NextRecord();
  return true;
}

// Each kind of field is compared in both directions, common ones first, and the first mismatch
// ends the check.
QString TBatchInput::Check(const TWindowsObject& canvas) const {
  const QStringList common = NamesOf(canvas, &TLabObjWindow::AddCommonName);
  QStringList given;
  for (const auto& entry : Common) given << entry.first;
  if (const QString name = FirstMissing(common, given); !name.isEmpty())
    return QCoreApplication::translate("CommandLine",
                                       "the common input field %1 has no value: give it with --set %1=VALUE")
        .arg(name);
  if (const QString name = FirstMissing(given, common); !name.isEmpty())
    return QStringLiteral("--set %1: the label has no common input field %1").arg(name);
  const QStringList unique = NamesOf(canvas, &TLabObjWindow::AddUniqueName);
  // Only a label without unique fields passes here without a file. If a file is given for such a
  // label, its first named column is refused further down.
  if (unique.isEmpty() && ValuesFile.isEmpty()) return QString();
  if (ValuesFile.isEmpty())
    return QCoreApplication::translate("CommandLine",
                                       "the label has unique input fields (%1): give their values with --values FILE")
        .arg(unique.join(", "));
  if (const QString name = FirstMissing(unique, Header); !name.isEmpty())
    return QCoreApplication::translate("CommandLine", "the values file %1 has no column for the unique input field %2")
        .arg(ValuesFile, name);
  if (const QString name = FirstMissing(Header, unique); !name.isEmpty())
    return QCoreApplication::translate("CommandLine",
                                       "the values file %1 names %2, which is no unique input field of the label")
        .arg(ValuesFile, name);
  return QString();
}

// The callbacks hold this object and progress by reference, so both must outlive the job that
// calls them.
TInputDialogs TBatchInput::Dialogs(TBatchProgress& progress) {
  TInputDialogs dialogs;
  dialogs.Common = [this](QWidget*, QStringList& buffer) {
    // The buffer arrives with identifiers and leaves with values in the same places. Check must
    // have passed before: operator[] would quietly add an empty value for an unknown name.
    for (QString& name : buffer) name = Common[name];
    return IDOK;
  };
  dialogs.Unique = [this, &progress](QWidget*, QStringList& buffer, int labelNumber, int) {
    return UniqueRound(buffer, labelNumber, progress);
  };
  return dialogs;
}

int TBatchInput::UniqueRound(QStringList& buffer, int labelNumber, TBatchProgress& progress) {
  // Labels count from 1, so with 2 rows label 3 ends the job, while label 2 takes Values[1].
  if (labelNumber < 1 || labelNumber > int(Values.size())) {
    RunOutText = MoreRows ? QCoreApplication::translate(
                                "CommandLine", "the values file %1 has more rows than the %2 one print can use")
                                .arg(ValuesFile)
                                .arg(MaxRows)
                          : QCoreApplication::translate(
                                "CommandLine", "the values file %1 has %2 rows of values, but label %3 needs one")
                                .arg(ValuesFile)
                                .arg(Values.size())
                                .arg(labelNumber);
    progress.Stop();
    return IDCANCEL;
  }
  const QStringList& row = Values[size_t(labelNumber - 1)];
  // A name without a column gives index -1, for which value() returns an empty string instead of
  // reading out of range.
  for (QString& name : buffer) name = row.value(Header.indexOf(name));
  return IDOK;
}
