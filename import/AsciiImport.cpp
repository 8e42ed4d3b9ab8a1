#include "import/AsciiImport.h"
#include <QCoreApplication>

namespace {

QChar FirstChar(const QString& s) { return s.isEmpty() ? QChar() : s.front(); }

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// Cuts text to at most length UTF-16 units without leaving half a surrogate pair behind.
void CutTo(QString& text, qsizetype length) {
  if (text.size() <= length) return;
  text.truncate(length);
  if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
}

}  // namespace

std::unique_ptr<TAsciiImport> TAsciiImport::Open(const QString& fileName, const QString& separator,
                                                 const QString& quote, QString* message) {
  std::unique_ptr<TAsciiImport> file(new TAsciiImport(FirstChar(separator), FirstChar(quote)));
  if (!file->File.Open(fileName)) {
    if (message) *message = CannotOpenText();
    return nullptr;
  }
  const TTextEncoding encoding = DetectEncoding(file->File, 0);
  if (LooksBinary(file->File, encoding)) {
    if (message)
      *message = QCoreApplication::translate("Message", "The import file %1 holds binary data, not text").arg(fileName);
    return nullptr;
  }
  file->FileName = fileName;
  file->Text.emplace(file->File, encoding);
  return file;
}

bool TAsciiImport::NextRecord() {
  RecordText.clear();
  SplitFields.reset();
  if (PendingEmptyLines > 0) {
    --PendingEmptyLines;
    return true;
  }
  if (!Error.isEmpty() || Text->Peek() < 0) return false;
  if (IsLineEnd(Text->Peek())) return EmptyLinesLeadOn();
  ReadLine();
  return Error.isEmpty();
}

// Empty lines are records only when a record follows them: spreadsheets and scripts end files
// with blank lines that nobody means as labels.
bool TAsciiImport::EmptyLinesLeadOn() {
  int lines = 0;
  while (IsLineEnd(Text->Peek()) && lines < MaxPendingEmptyLines) {
    SkipLineEnd();
    ++lines;
  }
  if (Text->Peek() < 0) return false;
  PendingEmptyLines = lines - 1;
  return true;
}

void TAsciiImport::SkipLineEnd() {
  Text->Next();
  if (IsLineEnd(Text->Peek())) Text->Next();
}

// A stream has no end to run to: a record that runs on past MaxStreamRecordLength characters
// (an unclosed quote, a device that never sends a line end) ends the data with a message.
void TAsciiImport::ReadLine() {
  bool inQuotes = false;
  bool keep = true;
  const bool bounded = File.IsSequential();
  qint64 length = 0;
  for (int c = Text->Peek(); c >= 0; c = Text->Peek()) {
    if (inQuotes || !IsLineEnd(c)) {
      Text->Next();
      if (c == 0) inQuotes = false;
      if (!Quote.isNull() && c == Quote.unicode()) inQuotes = !inQuotes;
      Append(QChar(c), keep);
      if (bounded && ++length > MaxStreamRecordLength) return Overrun();
      continue;
    }
    SkipLineEnd();
    break;
  }
}

void TAsciiImport::Overrun() {
  Error = QCoreApplication::translate(
              "Message", "The import file %1 has a record longer than %2 characters; it is read no further")
              .arg(FileName)
              .arg(MaxStreamRecordLength);
}

// Characters behind a zero byte or past the longest record are read but not kept, so that an
// overlong line costs one record, not the records behind it. A cut never splits a surrogate pair.
void TAsciiImport::Append(QChar c, bool& keep) {
  if (c.isNull()) keep = false;
  const qsizetype room = MaxRecordLength - RecordText.size() - (c.isHighSurrogate() ? 1 : 0);
  if (keep && room > 0)
    RecordText.append(c);
  else
    keep = false;
}

// One pass over the record: a separator outside quotes starts the next field; everything else,
// quote characters included, belongs to the field being read. A field that starts with a quote
// loses its enclosing pair, and a doubled quote inside it is one quote, as every spreadsheet and
// CSV library writes a quote in a cell.
const QStringList& TAsciiImport::Split() {
  if (SplitFields) return *SplitFields;
  QStringList fields;
  if (!RecordText.isEmpty()) fields.append(QString());
  bool inQuotes = false;
  for (const QChar c : RecordText) {
    const bool isSeparator = !inQuotes && !Separator.isNull() && c == Separator;
    if (isSeparator) fields.append(QString());
    if (!Quote.isNull() && c == Quote) inQuotes = !inQuotes;
    if (inQuotes || !isSeparator) fields.back().append(c);
  }
  for (QString& field : fields) {
    if (!Quote.isNull()) Unquote(field);
    CutTo(field, MaxFieldLength);
  }
  SplitFields = std::move(fields);
  return *SplitFields;
}

void TAsciiImport::Unquote(QString& field) const {
  const bool quoted = field.startsWith(Quote);
  if (quoted) field.remove(0, 1);
  if (field.endsWith(Quote)) field.chop(1);
  if (quoted) field.replace(QString(2, Quote), QString(Quote));
}

bool TAsciiImport::GetField(int fieldNo, QString& dest) {
  const QStringList& fields = Split();
  dest = fieldNo >= 1 && fieldNo <= fields.size() ? fields[fieldNo - 1] : QString();
  return !dest.isEmpty();
}

int TAsciiImport::FieldCount() {
  const QStringList& fields = Split();
  int count = 0;
  while (count < fields.size() && !fields[count].isEmpty()) ++count;
  return count;
}
