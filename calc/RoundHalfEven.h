#pragma once

#include <cstdint>

// The nearest whole number, a value exactly halfway going to the even neighbour
// (547.5 -> 548, 548.5 -> 548, -0.5 -> 0). The only way a real value becomes an integer here.
// A value with no 64-bit result (NaN, infinite, out of range) gives INT64_MIN.
std::int64_t RoundHalfEven(long double value);
