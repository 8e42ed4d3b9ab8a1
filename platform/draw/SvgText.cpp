/*
 * Rewrites an SVG token by token so that each positioned span becomes a text element of its own. A
 * first pass looks for such a span and returns the input untouched if there is none. The rewriter
 * then turns the outer text into a group, follows the current position through the spans, and
 * tracks with two depth counters whether it is inside the outer text or inside a span already
 * converted. If parsing fails, the partial output is dropped and the original returned.
 */
#include "platform/draw/SvgText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <vector>

namespace {

bool Positioned(const QXmlStreamAttributes& a) { return a.hasAttribute("x") || a.hasAttribute("y"); }

QXmlStreamAttributes Without(const QXmlStreamAttributes& attributes, std::initializer_list<const char*> names) {
  QXmlStreamAttributes kept;
  for (const QXmlStreamAttribute& a : attributes)
    if (std::none_of(names.begin(), names.end(), [&](const char* n) { return a.qualifiedName() == QLatin1String(n); }))
      kept.append(a);
  return kept;
}

// Qt's SVG module takes a font-family list ("Liberation Sans, sans-serif") as one name that no
// font has, and falls back to another font: the first name alone is what the writer meant.
QXmlStreamAttributes FirstFamily(QXmlStreamAttributes attributes) {
  for (QXmlStreamAttribute& a : attributes) {
    if (a.qualifiedName() != u"font-family" || !a.value().contains(',')) continue;
    QString first = a.value().toString().section(',', 0, 0).trimmed();
    // The quotes belong to the list syntax, not to the name: 'Liberation Sans', sans-serif becomes
    // Liberation Sans.
    if (first.size() > 1 && (first.front() == '\'' || first.front() == '"')) first = first.mid(1, first.size() - 2);
    a = QXmlStreamAttribute(a.qualifiedName().toString(), first);
  }
  return attributes;
}

class TSpanRewriter {
public:
  // The writer fills out as it goes, so out must outlive this object.
  TSpanRewriter(const QByteArray& svg, QByteArray& out) : Reader(svg), Writer(&out) {}

  // An XML error also ends the loop, and the result is then false.
  bool Run() {
    while (!Reader.atEnd()) {
      Reader.readNext();
      if (Reader.isStartElement())
        Start();
      else if (Reader.isEndElement())
        End();
      else if (Reader.isCharacters() && OuterDepth > 0 && InnerDepth == 0)
        Loose();
      else
        Writer.writeCurrentToken(Reader);
    }
    return !Reader.hasError();
  }

private:
  // How each open element was written, kept on a stack so that its end tag is handled to match.
  enum class TOpened { Copied, Written, InnerText };

  void Start() {
    const QXmlStreamAttributes a = FirstFamily(Reader.attributes());
    if (Reader.name() == u"text" && OuterDepth == 0) {
      X = a.value("x").toString(), Y = a.value("y").toString();
      // A group has no position of its own, so x and y are kept in X and Y for the spans and loose
      // text inside.
      Open("g", Without(a, {"x", "y", "dx", "dy"}), TOpened::Written);
      OuterDepth = 1;
      return;
    }
    // The depths are raised before the span test, so a span nested in a converted one sees
    // InnerDepth 2 and stays a tspan inside the new text element.
    if (OuterDepth > 0) ++OuterDepth;
    if (InnerDepth > 0) ++InnerDepth;
    if (OuterDepth > 0 && InnerDepth == 0 && Reader.name() == u"tspan") {
      if (!Positioned(a)) return Open("g", a, TOpened::Written);
      // A coordinate the span leaves out keeps its last value: after a text at x 10, y 20, a span
      // with only y 35 lands at 10, 35.
      if (a.hasAttribute("x")) X = a.value("x").toString();
      if (a.hasAttribute("y")) Y = a.value("y").toString();
      QXmlStreamAttributes attributes = Without(a, {"x", "y"});
      attributes.append("x", X), attributes.append("y", Y);
      InnerDepth = 1;
      return Open("text", attributes, TOpened::InnerText);
    }
    if (OuterDepth > 0) return Open(Reader.qualifiedName().toString(), a, TOpened::Written);
    Writer.writeCurrentToken(Reader);
    Opened.push_back(TOpened::Copied);
  }

  void Open(const QString& name, const QXmlStreamAttributes& attributes, TOpened kind) {
    Writer.writeStartElement(name);
    Writer.writeAttributes(attributes);
    Opened.push_back(kind);
  }

  void End() {
    const TOpened kind = Opened.empty() ? TOpened::Copied : Opened.back();
    if (!Opened.empty()) Opened.pop_back();
    // Each counter returns to 0 at the end tag of the element that set it to 1.
    if (OuterDepth > 0) --OuterDepth;
    if (InnerDepth > 0) --InnerDepth;
    if (kind == TOpened::Copied)
      Writer.writeCurrentToken(Reader);
    else
      Writer.writeEndElement();
  }

  // Text directly in the outer <text> (or a span without a position): at the last position.
  void Loose() {
    // Line breaks and indentation between spans would otherwise become text elements of their own.
    if (Reader.isWhitespace()) return;
    Writer.writeStartElement("text");
    if (!X.isEmpty()) Writer.writeAttribute("x", X);
    if (!Y.isEmpty()) Writer.writeAttribute("y", Y);
    Writer.writeCharacters(Reader.text().toString());
    Writer.writeEndElement();
  }

  QXmlStreamReader Reader;
  QXmlStreamWriter Writer;
  std::vector<TOpened> Opened;
  int OuterDepth = 0;  // inside a <text>: its depth, 1 at the text itself
  int InnerDepth = 0;  // inside a span made a <text>: its depth
  QString X, Y;        // the text's current position
};

// Stops at the first positioned span. Input that is not XML ends the loop with an error and counts
// as having none.
bool HasPositionedSpan(const QByteArray& svg) {
  for (QXmlStreamReader reader(svg); !reader.atEnd();)
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"tspan" &&
        Positioned(reader.attributes()))
      return true;
  return false;
}

}  // namespace

QByteArray WithPositionedSvgSpans(const QByteArray& svg) {
  if (!HasPositionedSpan(svg)) return svg;
  QByteArray out;
  return TSpanRewriter(svg, out).Run() ? out : svg;
}
