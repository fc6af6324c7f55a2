#pragma once
// How far the LPs' values may stray from the exact ones, and the rounding that forgives it: a bound or value within
// it of a whole step counts as that step.

#include <cmath>
#include <cstdint>

inline constexpr double kLpTolerance = 1e-6;

// x rounded up to a whole multiple of unit, as the bars' costs are.
inline double RoundUpTo(double x, double unit) {
    return std::ceil(x / unit - kLpTolerance) * unit;
}

// x rounded up to a whole number, as the count of new sheets is.
inline std::int64_t RoundUp(double x) {
    return std::int64_t(std::ceil(x - kLpTolerance));
}
