#include "import/AsciiImport.h"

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
                                                 const QString& quote) {
  std::unique_ptr<TAsciiImport> file(new TAsciiImport(FirstChar(separator), FirstChar(quote)));
  if (!file->File.Open(fileName)) return nullptr;
  file->Text.emplace(file->File, DetectEncoding(file->File, 0));
  return file;
}

bool TAsciiImport::NextRecord() {
  RecordText.clear();
  SplitFields.reset();
  if (Text->Peek() < 0) return false;
  bool inQuotes = false;
  bool keep = true;
  for (int c = Text->Next(); c >= 0; c = Text->Next()) {
    if (c == 0) inQuotes = false;
    if (!Quote.isNull() && c == Quote.unicode()) inQuotes = !inQuotes;
    if (inQuotes || !IsLineEnd(c)) {
      Append(QChar(c), keep);
      continue;
    }
    if (IsLineEnd(Text->Peek())) Text->Next();
    break;
  }
  return true;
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
// quote characters included, belongs to the field being read.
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
    if (!Quote.isNull() && field.startsWith(Quote)) field.remove(0, 1);
    if (!Quote.isNull() && field.endsWith(Quote)) field.chop(1);
    CutTo(field, MaxFieldLength);
  }
  SplitFields = std::move(fields);
  return *SplitFields;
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
