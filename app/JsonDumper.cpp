#include "app/JsonDumper.h"

#include <QLocale>

struct TJsonDumper::TNode {
  enum class TKind { Value, Object, Array } Kind = TKind::Value;
  TFieldValue Value;
  bool IsNull = false;
  std::vector<std::pair<QString, std::unique_ptr<TNode>>> Members;  // objects; arrays leave names empty
};

namespace {

QString Quoted(const QString& s) {
  QString out = "\"";
  for (const QChar c : s) {
    switch (c.unicode()) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c.unicode() < 0x20) out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else out += c;
    }
  }
  return out + "\"";
}

QString ValueText(const TFieldValue& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return QString::number(*i);
  if (const auto* d = std::get_if<double>(&v)) return QString::number(*d, 'g', QLocale::FloatingPointShortest);
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  const QString& s = std::get<QString>(v);
  return s.isNull() ? "null" : Quoted(s);
}

}  // namespace

TJsonDumper::TJsonDumper() = default;
TJsonDumper::~TJsonDumper() = default;

TJsonDumper::TNode& TJsonDumper::Add(const char* name, std::unique_ptr<TNode> node) {
  TNode& added = *node;
  if (Open_.empty()) {
    if (!Root) Root = std::move(node);
    return added;  // anything after the first record is not shown
  }
  Open_.back()->Members.emplace_back(name ? QString(name) : QString(), std::move(node));
  return added;
}

void TJsonDumper::Open(const char* name, std::unique_ptr<TNode> node) {
  TNode& added = Add(name, std::move(node));
  Open_.push_back(&added);
}

void TJsonDumper::Close() {
  if (!Open_.empty()) Open_.pop_back();
}

void TJsonDumper::Field(const char* name, const TFieldValue& value) {
  auto node = std::make_unique<TNode>();
  node->Value = value;
  Add(name, std::move(node));
}

void TJsonDumper::BeginRecord(const char* name, uint16_t typeId) {
  auto node = std::make_unique<TNode>();
  node->Kind = TNode::TKind::Object;
  Open(name, std::move(node));
  Field("type", int64_t(typeId));
}

void TJsonDumper::EndRecord() { Close(); }

void TJsonDumper::NoRecord(const char* name) { Field(name, QString()); }

void TJsonDumper::BeginLevel(const char* name) {
  auto node = std::make_unique<TNode>();
  node->Kind = TNode::TKind::Object;
  Open(name, std::move(node));
}

void TJsonDumper::EndLevel() { Close(); }

void TJsonDumper::BeginList(const char* name) {
  auto node = std::make_unique<TNode>();
  node->Kind = TNode::TKind::Array;
  Open(name, std::move(node));
}

void TJsonDumper::EndList() { Close(); }

void TJsonDumper::WriteNode(const TNode& node, QString& out, int depth) {
  using TKind = TNode::TKind;
  if (node.Kind == TKind::Value) {
    out += ValueText(node.Value);
    return;
  }
  const bool object = node.Kind == TKind::Object;
  out += object ? "{" : "[";
  const QString indent(2 * (depth + 1), ' ');
  for (size_t i = 0; i < node.Members.size(); ++i) {
    out += (i ? ",\n" : "\n") + indent;
    if (object) out += Quoted(node.Members[i].first) + ": ";
    WriteNode(*node.Members[i].second, out, depth + 1);
  }
  if (!node.Members.empty()) out += "\n" + QString(2 * depth, ' ');
  out += object ? "}" : "]";
}

QString TJsonDumper::Text() const {
  QString out;
  if (Root) WriteNode(*Root, out, 0);
  else out = "null";
  return out + "\n";
}
