// The five shapes on a host: their record, drawing on screen and paper, keeping square, the border
// width.
#include "dialogs/BorderWidthDialog.h"
#include "objects/CircleObject.h"
#include "objects/EllipseObject.h"
#include "objects/FakeHost.h"
#include "objects/ObjectRecord.h"
#include "objects/RectangleObject.h"
#include "objects/RoundRectObject.h"
#include "objects/SquareObject.h"
#include "platform/draw/RecordingDC.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ModalDriver.h"

#include <QImage>

namespace {

class Shapes : public TObjectFixture {
protected:
  // Adds a shape and sets its inner area, without the frame. A square or circle may change the
  // size it is given, so those are asked for with equal sides.
  template <class T>
  T* Sized(int w, int h) {
    T* obj = Add<T>();
    obj->SetAreaSize(w, h);
    return obj;
  }
  // What Paint draws, recorded.
  static std::vector<TDCCall> Painted(TLabObjWindow& obj) {
    // The recorder is local, so the calls are returned by value and outlive it.
    TRecordingDC dc(96);
    obj.Paint(dc);
    return dc.Calls();
  }
};

// Gives the first call of that name, or null if there is none. The pointer leads into the vector
// passed in, so it holds only as long as that vector lives and is not assigned anew.
const TDCCall* Find(const std::vector<TDCCall>& calls, const QString& op) {
  for (const TDCCall& call : calls)
    if (call.Op == op) return &call;
  return nullptr;
}

}  // namespace

TEST_F(Shapes, KindsAndDefaults) {
  struct TCase {
    TLabObjWindow* Obj;
    const char* Description;
    uint16_t Id;
  };
  const TCase cases[] = {{Add<TRectangleObject>(), "Rectangle", 2011},
                         {Add<TEllipseObject>(), "Ellipse", 2012},
                         {Add<TRoundRectObject>(), "Rounded Rectangle", 2013},
                         {Add<TCircleObject>(), "Circle", 2014},
                         {Add<TSquareObject>(), "Square", 2015}};
  for (const TCase& c : cases) {
    // The cast succeeds only if the kind derives from TRectangleObject; all five do, which is why
    // the border and colours can be checked in one place.
    auto* shape = dynamic_cast<TRectangleObject*>(c.Obj);
    ASSERT_TRUE(shape);
    EXPECT_EQ(QString(c.Description), shape->Description);
    EXPECT_EQ(111, shape->MenuId);
    EXPECT_EQ(1, shape->BorderWidth);
    EXPECT_EQ(RGB(0, 0, 0), shape->ForeColor);
    EXPECT_EQ(RGB(255, 255, 255), shape->BackColor);
    EXPECT_EQ(QSize(10, 10), shape->MinTrackSize());
    const QByteArray record = Record(*shape);
    // A record starts with the kind's number, low byte first: 2011 is 0x07DB and is stored as DB
    // 07. The casts to uint8_t keep a byte such as DB from turning negative where char is signed.
    EXPECT_EQ(c.Id, uint8_t(record[0]) | uint8_t(record[1]) << 8) << c.Description;
  }
}

TEST_F(Shapes, RecordEndsWithAReservedWordAndTheBorderWidth) {
  auto* obj = Add<TRectangleObject>();
  obj->BorderWidth = 12;
  const QByteArray record = Record(*obj);
  EXPECT_EQ(Hex("00 00  0C 00").toHex(' '), record.right(4).toHex(' '));

  // A nonzero reserved word is read and ignored.
  QByteArray other = record;
  // The reserved word fills the last four bytes' first half, so these two writes turn it into
  // 0x1234, low byte first.
  other[other.size() - 4] = char(0x34);
  other[other.size() - 3] = char(0x12);
  int16_t status = stOk;
  auto loaded = FromRecord<TRectangleObject>(other, &status);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(stOk, status);
  EXPECT_EQ(12, loaded->BorderWidth);
  EXPECT_EQ(111, loaded->MenuId);
  // The odd word is not carried along: written again, it is zero.
  EXPECT_EQ(Hex("00 00  0C 00").toHex(' '), Record(*loaded).right(4).toHex(' '));
}

TEST_F(Shapes, ScreenDrawing) {
  auto* rect = Sized<TRectangleObject>(60, 40);
  auto calls = Painted(*rect);
  const TDCCall* drawn = Find(calls, "Rectangle");
  ASSERT_TRUE(drawn);
  // Half of a border of 1 is 0 in whole numbers, so the outline takes the full area without an
  // inset.
  EXPECT_EQ((std::vector<int>{0, 0, 60, 40}), drawn->Args);
  EXPECT_EQ((TPen{PS_SOLID, 1, RGB(0, 0, 0)}), drawn->Pen);
  EXPECT_EQ(CreateSolidBrush(RGB(255, 255, 255)), drawn->Brush);

  // A circle with border 9 is inset by 4 on each side.
  auto* circle = Sized<TCircleObject>(50, 50);
  // 9 / 2 = 4, so the 50 x 50 area gives a circle from 4 to 50 - 4 = 46, and the thick pen,
  // centred on that line, stays within the area.
  circle->BorderWidth = 9;
  calls = Painted(*circle);
  // Looked up again because the assignment above replaced the calls the old pointer led to.
  drawn = Find(calls, "Ellipse");
  ASSERT_TRUE(drawn);
  EXPECT_EQ((std::vector<int>{4, 4, 46, 46}), drawn->Args);
  EXPECT_EQ(9, drawn->Pen.Width);
}

TEST_F(Shapes, RoundedCornersAreHalfTheShorterSide) {
  struct TCase {
    int W, H, Corner;
  };
  // The shorter side is the height in one case and the width in the other: 80 / 2 = 40 and 60 / 2
  // = 30. Both corner measures are equal, so the corners are round.
  for (const TCase c : {TCase{200, 80, 40}, TCase{60, 200, 30}}) {
    auto* obj = Sized<TRoundRectObject>(c.W, c.H);
    const auto calls = Painted(*obj);
    const TDCCall* drawn = Find(calls, "RoundRect");
    ASSERT_TRUE(drawn);
    EXPECT_EQ((std::vector<int>{0, 0, c.W, c.H, c.Corner, c.Corner}), drawn->Args);
    obj->CloseWindow();
  }
}

TEST_F(Shapes, PrintingInTenthsOfAMillimetre) {
  auto* ellipse = Sized<TEllipseObject>(60, 40);
  ellipse->BorderWidth = 10;
  // Stored with y downwards in tenths of a millimetre; the drawing calls receive the y values
  // negated.
  ellipse->PrintRect = TRect{100, 200, 300, 260};
  TRecordingDC dc(300);
  TPrintContext context;
  ellipse->Print(dc, context);
  const TDCCall* drawn = Find(dc.Calls(), "Ellipse");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(MM_LOMETRIC, drawn->MapMode);
  // The border's number is taken as tenths of a millimetre and not converted from screen pixels,
  // which would give 10 * 254 / 96 = 26.
  EXPECT_EQ(10, drawn->Pen.Width);  // 1 mm on paper
  // Inwards also while y runs upwards: the top edge comes down, the bottom one up.
  EXPECT_EQ((std::vector<int>{105, -205, 295, -255}), drawn->Args);

  auto* round = Sized<TRoundRectObject>(60, 40);
  round->PrintRect = TRect{0, 0, 400, 100};
  dc.Clear();
  round->Print(dc, context);
  drawn = Find(dc.Calls(), "RoundRect");
  ASSERT_TRUE(drawn);
  // The corner comes from the printed size, 100 / 2 = 50, and not from the 60 x 40 area on screen.
  EXPECT_EQ((std::vector<int>{0, 0, 400, -100, 50, 50}), drawn->Args);
}

TEST_F(Shapes, ANewRectangleShowsAThinBlackOutlineOnWhite) {
  auto* rect = Sized<TRectangleObject>(20, 10);
  QImage image(20, 10, QImage::Format_RGB32);
  // Red is neither the outline's colour nor the fill's, so a pixel that Paint missed would show.
  image.fill(Qt::red);
  {
    TDC dc(&image);
    rect->Paint(dc);
  }
  // Column 0 is black and column 1 already white, which makes the outline one pixel thick; column
  // 19 shows that it reaches the last column of the area.
  EXPECT_EQ(QColor(Qt::black), image.pixelColor(0, 5));
  EXPECT_EQ(QColor(Qt::black), image.pixelColor(19, 5));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(1, 5));
  EXPECT_EQ(QColor(Qt::white), image.pixelColor(10, 5));
}

TEST_F(Shapes, SquaresFollowTheLargerSideGrowingAndTheSmallerShrinking) {
  for (TLabObjWindow* obj :
       {static_cast<TLabObjWindow*>(Add<TSquareObject>()), static_cast<TLabObjWindow*>(Add<TCircleObject>())}) {
    obj->SetAreaSize(100, 100);
    // Whether the shape grows or shrinks is judged by area: 150 x 120 = 18000 exceeds 100 x 100,
    // so the larger side wins. The same 18000 is less than 150 x 150 = 22500 in the next step, so
    // there the smaller side wins.
    obj->SetAreaSize(150, 120);
    EXPECT_EQ(QSize(150, 150), obj->AreaSize());
    obj->SetAreaSize(120, 150);
    EXPECT_EQ(QSize(120, 120), obj->AreaSize());
    // 182 x 181 is larger than 181 x 181 only when counted past 16 bits.
    obj->SetAreaSize(181, 181);
    // 181 x 181 = 32761 still fits a signed 16 bit number, while 182 x 181 = 32942 does not;
    // wrapped to a negative value it would pass for shrinking and give 181.
    obj->SetAreaSize(182, 181);
    EXPECT_EQ(QSize(182, 182), obj->AreaSize());
  }
}

TEST_F(Shapes, BorderWidthDialog) {
  auto* obj = Add<TRectangleObject>();
  TModalDriver driver;
  // Refused input leaves the dialog open, so one script can try three bad values, just below the
  // range, not a number and just above it, before 10 is accepted.
  driver.Dialog("BORDWIDTH")
      .Do([](TDialog& d) { EXPECT_EQ(QStringLiteral("1"), d.GetDlgItemText(101)); })
      .Retype(101, "0")
      .Ok()
      .Retype(101, "abc")
      .Ok()
      .Retype(101, "200")
      .Ok()
      .Retype(101, "10")
      .Ok();
  // One answer for each refused value; they must be queued before Command, which returns only when
  // the dialog has closed.
  for (int i = 0; i < 3; ++i) driver.MessageBox(IDOK);
  obj->Command(cmBorderWidth);
  EXPECT_EQ(10, obj->BorderWidth);
  const auto boxes = driver.Asked(TModalKind::MessageBox);
  ASSERT_EQ(3u, boxes.size());
  for (const TModalRecord& box : boxes) {
    EXPECT_EQ(QStringLiteral("Invalid Width, must be an integer between 1 and 199 pixels"), box.Text);
    EXPECT_EQ(QStringLiteral("Error"), box.Caption);
    // The mask leaves only the icon bits, so the buttons are not part of this check.
    EXPECT_EQ(MB_ICONEXCLAMATION, box.Flags & MB_ICONMASK);
  }
  EXPECT_EQ(QStringLiteral("Border Width"), driver.Asked(TModalKind::Dialog)[0].Caption);
  EXPECT_TRUE(driver.Problems().isEmpty()) << driver.Problems().join("; ").toStdString();
}

TEST_F(Shapes, CancellingTheBorderWidthStillMarksTheLabelModified) {
  auto* obj = Add<TRectangleObject>();
  obj->BorderWidth = 7;
  // Cleared after the object was added, so that only the command can set it again.
  Host.Modified = false;
  TModalDriver driver;
  driver.Dialog("BORDWIDTH").Retype(101, "50").Cancel();
  obj->Command(cmBorderWidth);
  EXPECT_EQ(7, obj->BorderWidth);
  EXPECT_TRUE(Host.Modified);
}
