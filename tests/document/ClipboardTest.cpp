// Copy, cut and paste of label objects through "Tagsmith Format", and the paste alignments.
#include "document/LabelFixture.h"
#include "objects/Commands.h"
#include "objects/RectangleObject.h"
#include "objects/SquareObject.h"
#include "platform/desktop/Clipboard.h"

namespace {

// An empty array comes back both when the clipboard cannot be opened and when GetClipboardData
// gives an empty block.
QByteArray ClipboardBlock() {
  if (!OpenClipboard()) return QByteArray();
  const QByteArray block = GetClipboardData(LabelClipboardFormat());
  CloseClipboard();
  return block;
}

// ASSERT_TRUE only compiles in a function returning void, and on failure it leaves just this
// helper, so the calling test still runs on.
void PutOnClipboard(const QByteArray& block) {
  ASSERT_TRUE(OpenClipboard());
  EmptyClipboard();
  SetClipboardData(LabelClipboardFormat(), block);
  CloseClipboard();
}

class Clipboard : public TLabelFixture {
protected:
  // The availability switch is not part of the fixture object, so it is turned on again here;
  // otherwise a test that stops early with it off would block the clipboard for the tests after
  // it.
  void TearDown() override {
    SetClipboardAvailable(true);
    TLabelFixture::TearDown();
  }
  // A selected rectangle with outer rectangle r.
  TRectangleObject* Placed(QRect r) {
    auto* obj = Add<TRectangleObject>();
    obj->MoveWindow(int16_t(r.x()), int16_t(r.y()), int16_t(r.width()), int16_t(r.height()));
    return obj;
  }
};

}  // namespace

TEST_F(Clipboard, ACopyHoldsExactlyTheObjectsRecord) {
  TRectangleObject* obj = Placed({10, 20, 60, 30});
  obj->BorderWidth = 5;
  ASSERT_TRUE(Canvas().CopySelected());
  const QByteArray block = ClipboardBlock();
  EXPECT_EQ(Record(obj).size(), block.size());
  EXPECT_EQ(Record(obj).toHex(' '), block.toHex(' '));
}

TEST_F(Clipboard, PastingTwiceGivesTwoIndependentEqualObjects) {
  TRectangleObject* original = Placed({10, 20, 60, 30});
  original->BorderWidth = 5;
  ASSERT_TRUE(Canvas().CopySelected());
  Canvas().Paste(true);
  Canvas().Paste(true);
  ASSERT_EQ(3, Canvas().ChildCount());
  auto* first = dynamic_cast<TRectangleObject*>(Child(1));
  auto* second = dynamic_cast<TRectangleObject*>(Child(2));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second, Canvas().Selected);
  // With nothing selected, both records are taken in the same state; until now the second paste
  // was the selected one.
  Canvas().Select(nullptr);
  // Equal but for CreateOrder, the place in the stacking order at the canvas's last save.
  auto content = [](TLabObjWindow* obj) { return Record(obj).replace(5, 2, "\0\0", 2).toHex(' '); };
  // Bytes 5 and 6 are zeroed in both records before comparing. The replacement needs its explicit
  // length 2, because as a C string it would end at its first zero byte.
  EXPECT_EQ(content(first), content(second));
  first->BorderWidth = 9;
  EXPECT_EQ(5, second->BorderWidth);
}

TEST_F(Clipboard, PasteCentresAndPasteWithPositionKeepsTheCopiedPlace) {
  // Copied where it lies partly outside the label.
  Placed({200, 100, 60, 50});
  // The rectangle reaches to 260 and 150, past the 238 x 142 drawing area, so a paste that pulled
  // it back inside would show up as a different place.
  ASSERT_TRUE(Canvas().CopySelected());
  Window->Command(cmPasteWithPosition);
  EXPECT_EQ(QRect(200, 100, 60, 50), Child(1)->OuterRect());
  Window->Command(cmPaste);
  // Drawing area 238 x 142: 119 - 30 and 71 - 25.
  EXPECT_EQ(QRect(89, 46, 60, 50), Child(2)->OuterRect());
  EXPECT_EQ(Child(2), Canvas().StackingOrder().back());
}

TEST_F(Clipboard, CutLeavesTheObjectWhenTheClipboardIsHeldElsewhere) {
  Placed({10, 20, 60, 30});
  SetClipboardAvailable(false);
  Window->Command(cmCut);
  EXPECT_EQ(1, Canvas().ChildCount());
  SetClipboardAvailable(true);
  // The second cut goes through, and the paste after it proves that the object had reached the
  // clipboard before it was removed.
  Window->Command(cmCut);
  EXPECT_EQ(0, Canvas().ChildCount());
  Window->Command(cmPaste);
  EXPECT_EQ(1, Canvas().ChildCount());
}

TEST_F(Clipboard, DataThatHoldsNoObjectIsNoData) {
  TRectangleObject* obj = Placed({10, 20, 60, 30});
  // A well-formed record of the wrong kind: it describes the canvas itself, not an object that can
  // lie on it.
  auto canvasRecord = Record(&Canvas());
  const QByteArray cut = Record(obj).left(20);
  for (const QByteArray& block : {QByteArray("junk"), cut, canvasRecord, QByteArray()}) {
    PutOnClipboard(block);
    EXPECT_FALSE(Canvas().ReadClipboardObject());
    Canvas().Paste(false);
    Canvas().PasteBoth();
    EXPECT_EQ(1, Canvas().ChildCount());
    // The existing object is checked too, since PasteBoth works on the size of an object already
    // there and must leave it alone when there is nothing to read.
    EXPECT_EQ(QRect(10, 20, 60, 30), obj->OuterRect());
  }
}

TEST_F(Clipboard, PasteAlignmentAndSizeFollowTheCopiedObject) {
  // The aligned edge comes from the copied object, the size from the selected one. For 221 the
  // right edges meet: 30 + 50 - 30 = 50. For 223 the bottoms meet: 40 + 20 - 70 = -10, so a place
  // partly above the label is allowed. 230 to 232 take over width, height or both and keep the
  // position.
  struct TCase {
    int Command;
    QRect Expected;
  };
  // The copied object: (30, 40) 50 x 20. The selected one: (5, 6) 30 x 70.
  const TCase cases[] = {
      {220, {30, 6, 30, 70}}, {221, {50, 6, 30, 70}}, {222, {5, 40, 30, 70}}, {223, {5, -10, 30, 70}},
      {230, {5, 6, 50, 70}},  {231, {5, 6, 30, 20}},  {232, {5, 6, 50, 20}},
  };
  Placed({30, 40, 50, 20});
  ASSERT_TRUE(Canvas().CopySelected());
  Canvas().DeleteSelected();
  for (const TCase& c : cases) {
    TRectangleObject* obj = Placed({5, 6, 30, 70});
    TLabObjWindow* other = Add<TSquareObject>();
    // The square was added after obj and so lies above it; obj has to be selected again for the
    // command to act on it, and must not rise by that.
    Canvas().Select(obj);
    Window->Command(c.Command);
    EXPECT_EQ(c.Expected, obj->OuterRect()) << c.Command;
    EXPECT_EQ(other, Canvas().StackingOrder().back()) << c.Command;  // stacking is left alone
    EXPECT_EQ(2, Canvas().ChildCount());
    Canvas().RemoveAllObjects();
  }
}

TEST_F(Clipboard, LinedUpWithAnObjectCopiedFarOffItStaysInSight) {
  // The drawing area is 238 x 142; the selected object's area 22 x 62 in a frame of 4.
  struct TCase {
    int Command;
    QPoint Area;
  };
  // Lined up exactly, 220 would put the area's left at 600 + 4. It is held at 238 - 22 = 216
  // instead, while the top stays at 6 + 4 = 10. For 222 and 223 the top is held at 142 - 62 = 80
  // and the left stays at 5 + 4 = 9.
  const TCase cases[] = {{220, {216, 10}}, {222, {9, 80}}, {223, {9, 80}}};
  Placed({600, 400, 50, 20});  // copied from wholly outside the label
  ASSERT_TRUE(Canvas().CopySelected());
  Canvas().DeleteSelected();
  for (const TCase& c : cases) {
    TRectangleObject* obj = Placed({5, 6, 30, 70});
    Window->Command(c.Command);
    EXPECT_EQ(c.Area, obj->Area().topLeft()) << c.Command;
    Canvas().RemoveAllObjects();
  }
}

// A copy that fails must do so before the clipboard is emptied, so that the earlier contents
// survive.
TEST_F(Clipboard, NothingSelectedNothingCopied) {
  PutOnClipboard("old");
  EXPECT_FALSE(Canvas().CopySelected());
  EXPECT_EQ(QByteArray("old"), ClipboardBlock());
}
