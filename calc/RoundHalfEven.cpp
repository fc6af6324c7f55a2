#include "calc/RoundHalfEven.h"

#include <cmath>
#include <limits>

std::int64_t RoundHalfEven(long double value) {
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    if (!std::isfinite(value)) return std::numeric_limits<std::int64_t>::min();

    // Rounding to nearest with ties to even is the processor's default mode, which nothing here changes; rounding in
    // it leaves the control word alone, where floor and a truncating conversion each switch it and back, slowly
    // enough to show in a batch of orders.
    const long double rounded = std::rint(value);

    if (rounded < -kTwoTo63 || rounded >= kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return std::llrint(rounded);
}
