// An object reaches its canvas only through its host: what it tells the host when it moves,
// changes or is chosen, and what it takes from it (size, grid, owner).
#include "objects/FakeHost.h"
#include "objects/RectangleObject.h"
#include "objects/TextObject.h"
#include "platform/ModalDriver.h"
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
  desktop.App("viewer.desktop", {"image/png"});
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
