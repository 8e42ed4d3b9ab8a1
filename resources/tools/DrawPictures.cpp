// Draws the program's pictures into resources/images: the 23 speed bar buttons (48 x 24: normal
// picture left, disabled right), the icons MAIN and CHILD and the workspace tile BACK1, all in
// the 16 colours of a VGA screen. Built with the program but not run by it; after changing a picture:
//
//   QT_QPA_PLATFORM=offscreen build/resources/tw_drawpictures resources/images

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// The VGA palette.
const QColor Black(0, 0, 0), Maroon(128, 0, 0), Green(0, 128, 0), Olive(128, 128, 0), Navy(0, 0, 128),
    Purple(128, 0, 128), Teal(0, 128, 128), Silver(192, 192, 192), Gray(128, 128, 128), Red(255, 0, 0), Lime(0, 255, 0),
    Yellow(255, 255, 0), Blue(0, 0, 255), Fuchsia(255, 0, 255), Aqua(0, 255, 255), White(255, 255, 255);

// A colour's place here is its index in the pictures that Indexed makes: Black 0, Silver 7, White
// 15.
QVector<QRgb> Palette() {
  return {Black.rgb(), Maroon.rgb(), Green.rgb(), Olive.rgb(),  Navy.rgb(), Purple.rgb(),  Teal.rgb(), Silver.rgb(),
          Gray.rgb(),  Red.rgb(),    Lime.rgb(),  Yellow.rgb(), Blue.rgb(), Fuchsia.rgb(), Aqua.rgb(), White.rgb()};
}

// A painter for pixel work: no smoothing, 1-pixel pens.
class TPixels {
public:
  // The painter stays open on the image as long as this object lives, so the image must outlive
  // it.
  explicit TPixels(QImage& image) : P(&image) { P.setRenderHint(QPainter::Antialiasing, false); }

  void Fill(int x, int y, int w, int h, const QColor& c) { P.fillRect(x, y, w, h, c); }
  void Dot(int x, int y, const QColor& c) { P.fillRect(x, y, 1, 1, c); }
  void Line(int x1, int y1, int x2, int y2, const QColor& c, int width = 1) {
    // The square cap makes the line cover its end point, which a flat cap would leave out.
    P.setPen(QPen(c, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    P.drawLine(x1, y1, x2, y2);
  }
  // Outline on the outermost pixels of (x, y, w, h), filled inside unless fill is invalid.
  void Box(int x, int y, int w, int h, const QColor& line, const QColor& fill = QColor()) {
    // The fill covers the whole rectangle, so the edges have to be drawn after it.
    if (fill.isValid()) Fill(x, y, w, h, fill);
    Fill(x, y, w, 1, line);
    Fill(x, y + h - 1, w, 1, line);
    Fill(x, y, 1, h, line);
    Fill(x + w - 1, y, 1, h, line);
  }
  void Oval(int x, int y, int w, int h, const QColor& line, const QColor& fill = QColor(), int width = 1) {
    P.setPen(QPen(line, width));
    // An empty brush paints nothing: without a fill, what lies under the oval stays visible.
    P.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    // A 1-pixel pen makes the figure one pixel larger than the size given, hence the minus 1: a
    // width of 16 at x 4 covers columns 4 to 19.
    P.drawEllipse(x, y, w - 1, h - 1);
  }
  void Rounded(int x, int y, int w, int h, int r, const QColor& line, const QColor& fill = QColor()) {
    P.setPen(QPen(line, 1));
    P.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    P.drawRoundedRect(x, y, w - 1, h - 1, r, r);
  }
  void Shape(const QPolygon& points, const QColor& line, const QColor& fill) {
    P.setPen(QPen(line, 1));
    P.setBrush(fill);
    P.drawPolygon(points);
  }
  // For what the methods here do not offer, such as arcs and clipping. A pen set through it lasts
  // only until the next Line, Oval, Rounded or Shape.
  QPainter& Painter() { return P; }

private:
  QPainter P;
};

// ---- the button pictures, drawn into the 16 x 16 middle of a raised 24 x 24 button

using TIcon = std::function<void(TPixels&)>;

void Page(TPixels& p, int x, int y, int w, int h, const QColor& fill = White) { p.Box(x, y, w, h, Black, fill); }

void NewIcon(TPixels& p) {
  QPolygon sheet({{6, 4}, {14, 4}, {18, 8}, {18, 19}, {6, 19}});
  p.Shape(sheet, Black, White);
  // These two lines fold the corner that the sheet's outline cuts off; the silver pixels below
  // shade the inside of the fold in steps.
  p.Line(14, 4, 14, 8, Black);
  p.Line(14, 8, 18, 8, Black);
  p.Fill(15, 5, 1, 1, Silver);
  p.Fill(15, 6, 2, 2, Silver);
}

void OpenIcon(TPixels& p) {
  p.Shape(QPolygon({{4, 7}, {8, 7}, {9, 8}, {16, 8}, {16, 18}, {4, 18}}), Black, Olive);
  // The front of the folder comes second, since it covers the lower part of the back.
  p.Shape(QPolygon({{7, 11}, {20, 11}, {16, 18}, {4, 18}}), Black, Yellow);
  p.Line(14, 4, 19, 4, Navy);
  p.Line(19, 4, 19, 8, Navy);
  p.Line(18, 7, 20, 7, Navy);
}

void SaveIcon(TPixels& p) {
  p.Box(4, 4, 16, 16, Black, Navy);
  p.Fill(7, 5, 10, 6, White);
  p.Line(8, 7, 15, 7, Gray);
  p.Line(8, 9, 15, 9, Gray);
  p.Fill(8, 14, 8, 5, Silver);
  p.Fill(9, 15, 2, 3, Navy);
}

void UndoIcon(TPixels& p) {
  QPainter& q = p.Painter();
  q.setPen(QPen(Navy, 2, Qt::SolidLine, Qt::FlatCap));
  q.setBrush(Qt::NoBrush);
  // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. The arc
  // starts at the top (90) and runs 240 degrees clockwise to the lower left; the arrowhead goes at
  // its start.
  q.drawArc(QRect(7, 7, 11, 10), 90 * 16, -240 * 16);
  p.Shape(QPolygon({{4, 8}, {10, 4}, {10, 12}}), Navy, Blue);
}

void PrintIcon(TPixels& p) {
  Page(p, 7, 4, 10, 7);
  // The order makes the paper pass through: the printer's body covers the bottom edge of the upper
  // page, and the lower page is then drawn over the body.
  p.Box(4, 10, 16, 7, Black, Silver);
  p.Line(5, 11, 18, 11, White);
  p.Fill(16, 12, 2, 1, Lime);
  Page(p, 7, 15, 10, 5);
  p.Line(9, 17, 14, 17, Gray);
}

// The page that Print would put out, under a magnifying glass.
void PreviewIcon(TPixels& p) {
  Page(p, 4, 3, 12, 16);
  for (int row = 0; row < 3; ++row) p.Line(6, 6 + row * 3, 13, 6 + row * 3, Gray);
  // Drawn after the page, so that the filled glass hides the lines of text beneath it.
  p.Oval(10, 10, 8, 8, Navy, Aqua, 2);
  p.Line(17, 17, 20, 20, Navy, 2);
}

void TextIcon(TPixels& p) {
  // The letter A: two slanted strokes, a crossbar and two feet.
  p.Line(6, 19, 11, 5, Black, 2);
  p.Line(12, 5, 17, 19, Black, 2);
  p.Line(9, 14, 14, 14, Black, 2);
  p.Line(4, 19, 8, 19, Black);
  p.Line(15, 19, 19, 19, Black);
}

void BitmapIcon(TPixels& p) {
  p.Box(4, 5, 16, 14, Black, Aqua);
  p.Oval(14, 7, 4, 4, Olive, Yellow);
  p.Shape(QPolygon({{5, 17}, {9, 10}, {13, 15}, {15, 13}, {18, 17}}), Green, Green);
  // Levels the ground across the whole inside of the frame, columns 5 to 18, where the hills leave
  // gaps.
  p.Fill(5, 17, 14, 1, Green);
}

void OleIcon(TPixels& p) {
  Page(p, 4, 4, 12, 14);
  p.Fill(5, 5, 10, 2, Navy);
  p.Box(9, 9, 11, 11, Black, Teal);
  p.Oval(11, 11, 7, 7, Maroon, Red);
}

void MetafileIcon(TPixels& p) {
  Page(p, 5, 4, 14, 16);
  p.Shape(QPolygon({{7, 17}, {11, 8}, {15, 17}}), Blue, White);
  // Without a fill, so that the triangle shows through the circle.
  p.Oval(12, 6, 6, 6, Red);
  p.Line(7, 18, 17, 18, Green);
}

void ImportIcon(TPixels& p) {
  p.Fill(4, 7, 9, 10, Teal);
  p.Oval(4, 4, 9, 5, Black, Aqua);
  p.Oval(4, 14, 9, 5, Black, Teal);
  // Covers the parts of both ovals' outlines that fall inside the body, leaving a drum with a
  // rounded top and bottom.
  p.Fill(5, 7, 7, 9, Teal);
  p.Line(4, 6, 4, 16, Black);
  p.Line(12, 6, 12, 16, Black);
  p.Line(13, 12, 17, 12, Red, 2);
  p.Shape(QPolygon({{17, 9}, {20, 12}, {17, 15}}), Red, Red);
}

void InputIcon(TPixels& p) {
  p.Box(4, 8, 16, 9, Black, White);
  p.Line(5, 9, 18, 9, Gray);
  p.Line(6, 12, 9, 12, Navy);
  p.Line(6, 13, 9, 13, Navy);
  // A text cursor: a stem with a short bar at each end.
  p.Line(12, 10, 12, 15, Black);
  p.Line(11, 10, 13, 10, Black);
  p.Line(11, 15, 13, 15, Black);
  p.Shape(QPolygon({{14, 4}, {19, 4}, {17, 7}}), Maroon, Red);
}

void SerialIcon(TPixels& p) {
  // A number sign, its upright strokes slanted and its level ones straight.
  p.Line(9, 5, 7, 19, Navy, 2);
  p.Line(15, 5, 13, 19, Navy, 2);
  p.Line(5, 9, 19, 9, Navy, 2);
  p.Line(5, 15, 18, 15, Navy, 2);
}

void DateIcon(TPixels& p) {
  Page(p, 4, 5, 16, 15);
  p.Fill(5, 6, 14, 3, Red);
  p.Fill(7, 4, 2, 3, Black);
  p.Fill(15, 4, 2, 3, Black);
  // Days of 2 x 2 pixels every 3 pixels, which keeps the last one (columns 15 and 16, rows 17 and
  // 18) inside the page's frame. The one red day stands at 12, 14.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) p.Fill(6 + col * 3, 11 + row * 3, 2, 2, row == 1 && col == 2 ? Red : Gray);
}

void TimeIcon(TPixels& p) {
  p.Oval(4, 4, 16, 16, Black, White);
  p.Dot(11, 6, Black);
  p.Dot(11, 17, Black);
  p.Dot(6, 11, Black);
  p.Dot(17, 11, Black);
  p.Line(11, 11, 11, 7, Black);
  p.Line(11, 11, 15, 13, Maroon);
}

void SquareIcon(TPixels& p) {
  // Box draws edges of one pixel, so a second box one pixel further in makes the outline two
  // pixels thick; RectangleIcon does the same.
  p.Box(5, 5, 14, 14, Navy);
  p.Box(6, 6, 12, 12, Navy);
}

void RectangleIcon(TPixels& p) {
  p.Box(3, 7, 18, 11, Navy);
  p.Box(4, 8, 16, 9, Navy);
}

void RoundRectIcon(TPixels& p) {
  p.Rounded(3, 6, 18, 12, 4, Navy);
  // The radius shrinks with the inset, from 4 to 3, so that the two corners follow each other.
  p.Rounded(4, 7, 16, 10, 3, Navy);
}

void CircleIcon(TPixels& p) { p.Oval(4, 4, 16, 16, Navy, QColor(), 2); }

void EllipseIcon(TPixels& p) { p.Oval(3, 7, 18, 11, Navy, QColor(), 2); }

void ClipTextIcon(TPixels& p) {
  p.Box(5, 5, 14, 16, Black, Olive);
  Page(p, 7, 7, 10, 12);
  p.Box(9, 3, 6, 4, Black, Silver);
  for (int y = 9; y <= 16; y += 2) p.Line(8, y, y == 16 ? 12 : 15, y, Navy);
}

void PropertiesIcon(TPixels& p) {
  Page(p, 4, 4, 11, 15);
  for (int y = 7; y <= 15; y += 2) p.Line(6, y, 12, y, Gray);
  p.Line(19, 6, 12, 15, Black, 3);
  // A thin yellow line over the thick black one leaves a black rim: a pencil, with its end and its
  // tip added below.
  p.Line(18, 7, 13, 14, Yellow, 1);
  p.Fill(18, 5, 2, 2, Fuchsia);
  p.Dot(11, 17, Black);
  p.Dot(12, 16, Black);
}

void DeleteIcon(TPixels& p) {
  p.Line(6, 6, 17, 17, Red, 3);
  p.Line(17, 6, 6, 17, Red, 3);
}

// Bars of one, two and three pixels on a white label, with a line of text under them.
void BarcodeIcon(TPixels& p) {
  p.Box(3, 5, 18, 15, Black, White);
  // Bars and gaps in turn, starting with a bar. A gap comes out one pixel wider than its entry, so
  // the first bars start at columns 5, 9, 12 and 17.
  const int widths[] = {1, 2, 1, 1, 3, 1, 2, 1, 1};
  int x = 5;
  for (int i = 0; i < 9; ++i) {
    if (i % 2 == 0) p.Fill(x, 7, widths[i], 8, Black);
    x += widths[i] + (i % 2 == 0 ? 0 : 1);
  }
  p.Line(7, 17, 16, 17, Navy);
}

const std::map<int, TIcon>& Icons() {
  // The number becomes the file's name in main, as in 101.png. It must be unique, since the map
  // keeps only one entry for a number.
  static const std::map<int, TIcon> icons = {
      {101, NewIcon},      {102, OpenIcon},       {103, SaveIcon},      {280, UndoIcon},   {105, PrintIcon},
      {106, PreviewIcon},  {301, TextIcon},       {302, BitmapIcon},    {206, OleIcon},    {370, MetafileIcon},
      {304, ImportIcon},   {338, InputIcon},      {303, SerialIcon},    {308, DateIcon},   {309, TimeIcon},
      {315, SquareIcon},   {310, RectangleIcon},  {316, RoundRectIcon}, {311, CircleIcon}, {312, EllipseIcon},
      {331, ClipTextIcon}, {305, PropertiesIcon}, {306, DeleteIcon},    {340, BarcodeIcon}};
  return icons;
}

// A raised button face: black outline, white top-left edge, two grey shadow lines bottom-right.
void ButtonFace(TPixels& p) {
  // The border and shading leave columns and rows 3 to 20 free, the area that ButtonStrip clips to
  // and Disabled copies from.
  p.Box(0, 0, 24, 24, Black, Silver);
  p.Fill(1, 1, 21, 1, White);
  p.Fill(1, 1, 1, 21, White);
  p.Fill(1, 22, 22, 1, Gray);
  p.Fill(22, 1, 1, 22, Gray);
  p.Fill(2, 21, 20, 1, Gray);
  p.Fill(21, 2, 1, 20, Gray);
}

// The disabled look: the picture's darker pixels as grey ink with a white shadow, the rest gone.
QImage Disabled(const QImage& picture) {
  QImage face(24, 24, QImage::Format_RGB32);
  TPixels p(face);
  ButtonFace(p);
  auto ink = [&picture](int x, int y) {
    const QColor c = picture.pixelColor(x, y);
    // Light colours drop out along with the silver face: Red has a grey value of 87 and Gray 128,
    // so they count as ink, but Aqua with 167 and Yellow with 215 vanish.
    return c != Silver && qGray(c.rgb()) < 160;
  };
  // The shadow lies one pixel down and to the right of the ink, and the bounds keep it off the
  // button's border.
  for (int y = 3; y < 21; ++y)
    for (int x = 3; x < 21; ++x)
      if (ink(x, y) && x + 1 < 21 && y + 1 < 21) face.setPixelColor(x + 1, y + 1, White);
  // A second pass of its own: in a single loop the shadow of one pixel would overwrite the grey of
  // a neighbour already drawn.
  for (int y = 3; y < 21; ++y)
    for (int x = 3; x < 21; ++x)
      if (ink(x, y)) face.setPixelColor(x, y, Gray);
  return face;
}

QImage Indexed(const QImage& image) {
  // ThresholdDither takes the nearest palette colour without mixing dots. The palette has no
  // transparent entry, so MAIN and CHILD are saved without this step.
  return image.convertToFormat(QImage::Format_Indexed8, Palette(), Qt::ThresholdDither);
}

QImage ButtonStrip(const TIcon& icon) {
  QImage normal(24, 24, QImage::Format_RGB32);
  {
    // The braces end this painter before the finished picture is read for the strip.
    TPixels p(normal);
    ButtonFace(p);
    // Set only after the face is drawn, so that an icon reaching too far cannot damage the border.
    p.Painter().setClipRect(3, 3, 18, 18);
    icon(p);
  }
  QImage strip(48, 24, QImage::Format_RGB32);
  QPainter q(&strip);
  q.drawImage(0, 0, normal);
  q.drawImage(24, 0, Disabled(normal));
  return strip;
}

// ---- icons and the workspace tile

// A luggage tag on a string: the program's own picture.
void Tag(TPixels& p, int x, int y, int size, const QColor& fill) {
  const int s = size;
  // Clockwise from the upper left, ending in the point on the left. At 2, 2 with size 28 the
  // corners are 9,5 and 28,5 and 28,26 and 9,26, and the point is 3,16; the divisions drop
  // fractions.
  const QPolygon tag({{x + s / 4, y + s / 8},
                      {x + s - 2, y + s / 8},
                      {x + s - 2, y + s - s / 8 - 1},
                      {x + s / 4, y + s - s / 8 - 1},
                      {x + 1, y + s / 2}});
  p.Shape(tag, Black, fill);
  // At least 2 pixels, so that the hole does not disappear on a small tag.
  const int hole = std::max(2, s / 8);
  p.Oval(x + s / 4 - hole / 2 + 1, y + s / 2 - hole / 2, hole, hole, Black, White);
}

QImage MainIcon() {
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  TPixels p(icon);
  Tag(p, 2, 2, 28, Yellow);
  // The string is drawn over the tag and ends beside its hole, which is at 9, 15 for this size.
  p.Line(1, 4, 8, 15, Maroon);
  p.Line(1, 4, 1, 9, Maroon);
  // "TW" in strokes on the tag.
  p.Line(11, 11, 16, 11, Navy, 2);
  p.Line(13, 11, 13, 21, Navy, 2);
  p.Line(18, 11, 20, 21, Navy);
  p.Line(20, 21, 22, 15, Navy);
  p.Line(22, 15, 24, 21, Navy);
  p.Line(24, 21, 26, 11, Navy);
  return icon;
}

// The program's icon for the desktop at any size: the tag of MAIN, drawn smoothly on a grid of
// 32 units so that it keeps its shape from 16 to 256 pixels.
QImage DesktopIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter q(&icon);
  q.setRenderHint(QPainter::Antialiasing);
  // From here on all coordinates and pen widths are in units of the 32 grid.
  q.scale(size / 32.0, size / 32.0);
  // At 16 pixels a unit is half a pixel, so the line becomes 2 units wide; at 48 it stays 1 unit,
  // which is 1.5 pixels.
  const double line = size < 32 ? 32.0 / size : 1.0;  // never thinner than a pixel
  // Here the string comes before the tag, whose yellow fill then hides the string's inner end.
  q.setPen(QPen(Maroon, 1.5 * line, Qt::SolidLine, Qt::RoundCap));
  q.drawLine(QPointF(1.5, 3), QPointF(7, 14));
  q.setPen(QPen(Black, line));
  q.setBrush(Yellow);
  q.drawPolygon(QPolygonF({{9, 5.5}, {30, 5.5}, {30, 26.5}, {9, 26.5}, {2.5, 16}}));
  q.setBrush(White);
  q.drawEllipse(QPointF(8, 16), 1.8, 1.8);
  q.setPen(QPen(Navy, 2.2 * line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  q.drawLine(QPointF(12, 11), QPointF(17, 11));
  q.drawLine(QPointF(14.5, 11), QPointF(14.5, 21.5));
  q.setPen(QPen(Navy, 1.6 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  q.drawPolyline(QPolygonF({{18.5, 11}, {20.5, 21.5}, {22.75, 15}, {25, 21.5}, {27, 11}}));
  return icon;
}

QImage ChildIcon() {
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  TPixels p(icon);
  p.Box(5, 1, 22, 30, Black, White);
  // Two columns 9 pixels apart and four rows 7 apart; the last label ends at 24, 29, inside the
  // frame, whose far corner is 26, 30. Only the first label is yellow.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col)
      p.Rounded(8 + col * 9, 4 + row * 7, 8, 5, 1, Navy, row == 0 && col == 0 ? Yellow : Aqua);
  return icon;
}

// Tags and label sheets scattered on teal; every piece is drawn again one tile over so that
// the tile repeats without seams.
QImage WorkspaceTile() {
  const int w = 208, h = 180;
  QImage tile(w, h, QImage::Format_RGB32);
  tile.fill(Teal);
  TPixels p(tile);
  struct TPiece {
    int X, Y, Size;
    QColor Fill;
    bool Sheet;
  };
  const TPiece pieces[] = {{12, 14, 30, Yellow, false}, {96, 36, 26, White, true},     {160, 8, 22, Aqua, false},
                           {40, 92, 24, White, false},  {120, 110, 30, Yellow, false}, {190, 128, 26, White, true},
                           {70, 150, 22, Aqua, false},  {3, 150, 20, Silver, true}};
  // Nine copies of each piece, clipped by the image. The sheet at x 190 is 19 wide and loses its
  // last column at the right edge (208); its copy shifted by -208 puts that column at 0.
  for (int dy : {-h, 0, h})
    for (int dx : {-w, 0, w})
      for (const TPiece& piece : pieces) {
        const int x = piece.X + dx, y = piece.Y + dy;
        if (piece.Sheet) {
          p.Box(x, y, piece.Size * 3 / 4, piece.Size, Black, piece.Fill);
          // Multiplying before dividing spreads the rounding: for size 26 the three labels start
          // 0, 8 and 17 pixels down, each 5 high.
          for (int row = 0; row < 3; ++row)
            p.Box(x + 3, y + 3 + row * piece.Size / 3, piece.Size * 3 / 4 - 6, piece.Size / 3 - 3, Gray);
        } else {
          Tag(p, x, y, piece.Size, piece.Fill);
          // The string, from near the hole up and out past the tag's point.
          p.Line(x + piece.Size / 4, y + piece.Size / 2, x - 4, y + piece.Size / 2 - 8, White);
        }
      }
  return tile;
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Tested after the application object is made, because Qt takes its own options out of argc and
  // argv.
  if (argc != 2) {
    std::fprintf(stderr, "usage: DrawPictures FOLDER\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  // Save stands before "&& ok" here and below, so that one failed file does not keep the others
  // from being written.
  for (const auto& [command, icon] : Icons())
    ok = Save(Indexed(ButtonStrip(icon)), dir, QString("%1.png").arg(command)) && ok;
  ok = Save(MainIcon(), dir, "MAIN.png") && ok;
  ok = Save(ChildIcon(), dir, "CHILD.png") && ok;
  ok = Save(Indexed(WorkspaceTile()), dir, "BACK1.png") && ok;
  // The desktop's sizes, beside the images: installed, not built into the program.
  QDir icons(dir.filePath("../icons"));
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    ok = Save(DesktopIcon(size), icons, QString("tagwright-%1.png").arg(size)) && ok;
  // 1 means that at least one picture could not be written; a wrong call has already returned 2.
  return ok ? 0 : 1;
}
