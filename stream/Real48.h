#pragma once
// The 6-byte real of the label files: exponent byte (bias 129, 0 = zero), then 39 fraction bits
// and the sign in the top bit, little-endian. A double holds every such value exactly.

#include <cstdint>

// False (and out untouched) when |x| is too large for the format, or x is not finite.
// Values too small for it are written as zero.
bool EncodeReal48(double x, uint8_t out[6]);
double DecodeReal48(const uint8_t in[6]);
