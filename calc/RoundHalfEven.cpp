#include "calc/RoundHalfEven.h"

#include <cmath>
#include <limits>

std::int64_t RoundHalfEven(long double value) {
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    if (!std::isfinite(value)) return std::numeric_limits<std::int64_t>::min();

    // The fraction below is exact: a long double's fractional part is always representable.
    const long double whole = std::floor(value);
    const long double fraction = value - whole;
    long double rounded = whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) rounded += 1.0L;

    if (rounded < -kTwoTo63 || rounded >= kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}
