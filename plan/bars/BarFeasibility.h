#pragma once
// When a set of pieces fits on one bar, and what is left of the bar after cutting them.
//
// A bar of length S holding pieces l1..ln fits when trim + l1 + … + ln + (n − 1) × kerf ≤ S. Counting one
// kerf with every piece, that is (l1 + kerf) + … + (ln + kerf) ≤ S − trim + kerf: a knapsack with item
// weights l + kerf and capacity S − trim + kerf, which is how the optimiser sees a bar.

#include <cstdint>
#include <vector>

struct SawSettings {
    std::int64_t kerf = 0;
    std::int64_t trim = 0;
};

inline std::int64_t PieceWeight(std::int64_t length, const SawSettings& saw) {
    return length + saw.kerf;
}
inline std::int64_t BarCapacity(std::int64_t stockLength, const SawSettings& saw) {
    return stockLength - saw.trim + saw.kerf;
}

bool FitsOnBar(const std::vector<std::int64_t>& lengths, std::int64_t stockLength, const SawSettings& saw);

// Stock − trim − pieces − one kerf per piece (the last cut takes one too), or 0 when that is not positive.
std::int64_t BarLeftover(const std::vector<std::int64_t>& lengths, std::int64_t stockLength, const SawSettings& saw);
