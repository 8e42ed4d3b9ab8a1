// An object reaches its canvas only through its host: what it tells the host when it moves,
// changes or is chosen, and what it takes from it (size, grid, owner).
#include "objects/FakeHost.h"
#include "objects/RectangleObject.h"
#include "objects/TextObject.h"
#include "platform/windows/ModalDriver.h"
#include "support/TestDesktop.h"

#include <cstring>

namespace {

class ObjectHost : public TObjectFixture {};

TEST_F(ObjectHost, MovingAnObjectMarksTheLabelAndTellsTheRulers) {
  auto* obj = Add<TRectangleObject>();
  const int moves = Host.Moves;
  obj->MoveWindow(10, 12, 60, 40);
  EXPECT_TRUE(Host.Modified);
  EXPECT_GT(Host.Moves, moves);
}

TEST_F(ObjectHost, SnapsToTheHostsGridOnlyWhileSnapping) {
  auto* obj = Add<TRectangleObject>();
  obj->MoveWindow(40, 27, 60, 40);
  EXPECT_EQ(QPoint(40, 27), obj->OuterRect().topLeft());
  std::strcpy(Host.Grid.HorzText, "0.0625");
  std::strcpy(Host.Grid.VertText, "0.0625");
  Host.Snapping = true;
  obj->MoveWindow(41, 28, 60, 40);
  EXPECT_EQ(QPoint(38, 26), obj->OuterRect().topLeft());
}

TEST_F(ObjectHost, AlignmentAndAutomaticSizeUseTheHostsLabel) {
  auto* obj = Add<TRectangleObject>();
  obj->Command(cmAlignRight);
  EXPECT_EQ(Host.LabelClientSize().width(), obj->Area().right() + 1);
  obj->Command(cmAutoWidth + 1);  // half the label's outer width
  EXPECT_EQ(Host.LabelOuterSize().width() / 2, obj->AreaSize().width());
}

TEST_F(ObjectHost, AClickSelectsThroughTheHostAndAGoneObjectIsForgotten) {
  auto* first = Add<TRectangleObject>();
  auto* second = Add<TRectangleObject>();
  first->LeftButtonDown();
  EXPECT_EQ(first, Host.Selected);
  EXPECT_FALSE(second->FrameShown);
  Host.RemoveChild(first);
  EXPECT_EQ(nullptr, Host.Selected);
}

TEST_F(ObjectHost, TheTableOfKindsMakesEachAddableKindOnTheHost) {
  // Insert Object asks for a kind of document and opens the new one in its application.
  TTestDesktop desktop;
  desktop.Editor("paint.desktop", {"image/png"}, "%f", "Graphics;RasterGraphics;");
  TModalDriver driver;
  driver.Dialog("INSERTOLE").Select(101, "PNG image").Ok();
  for (const TObjectKind& kind : ObjectKinds()) {
    if (!kind.Make) continue;
    TLabObjWindow* obj = kind.Make(&Host);
    ASSERT_TRUE(obj) << kind.TypeName;
    EXPECT_EQ(&kind, FindKind(*obj)) << kind.TypeName;
    EXPECT_EQ(&kind, FindKindByCommand(kind.AddCommand)) << kind.TypeName;
    Host.RemoveChild(obj);
  }
}

}  // namespace

namespace {

class KeepInLabel : public TObjectFixture {};

}  // namespace

// The label's drawing area is 240 x 144; a new rectangle's area is 92 x 92 inside a frame of 4.
TEST_F(KeepInLabel, AnObjectSizedRotatedOrAlignedOutOfSightComesBack) {
  struct TCase {
    const char* What;
    QPoint Outer;  // where the object's outer rectangle starts
    int Command;
    QPoint Area;  // where its area is afterwards
  };
  const TCase cases[] = {
      {"below the label, aligned left", {60, 300}, cmAlignLeft, {0, 52}},
      {"right of it, aligned to the top", {500, 10}, cmAlignTop, {148, 0}},
      {"above and left of it, centred across", {-300, -300}, cmCentreHorizontally, {74, 0}},
      {"far left, made the label's width", {-400, 20}, cmAutoWidth, {0, 24}},
      {"below, made a quarter as high", {10, 900}, cmAutoHeight + 3, {14, 108}},
      {"half in view stays where it is", {200, 100}, cmAlignTop, {204, 0}},
      {"out of sight, but only brought to the front", {500, 10}, cmBringToFront, {504, 14}},
  };
  for (const TCase& c : cases) {
    auto* obj = Add<TRectangleObject>();
    obj->MoveWindow(int16_t(c.Outer.x()), int16_t(c.Outer.y()), 100, 100);
    obj->PopupCommand(c.Command);
    EXPECT_EQ(obj->Area().topLeft(), c.Area) << c.What;
    obj->CloseWindow();
  }
}
