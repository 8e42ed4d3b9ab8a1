#pragma once
// What a label object prints with, handed to it by the print run for every label: the current
// record of the data file, the label's number, whether fields that count step on, and whether
// the job has been cancelled. Nothing of it is global: a preview and a print never share it.

#include <QString>
#include <QStringList>

// The current record of the data file, as an import field reads it.
class TImportRecord {
public:
  virtual ~TImportRecord() = default;
  // Field fieldNo (from 1); empty when the record has no such field.
  virtual QString Field(int fieldNo) const = 0;
  // The fields' names from the file's heading line; empty when it has none.
  virtual QStringList Headings() const { return {}; }
};

struct TPrintContext {
  const TImportRecord* Record = nullptr;  // none: the job reads no data file
  int LabelNumber = 0;                    // labels started, copies not counted, from 1
  // Set for every new label but the first of a run: fields that count (serial numbers) step on
  // before they print. Not for the further copies of a label.
  bool AdvanceFields = false;
  // Set by the abort dialog's Cancel, a cancelled input dialog or a field that cannot go on: no
  // further label is drawn and no further page asked for.
  bool Cancelled = false;

  QString Field(int fieldNo) const { return Record ? Record->Field(fieldNo) : QString(); }
  // The column headed name (case as typed, else any case); fieldNo when the heading has no such
  // name or the file has no heading. An empty name is fieldNo.
  QString FieldNamed(const QString& name, int fieldNo) const {
    if (!Record || name.isEmpty()) return Field(fieldNo);
    const QStringList headings = Record->Headings();
    qsizetype at = headings.indexOf(name);
    for (qsizetype i = 0; at < 0 && i < headings.size(); ++i)
      if (headings[i].compare(name, Qt::CaseInsensitive) == 0) at = i;
    return Field(at < 0 ? fieldNo : int(at) + 1);
  }
};
