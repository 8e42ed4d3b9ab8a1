#pragma once
// MulDiv as the old platform has it: a * b / c from the full product, rounded to the nearest
// integer with halves away from zero; -1 when c is 0 or the result does not fit.

#include <cstdint>
#include <limits>

inline int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = int64_t(a) * int64_t(b);
  const bool negative = (product < 0) != (c < 0);
  const uint64_t magnitude = uint64_t(product < 0 ? -product : product);
  const uint64_t divisor = uint64_t(c < 0 ? -int64_t(c) : int64_t(c));
  const uint64_t quotient = (magnitude + divisor / 2) / divisor;
  if (quotient > uint64_t(std::numeric_limits<int>::max()) + (negative ? 1 : 0)) return -1;
  return negative ? int(-int64_t(quotient)) : int(quotient);
}
