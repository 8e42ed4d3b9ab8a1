#pragma once
// An open import data file: an ASCII delimited text file (one record per line), a dBASE table, a
// sheet of a spreadsheet (.ods, .xlsx) or a database query, read one record at a time. Each object reads on its own, so
// a print preview can read its own copy of a file without taking records from the print job. Nothing is ever written to
// the file.
//
// A freshly opened file has no current record yet: call NextRecord() before the first GetField().

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// What the reader is told about a file: the label's import settings.
// A spreadsheet is told by its content whatever the kind (its file name may end in "?sheet=NAME",
// which a label stores since it has no field for the sheet); a database by its address in
// FileName (see TSqlSource).
struct TImportSource {
  QString FileName;
  QString Separator;  // ASCII only; its first character counts, none: every line is one field
  QString Quote;      // ASCII only; its first character counts, none: no quoting
  bool IsAscii = true;
  QString Sheet{};     // spreadsheets: the sheet's name; empty: the first sheet
  QString Password{};  // databases: asked for when the job starts, never stored
};

class TImportFile {
public:
  // An ASCII field is cut to this many characters.
  static constexpr int MaxFieldLength = 2048;
  // The message for an ASCII file that cannot be opened (the caller beeps and shows it).
  static QString CannotOpenText() { return QStringLiteral("Cannot open import file"); }

  virtual ~TImportFile() = default;

  // Null when the file cannot be opened, or, for dBASE, is not a table this reader understands
  // (too short, a version byte other than 03, 83, F5 or 8B hex, no fields or more than 255, a
  // record length below 1 or above 5020, descriptors cut short). message, when given, receives
  // CannotOpenText() for an ASCII file (or why a stream is refused) and stays empty for dBASE,
  // whose callers say it themselves; for a spreadsheet or a database it names the source and
  // the reason.
  static std::unique_ptr<TImportFile> Open(const TImportSource& source, QString* message = nullptr);

  // Makes the next record current. False at the end of the data (also on a read error), and on
  // every call after that; the current record is then empty.
  virtual bool NextRecord() = 0;

  // Field fieldNo (from 1) of the current record into dest. False, with dest empty, when there is
  // no such field; an empty ASCII field also gives false. After the end of the data ASCII gives
  // false and dBASE true with an empty text.
  virtual bool GetField(int fieldNo, QString& dest) = 0;

  // Why the data ended before its end (a stream that runs on without a line end), empty when it
  // ended as data ends. Callers that print say it and fail the job.
  virtual QString ReadError() const { return {}; }

  // ASCII: how many fields lead the current record before the first empty one (0 for none).
  // dBASE: the table's field count, the same for every record.
  virtual int FieldCount() = 0;

  // Fields 1 to FieldCount() of the current record.
  QStringList Fields();
};

// The name as a label may store it: a database address typed with a password loses it.
QString StorableImportName(const QString& fileName);

// The file name a data argument of the command line stands for: "-" is standard input, a database
// address stays as it is, a file (with its ?sheet=) is taken from the current folder.
QString DataFileName(const QString& argument);

// The stored name with its file found by resolve (a label's names are found as stored, beside the
// label, in the data folder): a database address as it is, a sheet's ?sheet= kept behind its
// file; empty when resolve finds nothing.
QString ResolveImportName(const QString& name, const std::function<QString(const QString&)>& resolve);

// Whether the source can be tried at all, and the system's reason when not: a file that cannot be
// opened for reading. A stream is not opened for this (a FIFO opened and closed would lose its
// data) and a database address is only tried by opening it.
bool ImportSourceReachable(const QString& fileName, QString* reason = nullptr);

// Whether the label's "first record is a heading" applies to the file: to delimited text and to
// spreadsheets, whose first row is their heading; a table or a query has its field names apart.
bool HeadingApplies(bool isAscii, const QString& fileName);

// The fields of a file's first record, for choosing a field; the file is opened for this alone
// and closed again, so an open print job is not disturbed. As FieldCount() does, an ASCII list ends
// before the first empty field. Nothing when the file cannot be opened as that kind (message as
// for TImportFile::Open); an empty list when it holds no record.
std::optional<QStringList> FirstRecordFields(const TImportSource& source, QString* message = nullptr);
