/*
 * Pins down the bytes a stream writes and how it fails. Most tests compare a writer's output with
 * literal hex, then feed bytes to a reader and check the values and its Status. A record is its
 * 16-bit type id followed by whatever the type's Store wrote, so the record tests need their types
 * registered first, which the fixture does. The first failure latches, and later calls on that
 * stream have no effect.
 */
#include "stream/Stream.h"

#include "Bytes.h"
#include "stream/StreamRegistry.h"

#include <cstring>

namespace {

// A streamable with one Integer field, registered only for these tests.
struct TTestItem : TStreamable {
  explicit TTestItem(int16_t v) : Value(v) {}
  explicit TTestItem(TStream& s) : Value(s.ReadInt()) {}
  void Store(TStream& s) override { s.WriteInt(Value); }
  int16_t Value;
};

struct TOtherItem : TStreamable {
  TOtherItem() = default;
  explicit TOtherItem(TStream&) {}
  void Store(TStream&) override {}
};

struct TUnregistered : TStreamable {
  // Put has to look the type up before it calls Store, or this 7 would turn up in the output.
  void Store(TStream& s) override { s.WriteInt(7); }
};

// The members register both types before each test body and remove them after it. In the hex of
// the tests the ids appear low byte first: 901 is 0x0385, so 85 03, and 902 is 86 03.
class StreamRecords : public ::testing::Test {
protected:
  TScopedStreamType ItemType{MakeStreamRec<TTestItem>(901, "TTestItem")};
  TScopedStreamType OtherType{MakeStreamRec<TOtherItem>(902, "TOtherItem")};
};

}  // namespace

TEST(Stream, PrimitivesAreLittleEndianAndUnpadded) {
  TGlobalStream s = Writer();
  s.WriteByte(0xAB);
  s.WriteBool(true);
  s.WriteBool(false);
  s.WriteInt(-2);
  s.WriteWord(0x1234);
  s.WriteLong(-100000);
  s.WriteLong(0x01020304);
  // Negative numbers are two's complement: -2 is FFFE, stored FE FF, and -100000 is FFFE7960,
  // stored 60 79 FE FF.
  EXPECT_BYTES("AB 01 00 FE FF 34 12 60 79 FE FF 04 03 02 01", Written(s));

  TGlobalStream r = Reader(Written(s));
  EXPECT_EQ(0xAB, r.ReadByte());
  EXPECT_TRUE(r.ReadBool());
  EXPECT_FALSE(r.ReadBool());
  EXPECT_EQ(-2, r.ReadInt());
  EXPECT_EQ(0x1234, r.ReadWord());
  EXPECT_EQ(-100000, r.ReadLong());
  EXPECT_EQ(0x01020304, r.ReadLong());
  EXPECT_EQ(stOk, r.Status);
}

TEST(Stream, AnyNonzeroByteReadsAsTrue) {
  TGlobalStream r = Reader(Hex("02 FF 00"));
  EXPECT_TRUE(r.ReadBool());
  EXPECT_TRUE(r.ReadBool());
  EXPECT_FALSE(r.ReadBool());
}

TEST(Stream, StringsAbsentEmptyAndText) {
  TGlobalStream s = Writer();
  s.StrWrite(QString());
  s.StrWrite(QStringLiteral(""));
  s.StrWrite(QStringLiteral("abc"));
  s.StrWrite(QString::fromUtf8("\u20AC\u00E9"));
  // Each string is a 16-bit byte count and then its text; the euro sign and the accented e take
  // one Windows-1252 byte each, hence the count 02 00.
  EXPECT_BYTES("00 00  00 00  03 00 61 62 63  02 00 80 E9", Written(s));

  TGlobalStream r = Reader(Written(s));
  const QString absent = r.StrRead();
  EXPECT_TRUE(absent.isNull());
  EXPECT_TRUE(r.StrRead().isNull());  // the empty string comes back absent
  EXPECT_EQ(QStringLiteral("abc"), r.StrRead());
  EXPECT_EQ(QString::fromUtf8("\u20AC\u00E9"), r.StrRead());
  EXPECT_EQ(stOk, r.Status);
}

TEST(Stream, AStringCutShortReadsAsAbsent) {
  // The count promises five bytes but two follow; no partial text is handed back.
  TGlobalStream r = Reader(Hex("05 00 61 62"));
  EXPECT_TRUE(r.StrRead().isNull());
  EXPECT_EQ(stReadError, r.Status);
}

TEST(Stream, AFailedStreamStaysFailedReadsZerosAndWritesNothing) {
  TGlobalStream r = Reader(Hex("01 02 03 04 05 06 07 08 09"));
  uint8_t six[6];
  std::memset(six, 0xEE, sizeof six);
  r.Read(six, 4);
  r.Read(six, 6);  // only 5 remain: the whole destination is zeroed
  EXPECT_EQ(stReadError, r.Status);
  EXPECT_EQ(0, r.ErrorInfo);
  for (uint8_t b : six) EXPECT_EQ(0, b);
  EXPECT_EQ(0, r.ReadInt());  // would be 05 00 on a sound stream
  EXPECT_TRUE(r.StrRead().isNull());
  EXPECT_EQ(0.0, r.ReadReal());
  r.Error(stGetError, 5);
  EXPECT_EQ(stReadError, r.Status);  // the first failure is kept

  TGlobalStream w = Writer();
  w.WriteInt(1);
  w.Error(stWriteError, 0);
  w.WriteInt(2);
  w.StrWrite(QStringLiteral("x"));
  // On a sound stream this would add 00 00.
  w.Put(nullptr);
  EXPECT_BYTES("01 00", Written(w));
}

TEST_F(StreamRecords, PutAndGetTypedRecords) {
  TGlobalStream s = Writer();
  TTestItem item(0x0102);
  s.Put(&item);
  s.Put(nullptr);
  // 85 03 is the id and 02 01 the value; the null record is the id 00 00 with no body.
  EXPECT_BYTES("85 03 02 01  00 00", Written(s));

  TGlobalStream r = Reader(Written(s));
  auto read = r.GetAs<TTestItem>();
  ASSERT_TRUE(read);
  EXPECT_EQ(0x0102, read->Value);
  EXPECT_EQ(nullptr, r.Get());
  // Get returns null for a stored null and for a failure alike; only Status tells them apart.
  EXPECT_EQ(stOk, r.Status);
}

TEST_F(StreamRecords, GetOfAnUnregisteredIdFailsWithTheId) {
  TGlobalStream r = Reader(Hex("E3 07 01 00"));  // 2019
  EXPECT_EQ(nullptr, r.Get());
  EXPECT_EQ(stGetError, r.Status);
  EXPECT_EQ(2019, r.ErrorInfo);
  EXPECT_EQ(nullptr, r.Get());  // and nothing more is read
}

TEST_F(StreamRecords, PutOfAnUnregisteredTypeWritesNothingAtAll) {
  TGlobalStream s = Writer();
  TUnregistered stray;
  s.Put(&stray);
  EXPECT_EQ(stPutError, s.Status);
  // Not even the id may be written, since a reader would take the bytes after it for a record.
  EXPECT_EQ(0, s.Position);
}

TEST_F(StreamRecords, GetAsOfAnotherTypeDiscardsItAndNamesBoth) {
  // This type stores no fields, so the id 902 alone is a complete record.
  TGlobalStream r = Reader(Hex("86 03"));
  EXPECT_EQ(nullptr, r.GetAs<TTestItem>(nullptr, "a test item"));
  EXPECT_EQ(stGetError, r.Status);
  EXPECT_EQ(902, r.ErrorInfo) << "the type that was there";
  EXPECT_STREQ("a test item", r.Expected) << "what belonged there";

  TGlobalStream unknown = Reader(Hex("E3 07"));
  unknown.GetAs<TTestItem>(nullptr, "a test item");
  EXPECT_EQ(nullptr, unknown.Expected) << "an unknown id is no misplaced record";
}
