#pragma once
// The 6-byte real of the label files: exponent byte (bias 129, 0 = zero), then 39 fraction bits
// and the sign in the top bit, little-endian. A double holds every such value exactly.

#include <cstdint>

// False (and out untouched) when |x| is too large for the format, or x is not finite.
// Values too small for it are written as zero.
bool EncodeReal48(double x, uint8_t out[6]);
double DecodeReal48(const uint8_t in[6]);

// The value as a Real48 holds it (the nearest one, zero below the range). False (and held
// untouched) when no Real48 can hold it.
bool NearestReal48(double value, double& held);
// The same, or the value itself when no Real48 can hold it (writing it will then report it).
double AsReal48(double value);
