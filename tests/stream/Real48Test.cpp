#include "stream/Real48.h"

#include "Bytes.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

struct TRealCase {
  double Value;
  const char* Bytes;
};

// The values label files hold, in file order.
const TRealCase Examples[] = {
    {1.0, "81 00 00 00 00 00"},  {-1.0, "81 00 00 00 00 80"},  {0.5, "80 00 00 00 00 00"},
    {2.5, "82 00 00 00 00 20"},  {100.0, "87 00 00 00 00 48"}, {25.4, "85 33 33 33 33 4B"},
    {0.1, "7D CD CC CC CC 4C"},  {33.9, "86 9A 99 99 99 07"},  {1 / 25.4, "7C 14 0A 85 42 21"},
    {63.5, "86 00 00 00 00 7E"}, {12.9, "84 66 66 66 66 4E"},  {7.2, "83 66 66 66 66 66"},
    {0.0, "00 00 00 00 00 00"},
};

QByteArray Encode(double x) {
  uint8_t b[6] = {};
  EXPECT_TRUE(EncodeReal48(x, b)) << x;
  return QByteArray(reinterpret_cast<const char*>(b), 6);
}

double Decode(const QByteArray& bytes) { return DecodeReal48(reinterpret_cast<const uint8_t*>(bytes.constData())); }

bool Overflows(double x) {
  uint8_t b[6] = {1, 2, 3, 4, 5, 6};
  const bool ok = EncodeReal48(x, b);
  const uint8_t untouched[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(0, std::memcmp(b, untouched, 6)) << "an overflow must write nothing";
  return !ok;
}

}  // namespace

TEST(Real48, ExamplesEncodeAndDecodeExactly) {
  for (const auto& c : Examples) {
    EXPECT_BYTES(c.Bytes, Encode(c.Value)) << c.Value;
    // Reading is exact: it gives back the double the bytes stand for, which re-encodes the same.
    const double read = Decode(Hex(c.Bytes));
    EXPECT_BYTES(c.Bytes, Encode(read)) << c.Value;
    EXPECT_NEAR(c.Value, read, std::fabs(c.Value) * 1e-11) << c.Value;
  }
  EXPECT_EQ(1.0, Decode(Hex("81 00 00 00 00 00")));
  EXPECT_EQ(-2.5, Decode(Hex("82 00 00 00 00 A0")));
}

TEST(Real48, ExponentZeroReadsAsZeroWhateverFollows) {
  EXPECT_EQ(0.0, Decode(Hex("00 FF FF FF FF FF")));
  EXPECT_EQ(0.0, Decode(Hex("00 12 34 56 78 80")));
}

TEST(Real48, RoundsOnTheFirstDroppedBitAwayFromZero) {
  const double ulp = std::ldexp(1.0, -39);  // one step of the fraction at 1.0
  const struct {
    double Value;
    const char* Bytes;
  } cases[] = {
      {1 + ulp / 2, "81 01 00 00 00 00"},                         // exact tie goes up
      {-(1 + ulp / 2), "81 01 00 00 00 80"},                      // ... away from zero for negatives too
      {1 + ulp / 2 - std::ldexp(1.0, -52), "81 00 00 00 00 00"},  // just below the tie goes down
      {2 - ulp / 2, "82 00 00 00 00 00"},                         // carry out of the fraction bumps the exponent
      {2 - ulp, "81 FF FF FF FF 7F"},                             // the largest fraction, kept
  };
  for (const auto& c : cases) EXPECT_BYTES(c.Bytes, Encode(c.Value)) << c.Value;
}

TEST(Real48, RangeEnds) {
  EXPECT_BYTES("00 00 00 00 00 00", Encode(std::ldexp(1.0, -129)));
  EXPECT_BYTES("00 00 00 00 00 00", Encode(-std::ldexp(1.0, -200)));
  EXPECT_BYTES("00 00 00 00 00 00", Encode(-0.0));
  EXPECT_BYTES("01 00 00 00 00 00", Encode(std::ldexp(1.0, -128)));
  // Just under the smallest value, rounding up reaches it rather than vanishing.
  EXPECT_BYTES("01 00 00 00 00 00", Encode(std::ldexp(1.0, -128) * (1 - std::ldexp(1.0, -45))));
  const double largest = std::ldexp(2 - std::ldexp(1.0, -39), 126);
  EXPECT_BYTES("FF FF FF FF FF 7F", Encode(largest));
  EXPECT_BYTES("FF FF FF FF FF FF", Encode(-largest));

  EXPECT_TRUE(Overflows(std::ldexp(1.0, 127)));
  EXPECT_TRUE(Overflows(-std::ldexp(1.0, 127)));
  EXPECT_TRUE(Overflows(std::ldexp(2 - std::ldexp(1.0, -40), 126)));  // rounds up past the top
  EXPECT_TRUE(Overflows(1e300));
  EXPECT_TRUE(Overflows(std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(Overflows(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Real48, EveryStoredPatternSurvivesReadAndWrite) {
  std::mt19937_64 random(48);
  for (int i = 0; i < 100000; ++i) {
    uint64_t bits = random();
    uint8_t in[6];
    for (auto& b : in) b = uint8_t(bits), bits >>= 8;
    if (in[0] == 0) in[0] = 1;
    uint8_t out[6];
    ASSERT_TRUE(EncodeReal48(DecodeReal48(in), out));
    ASSERT_EQ(0, std::memcmp(in, out, 6)) << Spaced(QByteArray(reinterpret_cast<char*>(in), 6));
  }
}

TEST(Real48, StreamReportsOverflowAndWritesNothing) {
  TGlobalStream s = Writer();
  s.WriteReal(25.4);
  s.WriteReal(std::ldexp(1.0, 127));
  EXPECT_EQ(stError, s.Status);
  EXPECT_EQ(erRealOverflow, s.ErrorInfo);
  s.WriteReal(1.0);  // latched: nothing more is written
  EXPECT_BYTES("85 33 33 33 33 4B", Written(s));

  TGlobalStream r = Reader(Hex("7D CD CC CC CC 4C 85"));
  EXPECT_EQ(Decode(Hex("7D CD CC CC CC 4C")), r.ReadReal());
  EXPECT_EQ(0.0, r.ReadReal());  // only one byte left
  EXPECT_EQ(stReadError, r.Status);
}
