// A square read back with its label is squared as its window is made. The shapes' own behaviour is
// tested on a fake host in tests/objects.
#include "document/LabelFixture.h"
#include "objects/SquareObject.h"

namespace {

using Shapes = TLabelFixture;

}  // namespace

TEST_F(Shapes, ALoadedSquareIsSquaredWhenItsWindowIsMade) {
  auto* square = Add<TSquareObject>();
  square->LastArea = 0;
  Canvas().Select(nullptr);
  // A square stored out of shape (a hand-edited file): it grows to the larger side.
  square->Attr.W = 60;
  square->Attr.H = 40;
  SaveAndReload();
  EXPECT_EQ(QSize(60, 60), Child(0)->AreaSize());
  EXPECT_EQ(3600, static_cast<TSquareObject*>(Child(0))->LastArea);
}
