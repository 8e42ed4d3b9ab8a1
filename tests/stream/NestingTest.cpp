// Records nested in themselves, as crafted files nest them: Get opens them down to MaxRecordDepth
// and stops with a read error below that, at once and whatever the depth of the file; and a
// watching observer hears nothing that a failed stream "reads".
#include "Bytes.h"
#include "stream/Collection.h"
#include "stream/StreamRegistry.h"
#include "support/NestedRecords.h"

#include <QStringList>

namespace {

// Holds the record that follows it, if any: 2A 03 2A 03 ... 00 00 nests as deep as it goes.
struct TNest : TStreamable {
  explicit TNest(TStream& s) : Inner(s.Get()), Value(s.ReadInt("Value")) {}
  void Store(TStream&) override {}
  std::unique_ptr<TStreamable> Inner;
  int16_t Value;
};

QByteArray Nests(int depth) {
  QByteArray bytes;
  for (int i = 0; i < depth; ++i) bytes += Hex("2A 03");
  bytes += Hex("00 00");
  for (int i = 0; i < depth; ++i) bytes += Hex("07 00");
  return bytes;
}

int DepthOf(const TStreamable* record) {
  int depth = 0;
  for (auto* nest = dynamic_cast<const TNest*>(record); nest; nest = dynamic_cast<const TNest*>(nest->Inner.get()))
    ++depth;
  return depth;
}

class Nesting : public ::testing::Test {
protected:
  TScopedStreamType NestType{MakeStreamRec<TNest>(810, "TNest")};
  TScopedStreamType CollectionType{MakeStreamRec<TCollection>(CollectionTypeId, "TCollection")};
};

// Lists what it hears, one line per event.
class TTranscript : public TStreamObserver {
public:
  QStringList Heard;
  void Field(const char* name, const TFieldValue&) override { Heard << QString("field %1").arg(name); }
  void BeginRecord(const char*, uint16_t id) override { Heard << QString("record %1").arg(id); }
  void EndRecord() override { Heard << "end record"; }
  void NoRecord(const char*) override { Heard << "no record"; }
  void BeginLevel(const char* name) override { Heard << QString("level %1").arg(name); }
  void EndLevel() override { Heard << "end level"; }
  void BeginList(const char* name) override { Heard << QString("list %1").arg(name); }
  void EndList() override { Heard << "end list"; }
};

}  // namespace

TEST_F(Nesting, RecordsNestUpToTheLimit) {
  for (const int depth : {1, 3, MaxRecordDepth}) {
    TGlobalStream r = Reader(Nests(depth));
    const auto record = r.Get();
    EXPECT_EQ(stOk, r.Status) << depth;
    EXPECT_EQ(depth, DepthOf(record.get()));
    EXPECT_EQ(0, r.Depth());
    EXPECT_EQ(r.Position, r.Size) << "read to its end";
  }
}

TEST_F(Nesting, ARecordDeeperThanTheLimitStopsTheReadWhateverTheDepth) {
  for (const int depth : {MaxRecordDepth + 1, 100, 2300, 26000}) {
    TGlobalStream r = Reader(Nests(depth));
    const auto record = r.Get();
    EXPECT_EQ(stReadError, r.Status) << depth;
    EXPECT_EQ(erNestedTooDeep, r.ErrorInfo) << depth;
    EXPECT_EQ(0, r.Depth());
    EXPECT_LE(r.Position, 2 * (MaxRecordDepth + 1)) << "nothing is read past the limit";
    EXPECT_LE(DepthOf(record.get()), MaxRecordDepth);
  }
}

TEST_F(Nesting, CollectionsWithinCollectionsHaveTheSameLimit) {
  for (const int depth : {MaxRecordDepth, MaxRecordDepth + 1, 26000}) {
    TGlobalStream r = Reader(NestedCollections(depth));
    r.Get();
    EXPECT_EQ(depth <= MaxRecordDepth ? stOk : stReadError, r.Status) << depth;
  }
}

TEST_F(Nesting, AnObserverHearsNothingOnceTheStreamHasFailed) {
  // A nest holding a nest whose Value is cut short: the outer Value and the end are never read.
  TGlobalStream r = Reader(Hex("2A 03  2A 03  00 00  07"));
  TTranscript transcript;
  r.Observer = &transcript;
  r.Get();
  EXPECT_EQ(stReadError, r.Status);
  EXPECT_EQ(QStringList({"record 810", "record 810", "no record", "end record", "end record"}), transcript.Heard)
      << "records still close, but no field read after the failure is told";
}
