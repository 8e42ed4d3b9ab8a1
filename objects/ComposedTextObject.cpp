/*
 * Fills the ${...} fields of a text for one record. ComposeText splits the text at CR LF,
 * ComposeLine replaces the fields of a line and notes whether all of them were empty, and
 * FieldValue looks each one up in the print context. The object's own Text stays the unfilled
 * template.
 */
#include "objects/ComposedTextObject.h"

#include "objects/PrintContext.h"
#include "stream/Stream.h"

#include <QRegularExpression>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// A field's value: a name that is a number (1 to 999) is that field, else the heading's.
QString FieldValue(const QString& name, const TPrintContext& context) {
  bool isNumber = false;
  const int number = name.toInt(&isNumber);
  // "3" reads field 3; "0" and "1000" are numbers out of range and give null, without being tried
  // as headings.
  if (isNumber) return number >= 1 && number <= 999 ? context.Field(number) : QString();
  return context.FieldNamed(name, 0);
}

struct TComposedLine {
  QString Text;
  bool OnlyEmptyFields = false;  // it held fields, and each of them was empty
};

TComposedLine ComposeLine(const QString& line, const TPrintContext& context) {
  // The name runs to the first closing brace; a "${" that is never closed stays as ordinary text.
  static const QRegularExpression field(QStringLiteral("\\$\\{([^}]*)\\}"));
  TComposedLine composed;
  bool anyField = false, anyValue = false;
  qsizetype from = 0;
  for (auto it = field.globalMatch(line); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString value = FieldValue(m.captured(1).trimmed(), context);
    composed.Text += line.mid(from, m.capturedStart() - from) + value;
    from = m.capturedEnd();
    anyField = true;
    anyValue = anyValue || !value.isEmpty();
  }
  // What follows the last field, or the whole line when it has none.
  composed.Text += line.mid(from);
  composed.OnlyEmptyFields = anyField && !anyValue;
  return composed;
}

}  // namespace

TComposedTextObject::TComposedTextObject(TObjectHost* host) : TTextObject(host) {
  Description = "Composed Text Object";
  Text = "${1}";
}

TComposedTextObject::TComposedTextObject(TStream& s) : TTextObject(s) {
  TStreamLevel level(s, "TComposedTextObject");
  s.ReadInt("version");
}

void TComposedTextObject::Store(TStream& s) {
  TTextObject::Store(s);
  s.WriteInt(0);
}

QString TComposedTextObject::PrintedText(const TPrintContext& context) const { return ComposeText(Text, context); }

QString ComposeText(const QString& text, const TPrintContext& context) {
  QStringList lines;
  for (const QString& line : text.split(LineEnd)) {
    const TComposedLine composed = ComposeLine(line, context);
    // Both tests count: "${Street} ${No}" with both empty leaves one space and is dropped, "Tel.
    // ${Phone}" keeps its "Tel.", and a blank line typed without fields stays.
    if (composed.OnlyEmptyFields && composed.Text.trimmed().isEmpty()) continue;
    lines << composed.Text;
  }
  return lines.join(LineEnd);
}
