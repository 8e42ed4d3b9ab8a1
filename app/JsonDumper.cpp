/*
 * Turns the stream's observer calls into JSON text, written straight to the device. Every member
 * passes through StartValue, which handles commas, indentation and names, and Scopes holds one
 * entry per open bracket. RootDone is set once the first root value is complete; whatever follows
 * is tracked but not written. Finish must come last.
 */
#include "app/JsonDumper.h"

#include <QIODevice>
#include <QLocale>
#include <QString>
#include <algorithm>

namespace {

QByteArray Quoted(const QString& s) {
  QString out = "\"";
  for (const QChar c : s) {
    switch (c.unicode()) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c.unicode() < 0x20)
          out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
          out += c;
    }
  }
  return (out + "\"").toUtf8();
}

QByteArray ValueText(const TFieldValue& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return QByteArray::number(qlonglong(*i));
  // The fewest digits that read back as the same double, so 0.1 stays 0.1.
  if (const auto* d = std::get_if<double>(&v)) return QString::number(*d, 'g', QLocale::FloatingPointShortest).toUtf8();
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  const QString& s = std::get<QString>(v);
  // A null string gives null and an empty one gives "". NoRecord relies on this.
  return s.isNull() ? QByteArray("null") : Quoted(s);
}

}  // namespace

TJsonDumper::TJsonDumper(QIODevice& out) : Out(out) {}

void TJsonDumper::Put(const QByteArray& text) { Out.write(text); }

// Two spaces a level up to the cap: depth 3 gives 6, depth 20 gives 16.
void TJsonDumper::Indent(size_t depth) { Put(QByteArray(2 * int(std::min<size_t>(depth, MaxIndentLevels)), ' ')); }

bool TJsonDumper::StartValue(const char* name) {
  if (Scopes.empty()) return !RootDone;
  TScope& scope = Scopes.back();
  if (scope.Hidden) return false;
  Put(scope.Empty ? "\n" : ",\n");
  scope.Empty = false;
  Indent(Scopes.size());
  if (!scope.Array) Put(Quoted(name ? QString::fromUtf8(name) : QString()) + ": ");
  return true;
}

void TJsonDumper::Open(const char* name, bool array) {
  if (!StartValue(name)) {
    // Pushed although nothing is written, so the matching Close has an entry to pop and nested
    // members see Hidden.
    Scopes.push_back(TScope{array, true, true});
    return;
  }
  Put(array ? "[" : "{");
  Scopes.push_back(TScope{array, true, false});
}

void TJsonDumper::Close() {
  if (Scopes.empty()) return;
  // A copy, since pop_back destroys the entry.
  const TScope scope = Scopes.back();
  Scopes.pop_back();
  if (scope.Hidden) return;
  if (!scope.Empty) {
    Put("\n");
    // The scope is already popped, so the closing bracket lines up with the line that opened it.
    Indent(Scopes.size());
  }
  Put(scope.Array ? "]" : "}");
  if (Scopes.empty()) RootDone = true;
}

void TJsonDumper::Field(const char* name, const TFieldValue& value) {
  if (!StartValue(name)) return;
  Put(ValueText(value));
  if (Scopes.empty()) RootDone = true;
}

void TJsonDumper::BeginRecord(const char* name, uint16_t typeId) {
  Open(name, false);
  Field("type", int64_t(typeId));
}

void TJsonDumper::EndRecord() { Close(); }

void TJsonDumper::NoRecord(const char* name) { Field(name, QString()); }

void TJsonDumper::BeginLevel(const char* name) { Open(name, false); }

void TJsonDumper::EndLevel() { Close(); }

void TJsonDumper::BeginList(const char* name) { Open(name, true); }

void TJsonDumper::EndList() { Close(); }

void TJsonDumper::Finish() {
  while (!Scopes.empty()) Close();  // a read that stopped half-way
  if (!RootDone) Put("null");
  RootDone = true;
  Put("\n");
}
