/*
 * Converts between double and the 6-byte form by splitting a number into a power of two and a
 * 40-bit integer whose leading 1 is implied. Encoding rounds and may fail; decoding cannot fail,
 * and the two helpers round a value by sending it through both.
 */
#include "stream/Real48.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int Bias = 129;
constexpr int FractionBits = 39;
constexpr uint64_t Hidden = uint64_t(1) << FractionBits;
constexpr uint64_t FractionMask = Hidden - 1;

}  // namespace

bool EncodeReal48(double x, uint8_t out[6]) {
  if (!std::isfinite(x)) return false;
  if (x == 0) {
    std::memset(out, 0, 6);
    return true;
  }
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
  // Scaled so that the integer part holds the 40 kept bits, the leading one included.
  const double scaled = std::ldexp(mantissa, FractionBits + 1);
  uint64_t kept = uint64_t(scaled);
  if (scaled - double(kept) >= 0.5) ++kept;  // the first dropped bit decides
  int e = exponent - 1 + Bias;
  // Rounding can carry into a 41st bit: a value just below 2 rounds to 2^40, becomes 2^39 with e
  // raised from 129 to 130, and decodes as 2. The range checks come after this because e may pass
  // 255 here.
  if (kept == Hidden << 1) {
    kept = Hidden;
    ++e;
  }
  if (e > 255) return false;
  if (e <= 0) {
    std::memset(out, 0, 6);
    return true;
  }
  uint64_t field = kept & FractionMask;
  // The mask freed the leading bit's place for the sign: -1.5 gives 81 00 00 00 00 C0.
  if (std::signbit(x)) field |= uint64_t(1) << FractionBits;
  out[0] = uint8_t(e);
  for (int i = 1; i < 6; ++i, field >>= 8) out[i] = uint8_t(field & 0xFF);
  return true;
}

double DecodeReal48(const uint8_t in[6]) {
  if (in[0] == 0) return 0.0;
  uint64_t field = 0;
  for (int i = 5; i >= 1; --i) field = (field << 8) | in[i];
  const double magnitude = std::ldexp(double(Hidden | (field & FractionMask)), int(in[0]) - Bias - FractionBits);
  return (field >> FractionBits) ? -magnitude : magnitude;
}

bool NearestReal48(double value, double& held) {
  uint8_t bytes[6];
  if (!EncodeReal48(value, bytes)) return false;
  held = DecodeReal48(bytes);
  return true;
}

double AsReal48(double value) {
  NearestReal48(value, value);
  return value;
}
