/*
 * Exercises a stream over a memory block that grows as it is written. Size is the length of the
 * whole block and Position the place of the next read or write, so a block can hold zeros beyond
 * its data until Truncate cuts them off. The later tests rely on that order: write, truncate, then
 * read the same bytes back.
 */
#include "stream/GlobalStream.h"

#include "Bytes.h"
#include "stream/StreamRegistry.h"

#include <cstring>

namespace {

struct TTestItem : TStreamable {
  explicit TTestItem(QString text) : Text(std::move(text)) {}
  explicit TTestItem(TStream& s) : Text(s.StrRead()) {}
  void Store(TStream& s) override { s.StrWrite(Text); }
  QString Text;
};

}  // namespace

TEST(GlobalStream, InitStartsEmptyOverAZeroedBlock) {
  TGlobalStream s(64000, GHND, false);
  EXPECT_EQ(64000, s.Size);
  EXPECT_EQ(0, s.Position);
  EXPECT_EQ(GHND, s.AllocFlags);
  EXPECT_FALSE(s.OwnsHandle);
  EXPECT_EQ(QByteArray(64000, '\0'), s.Block());
}

TEST(GlobalStream, TruncateMakesTheBlockAsLargeAsTheData) {
  TGlobalStream s(64000, GHND, false);
  s.WriteBytes(QByteArray(100, 'x'));
  EXPECT_EQ(64000, s.GetSize());
  s.Truncate();
  EXPECT_EQ(100, s.Size);
  EXPECT_EQ(100, s.GetSize());
  EXPECT_EQ(QByteArray(100, 'x'), s.Block());
}

// The cases fit one rule: once Position + Count reaches Size, the block grows by the larger of
// 8192 and Count + 1. So 10000 bytes written at the end add 10001, and 8191 bytes add 8192 by
// either measure.
TEST(GlobalStream, GrowthSteps) {
  const struct {
    int32_t Size, Position;
    int Count;
    int32_t Grown;
  } cases[] = {
      {64000, 63900, 100, 64000 + 8192},  // ends exactly at the end: already grows
      {64000, 63899, 100, 64000},         // one byte short of the end: no growth
      {64000, 64000, 100, 64000 + 8192},  {64000, 64000, 10000, 64000 + 10001},
      {64000, 64000, 8191, 64000 + 8192},  // the larger step starts at 8191
      {64000, 64000, 8190, 64000 + 8192}, {0, 0, 1, 8192},
  };
  for (const auto& c : cases) {
    TGlobalStream s(c.Size, GHND, true);
    s.Seek(c.Position);
    s.WriteBytes(QByteArray(c.Count, 'y'));
    EXPECT_EQ(c.Grown, s.Size) << c.Position << " + " << c.Count;
    EXPECT_EQ(c.Grown, s.Block().size());
    EXPECT_EQ(c.Position + c.Count, s.Position);
    EXPECT_EQ(QByteArray(c.Count, 'y'), s.Block().mid(c.Position, c.Count));
    EXPECT_EQ(stOk, s.Status);
  }
}

// One step of 8192 would end at 8202, so growth has to take in the position: 100000 plus 2 bytes.
TEST(GlobalStream, AWriteFarBeyondTheEndStillFitsInTheBlock) {
  TGlobalStream s(10, GHND, true);
  s.Seek(100000);
  s.WriteInt(0x0201);
  EXPECT_EQ(stOk, s.Status);
  EXPECT_GE(s.Size, 100002);
  EXPECT_EQ(Hex("01 02"), s.Block().mid(100000, 2));
  EXPECT_EQ(QByteArray(100, '\0'), s.Block().mid(99900, 100));  // the gap is zero
}

TEST(GlobalStream, ReadingPastTheBlockIsAReadErrorWithZeros) {
  TGlobalStream r(Hex("01 02 03 04"), GHND, false);
  EXPECT_EQ(4, r.Size);
  uint8_t b[6];
  // The filler proves that the read itself sets the zeros, even for the four bytes that were
  // there.
  std::memset(b, 0xEE, sizeof b);
  r.Read(b, 6);
  EXPECT_EQ(stReadError, r.Status);
  for (uint8_t v : b) EXPECT_EQ(0, v);

  TGlobalStream far(Hex("01 02"), GHND, false);
  far.Seek(1000);
  EXPECT_EQ(0, far.ReadWord());
  EXPECT_EQ(stReadError, far.Status);
}

TEST(GlobalStream, ABlockPastedTwiceGivesTwoEqualIndependentObjects) {
  TScopedStreamType type(MakeStreamRec<TTestItem>(930, "TTestItem"));
  TGlobalStream out(64000, GHND, false);
  TTestItem item(QStringLiteral("abc"));
  out.Put(&item);
  // Without this the block taken below would still be 64000 bytes long.
  out.Truncate();
  EXPECT_EQ(2 + 2 + 3, out.GetSize());  // the record and nothing else
  const QByteArray clipboard = out.TakeBlock();
  EXPECT_EQ(0, out.Size);

  std::unique_ptr<TTestItem> first, second;
  for (auto* target : {&first, &second}) {
    // A new reader for each pass starts at position 0, so both read the whole record.
    TGlobalStream in(clipboard, GHND, false);
    *target = in.GetAs<TTestItem>();
    EXPECT_EQ(stOk, in.Status);
  }
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->Text, second->Text);
  EXPECT_EQ(QStringLiteral("abc"), first->Text);
}

TEST(GlobalStream, ASnapshotReadsBackAfterSeekingToTheStart) {
  TGlobalStream s(32760, GHND, true);
  s.WriteLong(-7);
  s.StrWrite(QStringLiteral("label"));
  // The block is cut while the position is still at the end of the data, 4 + 2 + 5 = 11 bytes, and
  // only then rewound.
  s.Truncate();
  s.Seek(0);
  EXPECT_EQ(-7, s.ReadLong());
  EXPECT_EQ(QStringLiteral("label"), s.StrRead());
  EXPECT_EQ(stOk, s.Status);
  EXPECT_EQ(s.Size, s.Position);
}
