// Zoom from 25 to 800 %: the canvas, its objects, the grid, the rulers and the mouse follow it,
// while the label keeps its label pixels, so that a file saved is the same whatever the zoom.
#include "document/LabFile.h"
#include "document/LabRulerWindow.h"
#include "document/LabVertRuler.h"
#include "document/LabelFixture.h"
#include "document/PasteView.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "platform/draw/DC.h"
#include "platform/draw/RecordingDC.h"
#include "support/QtPrint.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <cstring>
#include <set>

namespace {

class Zoom : public TLabelFixture {
protected:
  void SetUp() override {
    TLabelFixture::SetUp();
    Window->resize(500, 400);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }
  // A rectangle with its area at (x, y), w x h, not selected.
  TLabObjWindow* Placed(QRect area) {
    TLabObjWindow* obj = Add<TRectangleObject>();
    obj->MoveWindow(int16_t(area.x() - 4), int16_t(area.y() - 4), int16_t(area.width() + 8),
                    int16_t(area.height() + 8));
    Window->Command(cmDeselectAll);
    return obj;
  }
  QByteArray Saved() {
    EXPECT_EQ(WriteLabelFile(Folder.Path("label.twl"), Canvas()), stOk);
    return Folder.ReadAll("label.twl");
  }
  QImage Painted() {
    QImage image(Window->View()->size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    TDC dc(&image);
    Window->View()->PaintCanvas(dc);
    return image;
  }
  void Drag(QPoint from, QPoint to) {
    QWidget* view = Window->View();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
  }

  TTempFolder Folder;
};

}  // namespace

TEST(ZoomLevels, StepThroughTheBoxsLevelsAndStopAtTheEnds) {
  struct TCase {
    int From;
    int Direction;
    int To;
  };
  const TCase cases[] = {{100, 1, 150}, {100, -1, 75}, {150, 1, 200},  {800, 1, 800}, {25, -1, 25},
                         {25, 1, 50},   {120, 1, 150}, {120, -1, 100}, {600, 1, 800}};
  for (const TCase& c : cases)
    EXPECT_EQ(TLabWindow::NextZoom(c.From, c.Direction), c.To) << c.From << " " << c.Direction;
}

TEST_F(Zoom, TheCommandsZoomInOutAndBackToActualSize) {
  Window->Command(cmZoomIn);
  EXPECT_EQ(Window->Zoom(), 150);
  for (int i = 0; i < 10; ++i) Window->Command(cmZoomIn);
  EXPECT_EQ(Window->Zoom(), 800);
  Window->Command(cmZoomActualSize);
  EXPECT_EQ(Window->Zoom(), 100);
  for (int i = 0; i < 10; ++i) Window->Command(cmZoomOut);
  EXPECT_EQ(Window->Zoom(), 25);
  // Ctrl and the wheel, over the label.
  QWheelEvent wheel(QPointF(200, 150), Window->mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Window.get(), &wheel);
  EXPECT_EQ(Window->Zoom(), 50);
}

TEST_F(Zoom, TheCanvasRulersAndButtonGrowWithTheZoomAroundTheSameLabel) {
  // 240 x 144 at 100 %: the drawing area 238 x 142 doubles, the border stays one pixel.
  Window->SetZoom(200);
  EXPECT_EQ(Window->View()->size(), QSize(478, 286));
  const QRect view = Window->View()->geometry();
  EXPECT_EQ(Window->HorzRuler->geometry(), QRect(view.x(), view.y() - 19, 478, 20));
  EXPECT_EQ(Window->VertRuler->geometry(), QRect(view.x() - 19, view.y(), 20, 286));
  EXPECT_EQ(Window->UnitsButton->geometry().topLeft(), view.topLeft() - QPoint(19, 19));
  EXPECT_EQ(Canvas().PixelWidth, 240);
  EXPECT_EQ(Canvas().Attr.W, 240);
  Window->SetZoom(25);
  EXPECT_EQ(Window->View()->size(), QSize(62, 38));  // 238 / 4 rounded, and the border
}

TEST_F(Zoom, ObjectsAndGridArePaintedAtTheZoom) {
  Placed(QRect(20, 10, 30, 20));
  std::strcpy(Window->Grid.HorzText, "0.0625");
  std::strcpy(Window->Grid.VertText, "0.0625");
  Window->Grid.Inches = 1;
  Window->ShowGrid = true;
  Window->SetZoom(200);
  const QImage image = Painted();
  // The rectangle's black border: its area's corner (20, 10) is (41, 21) on screen.
  EXPECT_EQ(image.pixelColor(41, 21), Qt::black);
  EXPECT_EQ(image.pixelColor(41 + 59, 21 + 39), Qt::black);
  EXPECT_NE(image.pixelColor(41 + 30, 21 + 20), Qt::black);
  // Grid dots every 6 label pixels: every 12 screen pixels, each one pixel.
  const int row = 1 + 2 * 48;  // the ninth row of dots, clear of the rectangle
  std::vector<int> dots;
  for (int x = 1; x < 200; ++x)
    if (image.pixelColor(x, row) == Qt::black) dots.push_back(x - 1);
  EXPECT_EQ(dots, (std::vector<int>{12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132, 144, 156, 168, 180, 192}));
}

TEST_F(Zoom, AtTwoHundredPercentADragOfTwentyPixelsMovesTenAndAClickFindsTheObject) {
  TLabObjWindow* obj = Placed(QRect(20, 10, 30, 20));
  Window->SetZoom(200);
  TPasteView* view = Window->View();
  // The screen point of a label point, and back.
  EXPECT_EQ(view->FromCanvas(QPoint(30, 15)), QPoint(61, 31));
  EXPECT_EQ(view->ToCanvas(QPoint(61, 31)), QPoint(30, 15));
  EXPECT_EQ(view->ToCanvas(QPoint(62, 32)), QPoint(30, 15));
  Drag(view->FromCanvas(QPoint(30, 15)), view->FromCanvas(QPoint(30, 15)) + QPoint(20, -20));
  EXPECT_EQ(Canvas().Selected, obj);
  EXPECT_EQ(obj->Area(), QRect(30, 0, 30, 20));
  // A press just outside its frame on screen is on the empty label.
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->FromCanvas(QPoint(70, 40)));
  EXPECT_EQ(Canvas().Selected, nullptr);
}

TEST_F(Zoom, TheSavedFileIsTheSameWhateverTheZoom) {
  Placed(QRect(20, 10, 30, 20));
  Window->Command(cmAddEllipse);
  const QByteArray atActualSize = Saved();
  for (int percent : {25, 50, 75, 150, 200, 300, 800}) {
    Window->SetZoom(percent);
    EXPECT_EQ(Saved(), atActualSize) << percent;
    // A move by the keys at that zoom is a move by one label pixel.
    Window->Command(cmMoveRight);
    Window->Command(cmMoveLeft);
    EXPECT_EQ(Saved(), atActualSize) << percent;
  }
}

TEST_F(Zoom, ZoomingKeepsTheLabelPointUnderThePointer) {
  Window->resize(300, 220);
  Window->WMSize();
  const QPoint pointer(150, 120);
  auto labelPointUnder = [&] {
    const QPoint inView = pointer + Window->ScrollPosition() - Window->View()->geometry().topLeft();
    return QPointF(inView - QPoint(1, 1)) / Window->Scale();
  };
  Window->SetZoom(400, pointer);
  const QPointF before = labelPointUnder();
  Window->SetZoom(800, pointer);
  const QPointF after = labelPointUnder();
  EXPECT_NEAR(after.x(), before.x(), 1.0);
  EXPECT_NEAR(after.y(), before.y(), 1.0);
  EXPECT_GT(Window->ScrollPosition().x(), 0);
}

TEST_F(Zoom, TheRulersMarkAndNumberTheirUnitsAtTheZoom) {
  struct TCase {
    bool Metric;
    int Percent;
    std::vector<int> NumberX;  // where the first numbers start
    QStringList Numbers;
    std::set<int> MarkLengths;
  };
  const TCase cases[] = {
      {false, 100, {98, 194}, {"1", "2"}, {6, 8, 10, 14}},
      {false, 200, {194, 386}, {"1", "2"}, {6, 8, 10, 14}},
      {false, 25, {26, 50}, {"1", "2"}, {8, 10, 14}},  // a sixteenth would be 1.5 pixels
      {true, 100, {40, 78, 115, 153, 191, 229}, {"1", "2", "3", "4", "5", "6"}, {6, 10}},
      {true, 25, {21, 40, 59}, {"2", "4", "6"}, {10}},  // a centimetre is 9 pixels: every second has room
  };
  for (const TCase& c : cases) {
    Window->MetricRulers = c.Metric;
    Window->SetZoom(c.Percent);
    TRecordingDC dc(96);
    Window->HorzRuler->Paint(dc);
    std::vector<int> xs;
    QStringList numbers;
    for (const TDCCall& call : dc.CallsOf("TextOut")) {
      xs.push_back(call.Args[0]);
      numbers << call.Text;
    }
    xs.resize(std::min(xs.size(), c.NumberX.size()));
    EXPECT_EQ(xs, c.NumberX) << c.Percent;
    EXPECT_EQ(numbers.mid(0, int(c.Numbers.size())), c.Numbers) << c.Percent;
    // Zoomed out, marks that would crowd together are left out, the finest first.
    std::set<int> lengths;
    const int bottom = Window->HorzRuler->ClientSize().height() - 2;
    for (const TDCCall& line : dc.CallsOf("LineTo"))
      if (line.Args[0] == line.Args[2] && line.Args[1] == bottom) lengths.insert(bottom - line.Args[3] + 2);
    EXPECT_EQ(lengths, c.MarkLengths) << c.Percent;
  }
}
