#include "calc/RoundHalfEven.h"

#include <cfenv>
#include <cmath>
#include <limits>

std::int64_t RoundHalfEven(long double value) {
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    if (!std::isfinite(value)) return std::numeric_limits<std::int64_t>::min();

    // Rounding to nearest with ties to even is the processor's default mode; rounding in it leaves the control word
    // alone, where floor and a truncating conversion each switch it and back, slowly enough to show in a batch of
    // orders. Should anything in the process have set another mode, the halves are found by hand.
    long double rounded;
    if (std::fegetround() == FE_TONEAREST) {
        rounded = std::rint(value);
    } else {
        // The fraction below is exact: a long double's fractional part is always representable.
        const long double whole = std::floor(value);
        const long double fraction = value - whole;
        rounded = whole;
        if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) rounded += 1.0L;
    }

    if (rounded < -kTwoTo63 || rounded >= kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);  // whole already: exact in any mode
}
