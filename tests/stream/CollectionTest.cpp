/*
 * Checks a collection both as a stream record and as a table in memory. The record tests feed hex
 * bytes to a reader, look at the items and status that come out, and in some cases save the
 * collection again to compare bytes. They need the fixture, which registers the collection and
 * item types, since a load goes from the id in front of an item to its type. The remaining tests
 * call the table operations directly and stream nothing.
 */
#include "stream/Collection.h"

#include "Bytes.h"
#include "stream/StreamRegistry.h"

namespace {

// Stores one 16-bit value after its type id, so an item takes four bytes in a record: 98 03 0B 00
// holds 11.
struct TTestItem : TStreamable {
  explicit TTestItem(int16_t v) : Value(v) {}
  explicit TTestItem(TStream& s) : Value(s.ReadInt()) {}
  void Store(TStream& s) override { s.WriteInt(Value); }
  int16_t Value;
};

class CollectionRecord : public ::testing::Test {
protected:
  TScopedStreamType CollectionType{MakeStreamRec<TCollection>(CollectionTypeId, "TCollection")};
  TScopedStreamType ItemType{MakeStreamRec<TTestItem>(920, "TTestItem")};  // 98 03

  static std::unique_ptr<TCollection> Load(const QByteArray& bytes, int16_t* status = nullptr) {
    TGlobalStream r = Reader(bytes);
    auto c = r.GetAs<TCollection>();
    if (status) *status = r.Status;
    return c;
  }
  static QByteArray Save(TCollection& c) {
    TGlobalStream s = Writer();
    s.Put(&c);
    return Written(s);
  }
};

// Dereferences without a check, so the index must name a filled slot.
int16_t ValueAt(const TCollection& c, int i) { return c.AtAs<TTestItem>(i)->Value; }

}  // namespace

TEST_F(CollectionRecord, EmptyCollectionIsTheIdAndSixBytes) {
  TCollection c(30, 10);
  EXPECT_BYTES("32 00  00 00 1E 00 0A 00", Save(c));
}

// The header gives count 3, limit 5 and delta 2. The id 00 00 stands for the empty slot, which is
// included in the count.
TEST_F(CollectionRecord, ItemsFollowInIndexOrderAndAnEmptySlotSurvives) {
  const QByteArray bytes = Hex("32 00  03 00 05 00 02 00  98 03 0B 00  00 00  98 03 0C 00");
  int16_t status = 0;
  auto c = Load(bytes, &status);
  ASSERT_TRUE(c);
  EXPECT_EQ(stOk, status);
  ASSERT_EQ(3, c->Count());
  EXPECT_EQ(11, ValueAt(*c, 0));
  EXPECT_EQ(nullptr, c->At(1));
  EXPECT_EQ(12, ValueAt(*c, 2));
  EXPECT_EQ(5, c->Limit);
  EXPECT_EQ(2, c->Delta);
  EXPECT_BYTES(bytes.toHex(' ').constData(), Save(*c));  // written back byte for byte
}

// Raising the limit from 1 to the count of 2 on loading would change the third word on saving.
TEST_F(CollectionRecord, LimitBelowCountIsKeptAsStored) {
  const QByteArray bytes = Hex("32 00  02 00 01 00 00 00  98 03 01 00  98 03 02 00");
  auto c = Load(bytes);
  ASSERT_EQ(2, c->Count());
  EXPECT_BYTES(bytes.toHex(' ').constData(), Save(*c));
}

// The load may give null or an empty collection here, and both pass.
TEST_F(CollectionRecord, ACountBeyondTheLargestTableIsAReadErrorThatSaysSo) {
  for (const char* header : {"32 00  FD 3F 00 00 00 00", "32 00  FF FF 00 00 00 00"}) {  // 16381, -1
    TGlobalStream r = Reader(Hex(header) + Hex("98 03 01 00"));
    auto c = r.GetAs<TCollection>();
    EXPECT_EQ(stReadError, r.Status) << header;
    EXPECT_EQ(erCountOutOfRange, r.ErrorInfo) << header;
    if (c) {
      EXPECT_EQ(0, c->Count());
    }
  }
}

TEST_F(CollectionRecord, AnUnknownItemStopsTheLoadWithTheItemsBeforeIt) {
  int16_t status = 0;
  auto c = Load(Hex("32 00  02 00 02 00 02 00  98 03 07 00  E3 07"), &status);
  EXPECT_EQ(stGetError, status);
  ASSERT_TRUE(c);
  ASSERT_EQ(1, c->Count());
  EXPECT_EQ(7, ValueAt(*c, 0));
}

// The third item finds 2 slots and grows the table to 2 + 3 = 5; the sixth grows it to 8.
TEST(Collection, InsertGrowsAFullTableByDelta) {
  TCollection c(2, 3);
  for (int16_t v = 1; v <= 3; ++v) EXPECT_TRUE(c.Insert(std::make_unique<TTestItem>(v)));
  EXPECT_EQ(5, c.Limit);
  for (int16_t v = 4; v <= 6; ++v) c.Insert(std::make_unique<TTestItem>(v));
  EXPECT_EQ(8, c.Limit);

  TCollection noDelta(0, 0);  // still takes items rather than failing
  EXPECT_TRUE(noDelta.Insert(std::make_unique<TTestItem>(1)));
  EXPECT_EQ(1, noDelta.Count());
  EXPECT_EQ(1, noDelta.Limit);
}

TEST(Collection, InsertStopsAtTheLargestTable) {
  TCollection c(MaxCollectionSize, 0);
  for (int i = 0; i < MaxCollectionSize; ++i) ASSERT_TRUE(c.Insert(nullptr));
  EXPECT_FALSE(c.Insert(std::make_unique<TTestItem>(1)));
  EXPECT_EQ(MaxCollectionSize, c.Count());
}

// Each step builds on the one before: the values go from 0 1 2 3 to 0 10 2 3, then 10 2 3, then 2
// 3.
TEST(Collection, IndexOperations) {
  TCollection c(10, 5);
  for (int16_t v = 0; v < 4; ++v) c.Insert(std::make_unique<TTestItem>(v));
  TStreamable* second = c.At(1);
  EXPECT_EQ(1, c.IndexOf(second));
  EXPECT_EQ(-1, c.IndexOf(nullptr));
  EXPECT_EQ(nullptr, c.At(4));
  EXPECT_EQ(nullptr, c.At(-1));

  // The replaced item is handed back, not destroyed, so its address can still be compared.
  auto old = c.AtPut(1, std::make_unique<TTestItem>(10));
  EXPECT_EQ(second, old.get());
  EXPECT_EQ(10, ValueAt(c, 1));
  EXPECT_EQ(nullptr, c.AtPut(9, std::make_unique<TTestItem>(0)));

  auto removed = c.AtRemove(0);
  EXPECT_EQ(0, static_cast<TTestItem*>(removed.get())->Value);
  c.AtFree(0);  // the 10
  ASSERT_EQ(2, c.Count());
  EXPECT_EQ(2, ValueAt(c, 0));

  c.Insert(nullptr);
  auto* found = c.FirstThat([](TStreamable* p) { return static_cast<TTestItem*>(p)->Value == 3; });
  EXPECT_EQ(c.At(1), found);
  int sum = 0, visits = 0;
  c.ForEach([&](TStreamable* p) { sum += static_cast<TTestItem*>(p)->Value, ++visits; });
  EXPECT_EQ(5, sum);
  EXPECT_EQ(2, visits);  // the empty slot is passed over
}
