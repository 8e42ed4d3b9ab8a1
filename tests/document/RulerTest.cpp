// The rulers painted on an image at 96 pixels per inch: the raised strip, the marks in inches
// and millimetres, the band of the selected object, and nothing while the program shuts down.
#include "document/LabRulerWindow.h"
#include "document/LabVertRuler.h"
#include "document/LabWindowSpy.h"
#include "document/LabelFixture.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/draw/DC.h"

#include <QImage>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Grey(192, 192, 192);
const QColor Shadow(128, 128, 128);
const QColor BandEdge(32, 32, 32);

class Ruler : public TLabelFixture {
protected:
  // The ruler's client area as it paints it.
  static QImage Painted(TLabRulerWindow& ruler) {
    QImage image(ruler.ClientSize(), QImage::Format_RGB32);
    image.fill(Qt::red);
    TDC dc(&image);
    ruler.Paint(dc);
    return image;
  }
  // Marks of the horizontal ruler: x and length, a mark running up from the row above the
  // bottom edge to the row after its end.
  static std::vector<std::pair<int, int>> HorizontalMarks(const QImage& image) {
    std::vector<std::pair<int, int>> marks;
    const int h = image.height();
    for (int x = 2; x < image.width() - 2; ++x) {
      if (image.pixelColor(x, h - 2) != Black) continue;
      int top = h - 2;
      while (top > 0 && image.pixelColor(x, top - 1) == Black) --top;
      marks.emplace_back(x, h - top + 1);
    }
    return marks;
  }
  // Marks of the vertical ruler: y and length, running left from the right edge.
  static std::vector<std::pair<int, int>> VerticalMarks(const QImage& image) {
    std::vector<std::pair<int, int>> marks;
    const int w = image.width();
    for (int y = 2; y < image.height() - 2; ++y) {
      if (image.pixelColor(w - 1, y) != Black) continue;
      int left = w - 1;
      while (left > 0 && image.pixelColor(left - 1, y) == Black) --left;
      marks.emplace_back(y, w - left + 1);
    }
    return marks;
  }
  static int LengthAt(const std::vector<std::pair<int, int>>& marks, int at) {
    for (const auto& [p, length] : marks)
      if (p == at) return length;
    return 0;
  }
  static std::vector<int> Positions(const std::vector<std::pair<int, int>>& marks, size_t count) {
    std::vector<int> positions;
    for (size_t i = 0; i < marks.size() && i < count; ++i) positions.push_back(marks[i].first);
    return positions;
  }
};

}  // namespace

TEST_F(Ruler, InchMarksEverySixteenth) {
  Window->MetricRulers = false;
  const QImage image = Painted(*Window->HorzRuler);
  const auto marks = HorizontalMarks(image);
  EXPECT_EQ((std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48}), Positions(marks, 8));
  EXPECT_EQ(6, LengthAt(marks, 6));
  EXPECT_EQ(8, LengthAt(marks, 24));
  EXPECT_EQ(10, LengthAt(marks, 48));
  EXPECT_EQ(14, LengthAt(marks, 96));
  EXPECT_EQ(14, LengthAt(marks, 192));
  EXPECT_EQ(0, LengthAt(marks, 0));  // no mark at the origin
  EXPECT_EQ(39u, marks.size());      // 6 to 234 in a drawing area of 238

  const auto vertical = VerticalMarks(Painted(*Window->VertRuler));
  EXPECT_EQ((std::vector<int>{6, 12, 18, 24}), Positions(vertical, 4));
  EXPECT_EQ(14, LengthAt(vertical, 96));
  EXPECT_EQ(10, LengthAt(vertical, 48));
}

TEST_F(Ruler, MillimetreMarksEveryTwo) {
  Window->MetricRulers = true;
  const auto marks = HorizontalMarks(Painted(*Window->HorzRuler));
  EXPECT_EQ((std::vector<int>{8, 15, 23, 30, 38, 45}), Positions(marks, 6));
  EXPECT_EQ(6, LengthAt(marks, 8));
  EXPECT_EQ(10, LengthAt(marks, 38));
  EXPECT_EQ(10, LengthAt(marks, 76));
  EXPECT_EQ(6, LengthAt(marks, 45));

  const auto vertical = VerticalMarks(Painted(*Window->VertRuler));
  EXPECT_EQ((std::vector<int>{8, 15, 23, 30, 38}), Positions(vertical, 5));
  EXPECT_EQ(10, LengthAt(vertical, 76));
}

TEST_F(Ruler, RaisedStripWithoutABand) {
  const QImage image = Painted(*Window->HorzRuler);
  const int w = image.width(), h = image.height();
  EXPECT_EQ(White, image.pixelColor(50, 0));
  EXPECT_EQ(White, image.pixelColor(0, 5));
  EXPECT_EQ(Shadow, image.pixelColor(w - 1, 5));
  EXPECT_EQ(Shadow, image.pixelColor(w - 2, 5));
  EXPECT_EQ(Shadow, image.pixelColor(50, h - 1));
  EXPECT_EQ(Shadow, image.pixelColor(2, h - 1));
  EXPECT_EQ(Black, image.pixelColor(1, h - 1));  // the outline, where the light and shadow lines end
  for (int x = 2; x < 36; ++x) EXPECT_EQ(Grey, image.pixelColor(x, 3)) << x;  // before the first number
}

TEST_F(Ruler, TheBandFollowsTheSelectedObject) {
  Window->MetricRulers = false;  // the inch numbers (at 98 and 194) lie clear of the points looked at
  TLabObjWindow* obj = Add<TRectangleObject>();
  const QRect area = obj->Area();  // canvas client coordinates, which the rulers share on their axes
  QImage horz = Painted(*Window->HorzRuler);
  EXPECT_EQ(Grey, horz.pixelColor(area.left() - 1, 3));
  EXPECT_EQ(BandEdge, horz.pixelColor(area.left(), 3));
  EXPECT_EQ(BandEdge, horz.pixelColor(area.left() + 5, 1));
  EXPECT_EQ(White, horz.pixelColor(area.left() + 5, 3));
  EXPECT_EQ(White, horz.pixelColor(area.right(), 3));
  EXPECT_EQ(Grey, horz.pixelColor(area.right() + 1, 3));
  QImage vert = Painted(*Window->VertRuler);
  EXPECT_EQ(Grey, vert.pixelColor(3, area.top() - 1));
  EXPECT_EQ(BandEdge, vert.pixelColor(3, area.top()));
  EXPECT_EQ(White, vert.pixelColor(3, area.bottom()));
  EXPECT_EQ(Grey, vert.pixelColor(3, area.bottom() + 1));

  Window->Command(cmMoveRight);  // one pixel to the right
  horz = Painted(*Window->HorzRuler);
  EXPECT_EQ(Grey, horz.pixelColor(area.left(), 3));
  EXPECT_EQ(BandEdge, horz.pixelColor(area.left() + 1, 3));
  EXPECT_EQ(White, horz.pixelColor(area.right() + 1, 3));

  Window->Command(cmDeselectAll);
  horz = Painted(*Window->HorzRuler);
  EXPECT_EQ(Grey, horz.pixelColor(area.left() + 5, 3));
}

TEST_F(Ruler, NothingWhileTheProgramShutsDown) {
  TFrameSpyServices frame;
  frame.Closing = true;
  for (TLabRulerWindow* ruler : {static_cast<TLabRulerWindow*>(Window->HorzRuler.get()),
                                 static_cast<TLabRulerWindow*>(Window->VertRuler.get())}) {
    const QImage image = Painted(*ruler);
    QImage untouched(image.size(), image.format());
    untouched.fill(Qt::red);
    EXPECT_EQ(untouched, image);
  }
}
