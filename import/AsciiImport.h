#pragma once
// An ASCII delimited import file: one record per line, fields split at the separator character,
// with a quote character that keeps separators and line ends inside a field.
//
// A line ends at a carriage return or a line feed outside quotes; a second one directly behind it
// (CR LF, LF CR, or two of the same) belongs to the same line end. A last line without a line end
// is still a record; empty lines behind the last record are none. Quote characters stay in the
// record; GetField removes the enclosing pair of a field and reads a doubled quote inside a quoted
// field as one. A zero byte ends the record's text and closes open quotes.

#include "import/FileReader.h"
#include "import/ImportFile.h"
#include "import/TextReader.h"

#include <QChar>
#include <QStringList>
#include <memory>
#include <optional>

class TAsciiImport : public TImportFile {
public:
  // A record is cut to this many characters; reading goes on with the next line.
  static constexpr int MaxRecordLength = 16383;
  // A record read from a stream ends the data when it runs on longer than this.
  static constexpr qint64 MaxStreamRecordLength = 1 << 20;
  // Empty lines counted ahead at most, to learn whether a record follows them.
  static constexpr int MaxPendingEmptyLines = 1 << 16;

  // Null when the file cannot be opened for reading (message: CannotOpenText()) or is a stream
  // whose first buffer is binary (message names it). Only the first character of separator and
  // quote counts.
  static std::unique_ptr<TAsciiImport> Open(const QString& fileName, const QString& separator, const QString& quote,
                                            QString* message = nullptr);

  bool NextRecord() override;
  bool GetField(int fieldNo, QString& dest) override;
  int FieldCount() override;
  QString ReadError() const override { return Error; }

private:
  TAsciiImport(QChar separator, QChar quote) : Separator(separator), Quote(quote) {}
  bool EmptyLinesLeadOn();
  void SkipLineEnd();
  void ReadLine();
  void Overrun();
  void Append(QChar c, bool& keep);
  const QStringList& Split();
  void Unquote(QString& field) const;

  QChar Separator;  // null: every record is one field
  QChar Quote;      // null: no quoting
  QString FileName;
  TFileReader File;
  std::optional<TTextReader> Text;
  QString RecordText;
  std::optional<QStringList> SplitFields;  // the current record's fields, split when first asked
  int PendingEmptyLines = 0;               // empty records already read past, still to be handed out
  QString Error;                           // why the data ended early
};
