// Text lines written as positioned spans, as vector editors write them, drawn at their place.
#include "platform/draw/SvgText.h"

#include "support/Ink.h"

#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

QRect InkOf(const QByteArray& svg) {
  QImage image = Page(200, 100);
  QSvgRenderer renderer(WithPositionedSvgSpans(svg));
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return InkBounds(image);
}

TEST(SvgText, SpansWithPositionsLandWhereTheySay) {
  // Inkscape: a span per line with its own x and y, an editor's namespace on it.
  const QByteArray inkscape =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" width="200" height="100" viewBox="0 0 200 100">)"
      R"(<text x="10" y="30" style="font-size:20px;font-family:'Liberation Sans'"><tspan sodipodi:role="line" x="10" y="30">AB</tspan>)"
      R"(<tspan sodipodi:role="line" x="100" y="90">CD</tspan></text></svg>)";
  const QRect ink = InkOf(inkscape);
  EXPECT_NEAR(ink.left(), 10, 3);
  EXPECT_NEAR(ink.top(), 30 - 15, 3);  // the cap height of 20 px type above the first baseline
  EXPECT_NEAR(ink.bottom(), 90, 2);    // the second line's baseline
  EXPECT_GT(ink.right(), 110);

  // Without positioned spans the drawing is left as it is, byte for byte.
  const QByteArray plain =
      R"(<svg xmlns="http://www.w3.org/2000/svg"><text x="1" y="2">A<tspan>B</tspan></text></svg>)";
  EXPECT_EQ(plain, WithPositionedSvgSpans(plain));
  EXPECT_EQ(QByteArray("not xml <"), WithPositionedSvgSpans("not xml <"));
}

}  // namespace
