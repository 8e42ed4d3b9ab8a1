// The drawing tools through a real label window: a line at any angle, saved and read back byte
// for byte and printed where it shows; several objects aligned and spread with equal gaps; a
// transparent shape that lets what lies below show on paper.
#include "document/PasteView.h"
#include "objects/CircleObject.h"
#include "objects/Commands.h"
#include "objects/LineObject.h"
#include "objects/RectangleObject.h"
#include "objects/TextObject.h"
#include "platform/draw/DC.h"
#include "platform/windows/ModalDriver.h"
#include "print/SheetLayout.h"

#include <QFile>
#include <QImage>

#include "document/PrintFixture.h"
#include "support/PdfText.h"

namespace {

// Tests here print through the real command into a PDF, turn its first page into pixels and look
// for ink where OnPaper says an object should lie. PrintedPage and OnPaper share one unit, the
// tenth of a millimetre, so a rectangle from one can index the image from the other directly.
class DrawingTools : public TPdfPrintFixture {
protected:
  // The first page, one pixel a tenth of a millimetre.
  QImage PrintedPage() {
    TModalDriver driver;
    driver.Dialog("PRINTWHAT").Ok();
    Window->Command(cmPrint);
    EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("\n").toStdString();
    // 254 pixels an inch make ten a millimetre. The -singlefile option keeps pdftoppm from adding
    // a page number to the name, so the result is page.png.
    ToolOutput("pdftoppm", {"-r", "254", "-png", "-f", "1", "-l", "1", "-singlefile", Pdf, Dir.Path("page")});
    return QImage(Dir.Path("page.png"));
  }
  // Where the area of obj lies on the first label of the page, in tenths of a millimetre.
  QRect OnPaper(const TLabObjWindow& obj) const {
    const TLabelOrigin origin = TSheetLayout(Type()).Origin(0, 0, 0);
    const QRect area = obj.Area();
    const auto tenths = [](int pixels) { return MulDiv(pixels, 254, ScreenPixelsX); };
    // The 1 added is the offset of the drawing area within the canvas, the same shift the screen
    // check makes with translated(1, 1). The far edges below are converted from their own pixel
    // positions rather than from a converted width, so rounding does not add up; they lose 1
    // because QRect counts its last pixel as inside.
    const int left = origin.Left + tenths(area.x() + 1), top = origin.Top + tenths(area.y() + 1);
    return QRect(QPoint(left, top), QPoint(origin.Left + tenths(area.x() + 1 + area.width()) - 1,
                                           origin.Top + tenths(area.y() + 1 + area.height()) - 1));
  }
  // Halfway between black and white, so the softened edge of a stroke counts as dark only where
  // ink covers most of the pixel. The point must lie within the image.
  static bool Dark(const QImage& image, QPoint p) { return qGray(image.pixel(p)) < 128; }
  static int DarkPixels(const QImage& image, const QRect& within) {
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
      for (int x = within.left(); x <= within.right(); ++x) n += Dark(image, {x, y});
    return n;
  }
  QByteArray Saved(const QString& name) {
    EXPECT_TRUE(Window->SaveToFile(Dir.Path(name)));
    QFile file(Dir.Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

}  // namespace

TEST(LineAcross, RunsThroughTheMiddleToTheEdges) {
  struct TCase {
    int Angle;
    bool YUp;
    QLineF Expected;
  };
  const QRectF box(0, 0, 100, 40);
  // Angles are tenths of a degree, counted anticlockwise from a line running left to right. At 450
  // the box's half height of 20 is used up first, so the line goes 20 to each side of the middle:
  // x from 30 to 70. YUp swaps the y values. 1800 covers the same points as 0 with the ends
  // exchanged, so the order of the end points counts.
  const TCase cases[] = {{0, false, {0, 20, 100, 20}}, {900, false, {50, 40, 50, 0}},   {450, false, {30, 40, 70, 0}},
                         {450, true, {30, 0, 70, 40}}, {1800, false, {100, 20, 0, 20}}, {3150, false, {30, 0, 70, 40}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Angle);
    const QLineF line = LineAcross(box, c.Angle, c.YUp);
    EXPECT_NEAR(line.x1(), c.Expected.x1(), 1e-6);
    EXPECT_NEAR(line.y1(), c.Expected.y1(), 1e-6);
    EXPECT_NEAR(line.x2(), c.Expected.x2(), 1e-6);
    EXPECT_NEAR(line.y2(), c.Expected.y2(), 1e-6);
  }
}

TEST_F(DrawingTools, ALineAt45DegreesSavesTheSameBytesAgainAndPrintsWhereItShows) {
  auto* line = new TLineObject(&Canvas());
  Place(line, 40, 10, QSize(100, 100));
  TModalDriver driver;
  // The dialog takes whole degrees while the object keeps tenths: 45 typed becomes 450.
  driver.Dialog("LINEPROPS").Retype(101, "45").Retype(102, "4").Press(105).Ok();
  line->Command(cmLineProperties);
  EXPECT_EQ(line->Angle, 450);
  EXPECT_EQ(line->LineWidth, 4);
  EXPECT_EQ(line->DashStyle, PS_DASH);
  const QByteArray first = Saved("line.twl");

  ASSERT_TRUE(Window->LoadFromFile(Dir.Path("line.twl")));
  // Reading the file builds new objects, so from here on the test works with this one and no
  // longer with line.
  auto* loaded = dynamic_cast<TLineObject*>(Child(0));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Angle, 450);
  EXPECT_EQ(loaded->DashStyle, PS_DASH);
  EXPECT_EQ(Saved("again.twl"), first);

  // From the bottom-left corner to the top-right one, on paper as on screen.
  loaded->DashStyle = PS_SOLID;
  const QImage page = PrintedPage();
  ASSERT_FALSE(page.isNull());
  const QRect paper = OnPaper(*loaded);
  // Each t is a share of the way along the diagonal, which runs corner to corner because the
  // object is square. The line was made solid first, since a sample could otherwise fall into a
  // gap between dashes.
  for (double t : {0.1, 0.3, 0.5, 0.7, 0.9})
    EXPECT_TRUE(Dark(page, QPoint(paper.left() + int(t * paper.width()), paper.bottom() - int(t * paper.height()))))
        << t;
  // The two corners off the diagonal must stay white, which rules out a line slanting the other
  // way or a filled box.
  EXPECT_FALSE(Dark(page, paper.topLeft() + QPoint(20, 20)));
  EXPECT_FALSE(Dark(page, paper.bottomRight() - QPoint(20, 20)));
  QImage screen(Canvas().Attr.W, Canvas().Attr.H, QImage::Format_RGB32);
  {
    // The inner scope ends the drawing on the image before its pixels are read.
    TDC dc(&screen);
    Window->View()->PaintCanvas(dc);
  }
  const QRect area = loaded->Area().translated(1, 1);
  EXPECT_TRUE(Dark(screen, area.center()));
  EXPECT_TRUE(Dark(screen, QPoint(area.left() + 10, area.bottom() - 10)));
  EXPECT_FALSE(Dark(screen, area.topLeft() + QPoint(10, 10)));
}

TEST_F(DrawingTools, AlignAndDistributeLineSeveralObjectsUpAgainstEachOther) {
  const QRect starts[] = {{10, 10, 20, 20}, {60, 40, 30, 15}, {200, 70, 10, 40}};
  struct TCase {
    int Command;
    // Centres and middles are compared as doubled values to avoid halving. A height of 15 can
    // never meet a doubled middle of 40 exactly: top 12 gives 39 and top 13 gives 41, hence the
    // tolerance of 1 below.
    std::function<int(const QRect&)> Edge;  // the same for every object afterwards
  };
  const TCase cases[] = {
      {cmAlignObjectsLeft, [](const QRect& r) { return r.left(); }},
      {cmAlignObjectsRight, [](const QRect& r) { return r.right(); }},
      {cmAlignObjectsCentres, [](const QRect& r) { return r.left() * 2 + r.width(); }},
      {cmAlignObjectsTop, [](const QRect& r) { return r.top(); }},
      {cmAlignObjectsBottom, [](const QRect& r) { return r.bottom(); }},
      {cmAlignObjectsMiddles, [](const QRect& r) { return r.top() * 2 + r.height(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Command);
    std::vector<TLabObjWindow*> objects;
    for (const QRect& start : starts)
      objects.push_back(Place(new TRectangleObject(&Canvas()), start.x(), start.y(), start.size()));
    Canvas().SelectAll();
    ASSERT_TRUE(Window->Command(c.Command));
    for (TLabObjWindow* obj : objects) EXPECT_NEAR(c.Edge(obj->Area()), c.Edge(objects[0]->Area()), 1);
    for (TLabObjWindow* obj : objects)
      EXPECT_EQ(obj->Area().size(), obj == objects[0] ? QSize(20, 20) : obj->Area().size());
    // All three are still selected, so this empties the canvas for the next command.
    Canvas().DeleteSelected();
  }
  // Spread across: the outer two stay, the gaps come out equal within a pixel.
  std::vector<TLabObjWindow*> objects;
  for (const QRect& start : starts)
    objects.push_back(Place(new TRectangleObject(&Canvas()), start.x(), start.y(), start.size()));
  Canvas().SelectAll();
  Window->Command(cmDistributeAcross);
  // The objects span 10 to 210 and are 20 + 30 + 10 = 60 wide together, which leaves 140 for two
  // gaps of 70. The middle one therefore moves from 60 to 100.
  const QRect a = objects[0]->Area(), b = objects[1]->Area(), c = objects[2]->Area();
  EXPECT_EQ(a.left(), 10);
  EXPECT_EQ(c.left(), 200);
  // Edges are worked out as left plus width, because QRect's right() is one pixel less.
  const int gap1 = b.left() - (a.left() + a.width()), gap2 = c.left() - (b.left() + b.width());
  EXPECT_LE(std::abs(gap1 - gap2), 1) << gap1 << " " << gap2;
  // One step for Undo.
  Window->Command(cmUndo);
  // The object is looked up again, so the check does not depend on Undo keeping the same object
  // alive.
  EXPECT_EQ(dynamic_cast<TLabObjWindow*>(Child(1))->Area().left(), 60);
}

TEST_F(DrawingTools, ATransparentCircleOverATextLeavesTheTextVisibleOnPaper) {
  auto* text = new TTextObject(&Canvas());
  text->IsNew = false;
  text->Text = "WWWWWWWW";
  Place(text, 20, 40, QSize(160, 40));
  // Placed after the text, so it lies above it and its filling can hide the letters.
  auto* circle = Place(new TCircleObject(&Canvas()), 10, 10, QSize(110, 110));
  // Inside the circle, where the text runs: dark only where the text shows through.
  const auto inkInside = [&] {
    const QRect paper = OnPaper(*circle);
    const QRect textRow = OnPaper(*text);
    // The strip is half the circle's width and stays 10 tenths clear of the text row's top and
    // bottom. In label pixels its corners are at most about 37 from the centre, against a radius
    // of 55, so the circle's own outline never counts as ink.
    const QRect inner = QRect(paper.center() - QPoint(paper.width() / 4, 0), QSize(paper.width() / 2, 1))
                            .united(QRect(paper.center().x() - paper.width() / 4, textRow.top() + 10, paper.width() / 2,
                                          textRow.height() - 20));
    return DarkPixels(PrintedPage(), inner);
  };
  EXPECT_EQ(inkInside(), 0);  // filled white, the text hidden
  Canvas().Select(circle);
  Window->Command(cmDeselectAll);
  circle->PopupCommand(cmTransparent);
  EXPECT_TRUE(circle->Transparent());
  // The threshold is low because the exact amount of ink depends on the font; the filled circle
  // gave none at all.
  EXPECT_GT(inkInside(), 50);
  // And it stays so in the file.
  ASSERT_TRUE(Window->SaveToFile(Dir.Path("clear.twl")));
  ASSERT_TRUE(Window->LoadFromFile(Dir.Path("clear.twl")));
  // The text was added first, so the circle is child 1 in the label read back as well.
  EXPECT_TRUE(Child(1)->Transparent());
}
