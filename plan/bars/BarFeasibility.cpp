/*
 * Checks exactly, in whole units, whether pieces fit on a bar and how much remains.
 */
#include "plan/bars/BarFeasibility.h"

#include <numeric>

bool FitsOnBar(const std::vector<std::int64_t>& lengths, std::int64_t stockLength, const SawSettings& saw) {
    if (lengths.empty()) return true;
    const std::int64_t pieces = std::accumulate(lengths.begin(), lengths.end(), std::int64_t(0));
    // The empty case has returned, as its unsigned size minus 1 would wrap. Lengths 30 and 20,
    // trim 5, kerf 3 need 58.
    return saw.trim + pieces + std::int64_t(lengths.size() - 1) * saw.kerf <= stockLength;
}

std::int64_t BarLeftover(const std::vector<std::int64_t>& lengths, std::int64_t stockLength, const SawSettings& saw) {
    const std::int64_t pieces = std::accumulate(lengths.begin(), lengths.end(), std::int64_t(0));
    // On stock 60 those pieces fit, yet two kerfs give -1, so 0.
    const std::int64_t left = stockLength - saw.trim - pieces - std::int64_t(lengths.size()) * saw.kerf;
    return left > 0 ? left : 0;
}
