/*
 * Checks window objects in two respects: the byte record they are stored in, and their life as
 * parents and children. Save and Load pass a small window type through a memory stream, and the
 * bytes are compared with records written out in hex. The other tests create, stack, move, remove
 * and close windows and watch the counters, the names logged by SetupWindow, and life tokens that
 * expire when an object is destroyed. The fixture registers the type's stream id and points the
 * global Log at its own list for each test, so a window created outside it logs nothing.
 */
#include "platform/windows/WindowsObject.h"

#include "stream/GlobalStream.h"
#include "stream/StreamRegistry.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Spaces are dropped, so the records in the tests can be grouped by field as the reader likes.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }
std::string Spaced(const QByteArray& bytes) { return bytes.toHex(' ').toUpper().toStdString(); }
// Both sides are compared as spaced hex text, so a mismatch prints readable bytes. It is a macro
// so that a failure points at the line of the test.
#define EXPECT_BYTES(expected, actual) EXPECT_EQ(Spaced(Hex(expected)), Spaced(actual))

QStringList* Log = nullptr;  // creation order, filled by SetupWindow

// A window kind with one field of its own after the window record, as the label objects have.
class TTestWindow : public TWindowsObject {
public:
  // Passing a parent puts the new object into that parent's child list, and the parent then
  // destroys it; the tests therefore create children with a bare new.
  explicit TTestWindow(TWindowsObject* parent = nullptr, QString name = {}) : TWindowsObject(parent), Name(name) {}
  // Reads in the order Store writes: the window record with its children first, then the name. The
  // two have to change together.
  explicit TTestWindow(TStream& s) : TWindowsObject(s), Name(s.StrRead()) {}
  void Store(TStream& s) override {
    TWindowsObject::Store(s);
    s.StrWrite(Name);
  }
  // The base call comes first and creates the children, so their names are logged before the
  // parent's own.
  void SetupWindow() override {
    TWindowsObject::SetupWindow();
    if (Log) Log->append(Name);
  }
  // With AllowClose false the answer is no at once; otherwise the base class asks the children.
  bool CanClose() override { return AllowClose && TWindowsObject::CanClose(); }
  void WMMove() override { ++Moves; }
  void WMSize() override { ++Sizes; }
  void Invalidate() override { ++Repaints; }

  QString Name;
  bool AllowClose = true;
  int Moves = 0, Sizes = 0, Repaints = 0;
};

// Only the bytes up to Position were written; the block may be longer. Saving also changes the
// objects: children with a window get a new CreateOrder.
QByteArray Save(TWindowsObject& w) {
  TGlobalStream s(256, GHND, true);
  s.Put(&w);
  EXPECT_EQ(stOk, s.Status);
  return s.Block().left(s.Position);
}

// Reading works only while the fixture's stream type is registered. The result may be null when
// the load fails, so callers check it before use.
std::unique_ptr<TTestWindow> Load(const QByteArray& bytes, int16_t expectStatus = stOk) {
  TGlobalStream s(bytes, GHND, false);
  auto w = s.GetAs<TTestWindow>();
  EXPECT_EQ(expectStatus, s.Status);
  return w;
}

// The casts here and below hold because every window in these tests is a TTestWindow.
QStringList Names(const std::vector<TWindowsObject*>& list) {
  QStringList names;
  for (auto* w : list) names << static_cast<TTestWindow*>(w)->Name;
  return names;
}

QStringList ChildNames(const TWindowsObject& w) {
  QStringList names;
  for (const auto& c : w.Children()) names << static_cast<TTestWindow*>(c.get())->Name;
  return names;
}

// Counts by place in the child list, which stays the same when the stacking changes.
TTestWindow* Child(const TWindowsObject& w, int i) { return static_cast<TTestWindow*>(w.ChildAt(i)); }

class WindowsObject : public ::testing::Test {
protected:
  void SetUp() override { Log = &Created; }
  void TearDown() override { Log = nullptr; }

  // 950 is 0x03B6, stored low byte first. The registration lasts as long as the fixture, so each
  // test starts with a fresh one.
  TScopedStreamType Type{MakeStreamRec<TTestWindow>(950, "TTestWindow")};  // B6 03
  QStringList Created;
};

// A label object's record: keyboard handling, no title, the frame style, its rectangle.
std::unique_ptr<TTestWindow> LabelObject() {
  auto w = std::make_unique<TTestWindow>(nullptr, "x");
  w->Flags = wbKBHandler;
  w->Attr.Style = 0x54840000;
  w->Attr.X = 10;
  w->Attr.Y = 20;
  w->Attr.W = 100;
  w->Attr.H = 50;
  return w;
}

}  // namespace

TEST_F(WindowsObject, RecordOfAWindowWithoutChildren) {
  auto w = LabelObject();
  // By fields: id, status, flags 01, create order, child count, empty title, style 54840000 low
  // byte first, then after four zero bytes the rectangle 10, 20, 100, 50 as 0A, 14, 64, 32. Two
  // zero words follow after that rectangle and its four zero bytes, and the name closes the record
  // as length 1 and 78, the letter x.
  const char* record =
      "B6 03  00 00  01  00 00  00 00  00 00  00 00 84 54  00 00 00 00  0A 00 14 00 64 00 32 00  00 00 00 00"
      "  00 00  00 00  01 00 78";
  EXPECT_BYTES(record, Save(*w));

  auto read = Load(Hex(record));
  ASSERT_TRUE(read);
  EXPECT_EQ(wbKBHandler, read->Flags);
  EXPECT_EQ(w->Attr, read->Attr);
  // An absent title comes back as a null string, not merely an empty one.
  EXPECT_TRUE(read->Attr.Title.isNull());
  EXPECT_EQ(QStringLiteral("x"), read->Name);
  EXPECT_FALSE(read->HasWindow());
  EXPECT_EQ(nullptr, read->Scroller);
}

TEST_F(WindowsObject, FlagsCarryAutoCreateWhileTheWindowExists) {
  auto w = LabelObject();
  ASSERT_TRUE(w->MakeWindow());
  // Byte 4 is the flags, behind two bytes of id and two of status. 05 is the keyboard flag 01 with
  // the auto-create bit 04.
  EXPECT_EQ(0x05, uint8_t(Save(*w)[4]));
  EXPECT_EQ(wbKBHandler, w->Flags);  // only the record gets the bit
  w->DestroyWindow();
  EXPECT_EQ(0x01, uint8_t(Save(*w)[4]));
}

TEST_F(WindowsObject, AResourceControlStoresNoAttributes) {
  auto w = LabelObject();
  w->Flags = wbFromResource;
  w->Attr.Id = 0x0123;
  // After the child count only the id 0x0123 is kept, as 23 01; the style and rectangle set by
  // LabelObject are not in the record.
  EXPECT_BYTES("B6 03  00 00  02  00 00  00 00  23 01  00 00  01 00 78", Save(*w));
  auto read = Load(Save(*w));
  // Apart from the id, everything has to come back as a fresh TWindowAttr has it.
  TWindowAttr expected;
  expected.Id = 0x0123;
  EXPECT_EQ(expected, read->Attr);
}

TEST_F(WindowsObject, StyleIsWrittenWithThePresentMinimisedOrMaximisedState) {
  // 0x20000000 is the minimised bit of a Windows style and 0x01000000 the maximised one. Both are
  // taken out of the stored style and one is put back according to the window's state.
  const struct {
    int32_t Style;
    bool Created, Minimized, Maximized;
    int32_t Written;
  } cases[] = {
      {0x00CF0000, true, false, false, 0x00CF0000},
      {0x21CF0000, true, false, false, 0x00CF0000},  // stale bits are cleared
      {0x00CF0000, true, true, false, 0x20CF0000},
      {0x00CF0000, true, false, true, 0x01CF0000},
      {0x00CF0000, true, true, true, 0x20CF0000},   // minimised wins
      {0x00CF0000, false, true, true, 0x00CF0000},  // no window, no state
  };
  for (const auto& c : cases) {
    auto w = LabelObject();
    w->Attr.Style = c.Style;
    if (c.Created) w->MakeWindow();
    w->Minimized = c.Minimized;
    w->Maximized = c.Maximized;
    const QByteArray bytes = Save(*w);
    // After id, Status, Flags, CreateOrder, child count and the empty title.
    TGlobalStream r(bytes.mid(11, 4), GHND, false);
    const int32_t written = r.ReadLong();
    EXPECT_EQ(c.Written, written) << std::hex << c.Style << " " << c.Minimized << c.Maximized;
    // Saving puts the state bits into the record only; the object's own style keeps even its stale
    // bits.
    EXPECT_EQ(c.Style, w->Attr.Style);
  }
}

TEST_F(WindowsObject, StackingIsSavedAsCreateOrderAndRestoredOnCreation) {
  TTestWindow canvas(nullptr, "canvas");
  for (const char* name : {"A", "B", "C"}) new TTestWindow(&canvas, name);
  ASSERT_TRUE(canvas.MakeWindow());
  EXPECT_EQ(QStringList({"A", "B", "C"}), Names(canvas.StackingOrder()));
  // Each call raises one child above the rest, so the last one raised, B, ends on top.
  // StackingOrder lists from the bottom up.
  for (int i : {2, 0, 1}) Child(canvas, i)->BringWindowToTop();  // C, A, B
  EXPECT_EQ(QStringList({"C", "A", "B"}), Names(canvas.StackingOrder()));

  const QByteArray bytes = Save(canvas);
  // Save numbers the children from 1 at the bottom of the stack: C 1, A 2, B 3.
  EXPECT_EQ(2, Child(canvas, 0)->CreateOrder);
  EXPECT_EQ(3, Child(canvas, 1)->CreateOrder);
  EXPECT_EQ(1, Child(canvas, 2)->CreateOrder);
  // The children follow in child-list order, each with its number: A (2), B (3), C (1).
  const QByteArray childA = Hex("B6 03  00 00  04  02 00  00 00");
  // The parent's id, status, flags, create order and child count take 2 + 2 + 1 + 2 + 2 = 9 bytes,
  // and the first child starts right behind them.
  EXPECT_EQ(9, bytes.indexOf(childA)) << Spaced(bytes);
  EXPECT_LT(bytes.indexOf(childA), bytes.indexOf(Hex("B6 03 00 00 04 03 00 00 00")));
  EXPECT_LT(bytes.indexOf(Hex("B6 03 00 00 04 03 00 00 00")), bytes.indexOf(Hex("B6 03 00 00 04 01 00 00 00")));

  auto read = Load(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(QStringList({"A", "B", "C"}), ChildNames(*read));
  // Loading builds the objects but no windows, so there is no stacking until MakeWindow.
  EXPECT_TRUE(read->StackingOrder().empty());
  // The names logged while the first canvas was created have to go, or they would stand in front
  // of these.
  Created.clear();
  ASSERT_TRUE(read->MakeWindow());
  // Children are created by their number, each above the one before, which rebuilds the saved
  // stacking.
  EXPECT_EQ(QStringList({"C", "A", "B", "canvas"}), Created);
  EXPECT_EQ(QStringList({"C", "A", "B"}), Names(read->StackingOrder()));
  // Saving the restored canvas gives the same bytes, so a load and save cycle loses nothing.
  EXPECT_EQ(QByteArray(bytes), Save(*read));
}

TEST_F(WindowsObject, CreationOrderWithGapsAndUnnumberedChildren) {
  TTestWindow parent(nullptr, "p");
  // The list has two children without a number, one that is not created automatically, and a gap
  // at 6, so the run 1, 2, 3 breaks off at 4. Children 5 and 7 are then created last and not
  // skipped.
  const struct {
    const char* Name;
    uint16_t Order;
    bool Auto;
  } children[] = {{"a", 3, true}, {"b", 0, true}, {"c", 1, true},  {"d", 5, true},
                  {"e", 2, true}, {"f", 0, true}, {"g", 4, false}, {"h", 7, true}};
  for (const auto& c : children) {
    auto* w = new TTestWindow(&parent, c.Name);
    w->CreateOrder = c.Order;
    w->SetFlags(wbAutoCreate, c.Auto);
  }
  parent.MakeWindow();
  // 1, 2, 3 in sequence (4 does not auto-create), the unnumbered in list order, then the rest.
  EXPECT_EQ(QStringList({"c", "e", "a", "b", "f", "d", "h", "p"}), Created);
  EXPECT_FALSE(Child(parent, 6)->HasWindow());
}

TEST_F(WindowsObject, ChildrenWithoutAWindowKeepTheirNumber) {
  TTestWindow parent(nullptr, "p");
  auto* shown = new TTestWindow(&parent, "shown");
  auto* hidden = new TTestWindow(&parent, "hidden");
  hidden->SetFlags(wbAutoCreate, false);
  hidden->CreateOrder = 9;
  shown->CreateOrder = 5;
  parent.MakeWindow();
  // Called for its effect on the numbers, not for the bytes. Only the child with a window is
  // renumbered, from 5 to 1.
  Save(parent);
  EXPECT_EQ(1, shown->CreateOrder);
  EXPECT_EQ(9, hidden->CreateOrder);
}

TEST_F(WindowsObject, AChildOfAnUnregisteredTypeFailsTheLoad) {
  // One child, id 2019.
  auto read = Load(Hex("B6 03  00 00  04  00 00  01 00  E3 07"), stGetError);
  if (read) {
    EXPECT_EQ(0, read->ChildCount());
  }
}

TEST_F(WindowsObject, MoveWindowRunsTheResponsesThatApply) {
  TTestWindow parent(nullptr, "p");
  auto* w = new TTestWindow(&parent, "w");
  // The position is stored even so, which is why the first step below, with the same four values,
  // counts as no change.
  w->MoveWindow(1, 2, 3, 4);  // no window yet: recorded only
  EXPECT_EQ(0, w->Moves + w->Sizes);
  parent.MakeWindow();
  // Set to zero so that repaints from creating the windows do not count.
  parent.Repaints = 0;
  // The counts are running totals: nothing, a move, a new height, then both at once.
  const struct {
    int16_t X, Y, W, H;
    int Moves, Sizes;
  } steps[] = {{1, 2, 3, 4, 0, 0}, {5, 2, 3, 4, 1, 0}, {5, 2, 3, 9, 1, 1}, {0, 0, 1, 1, 2, 2}};
  for (const auto& s : steps) {
    w->MoveWindow(s.X, s.Y, s.W, s.H);
    EXPECT_EQ(s.Moves, w->Moves);
    EXPECT_EQ(s.Sizes, w->Sizes);
    EXPECT_EQ(s.X, w->Attr.X);
    EXPECT_EQ(s.H, w->Attr.H);
  }
  // The last step both moved and resized the window but asks for one repaint, so three changed
  // steps give 3.
  EXPECT_EQ(3, parent.Repaints);  // the parent repaints each real change
}

TEST_F(WindowsObject, StackingHelpers) {
  TTestWindow parent(nullptr, "p");
  auto* a = new TTestWindow(&parent, "a");
  auto* b = new TTestWindow(&parent, "b");
  parent.MakeWindow();
  // The windows cover 0 to 9 and 5 to 14 and overlap from 5 to 9. At (6, 6) the upper one, b, is
  // found; (15, 15) lies just past its edge, as 5 + 10 is no longer inside.
  a->MoveWindow(0, 0, 10, 10);
  b->MoveWindow(5, 5, 10, 10);
  EXPECT_EQ(b, parent.ChildWindowFromPoint(6, 6));
  EXPECT_EQ(a, parent.ChildWindowFromPoint(2, 2));
  EXPECT_EQ(nullptr, parent.ChildWindowFromPoint(15, 15));
  b->SendWindowToBack();
  EXPECT_EQ(a, parent.ChildWindowFromPoint(6, 6));
  EXPECT_EQ(QStringList({"b", "a"}), Names(parent.StackingOrder()));
  EXPECT_EQ(QStringList({"a", "b"}), ChildNames(parent));  // the child list keeps its order
}

TEST_F(WindowsObject, WindowsNeedTheirParentsWindow) {
  TTestWindow parent(nullptr, "p");
  auto* child = new TTestWindow(&parent, "c");
  EXPECT_FALSE(child->MakeWindow());
  EXPECT_FALSE(child->HasWindow());
  parent.MakeWindow();
  // The child was never asked again: creating the parent's window creates those of its auto-create
  // children.
  EXPECT_TRUE(child->HasWindow());
  parent.DestroyWindow();
  EXPECT_FALSE(child->HasWindow());
  EXPECT_EQ(1, parent.ChildCount());  // the objects stay
  EXPECT_TRUE(parent.StackingOrder().empty());
}

TEST_F(WindowsObject, ChildrenLeaveTheirParentWhicheverWayTheyGo) {
  TTestWindow parent(nullptr, "p");
  auto* a = new TTestWindow(&parent, "a");
  auto* b = new TTestWindow(&parent, "b");
  auto* grandchild = new TTestWindow(b, "g");
  parent.MakeWindow();
  // A token tells whether the object is gone without touching a pointer that may no longer be
  // valid.
  const std::weak_ptr<void> gone = grandchild->LifeToken();

  // RemoveChild hands the object over to the caller. Its window and those below it are destroyed,
  // but the objects live until removed is reset.
  auto removed = parent.RemoveChild(b);
  ASSERT_EQ(b, removed.get());
  EXPECT_EQ(nullptr, b->Parent);
  EXPECT_FALSE(b->HasWindow());
  EXPECT_FALSE(grandchild->HasWindow());
  EXPECT_EQ(QStringList({"a"}), Names(parent.StackingOrder()));
  // Asking again for an object that is no longer a child gives null and changes nothing.
  EXPECT_EQ(nullptr, parent.RemoveChild(b));
  removed.reset();
  EXPECT_TRUE(gone.expired());  // destroyed with its parent

  delete a;  // directly, not through the parent
  // The destructor takes the object out of both the child list and the stacking, so the parent
  // will not delete it a second time.
  EXPECT_EQ(0, parent.ChildCount());
  EXPECT_TRUE(parent.StackingOrder().empty());

  auto* adopted = parent.AddChild(std::make_unique<TTestWindow>(nullptr, "n"));
  EXPECT_EQ(&parent, adopted->Parent);
  EXPECT_TRUE(adopted->MakeWindow());
}

TEST_F(WindowsObject, CloseWindowAsksEveryChild) {
  TTestWindow parent(nullptr, "p");
  auto* child = new TTestWindow(&parent, "c");
  auto* refusing = new TTestWindow(child, "r");
  parent.MakeWindow();
  refusing->AllowClose = false;
  // The refusal comes from a grandchild of parent, yet it stops child from closing, and nothing is
  // destroyed on the way.
  EXPECT_FALSE(child->CloseWindow());
  EXPECT_EQ(1, parent.ChildCount());

  refusing->AllowClose = true;
  const std::weak_ptr<void> token = child->LifeToken();
  // A successful close deletes the object, so child must not be used after this; the token was
  // taken beforehand for that reason.
  EXPECT_TRUE(child->CloseWindow());
  EXPECT_TRUE(token.expired());
  EXPECT_EQ(0, parent.ChildCount());
  EXPECT_TRUE(parent.HasWindow());
}

TEST_F(WindowsObject, ACloseRequestIsDeliveredLaterThenTheObjectGoes) {
  TTestWindow parent(nullptr, "p");
  auto* child = new TTestWindow(&parent, "c");
  parent.MakeWindow();
  const std::weak_ptr<void> token = child->LifeToken();
  child->PostCloseRequest();
  child->PostCloseRequest();  // a second request finds it gone
  // Posting alone does nothing; the child has to stay usable until the event loop runs, so that
  // code still working with it can finish.
  EXPECT_EQ(1, parent.ChildCount());
  QCoreApplication::processEvents();
  EXPECT_TRUE(token.expired());
  EXPECT_EQ(0, parent.ChildCount());
  EXPECT_TRUE(parent.StackingOrder().empty());
}

TEST_F(WindowsObject, ACloseRequestOutlivedByItsObjectDoesNothing) {
  auto parent = std::make_unique<TTestWindow>(nullptr, "p");
  auto* child = new TTestWindow(parent.get(), "c");
  parent->MakeWindow();
  child->PostCloseRequest();
  // The request is still queued when its target is destroyed. Delivering it must not reach for the
  // deleted child.
  parent.reset();  // the parent and the child go first
  QCoreApplication::processEvents();

  TTestWindow other(nullptr, "o");
  auto* leaving = new TTestWindow(&other, "l");
  leaving->PostCloseRequest();
  // Here the target is still alive but has a new owner. Closing it would delete an object that
  // detached also deletes.
  auto detached = other.RemoveChild(leaving);
  QCoreApplication::processEvents();
  EXPECT_EQ(leaving, detached.get());  // no longer a child: kept by its new owner
  EXPECT_EQ(0, other.ChildCount());
}
