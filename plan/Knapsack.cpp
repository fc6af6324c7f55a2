/*
 * Fills one table for all capacities up to a maximum in the constructor, from which BestCounts
 * rebuilds the best set for any of them. best_ holds the value per capacity, taken_ a row of
 * choices per copy.
 */
#include "plan/Knapsack.h"

#include <algorithm>

namespace {

// Ties within rounding noise keep the earlier choice.
constexpr double kBetter = 1e-12;

}  // namespace

Knapsack::Knapsack(const std::vector<KnapsackItem>& items, std::int64_t maxCapacity)
    : itemCount_(items.size()), best_(std::size_t(std::max<std::int64_t>(maxCapacity, 0) + 1), 0.0) {
    const std::int64_t top = std::int64_t(best_.size()) - 1;
    std::vector<double> copyValues;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const KnapsackItem& item = items[i];
        if (item.value <= 0.0 || item.weight <= 0 || item.weight > top) continue;
        std::int64_t left = std::min(item.bound, top / item.weight);
        // Bundles double in size: a limit of 13 gives 1, 2, 4 and 6, which together form any count
        // up to 13.
        for (std::int64_t pieces = 1; left > 0; pieces *= 2) {
            const std::int64_t take = std::min(pieces, left);
            copies_.push_back({i, take, take * item.weight});
            copyValues.push_back(double(take) * item.value);
            left -= take;
        }
    }
    taken_.assign(copies_.size() * best_.size(), 0);
    for (std::size_t j = 0; j < copies_.size(); ++j) {
        const std::int64_t weight = copies_[j].weight;
        std::uint8_t* taken = &taken_[j * best_.size()];
        // Downwards, so best_[c - weight] does not hold this bundle yet and it is used once at
        // most.
        for (std::int64_t c = top; c >= weight; --c) {
            const double with = best_[c - weight] + copyValues[j];
            if (with > best_[c] + kBetter) {
                best_[c] = with;
                taken[c] = 1;
            }
        }
    }
}

std::vector<std::int64_t> Knapsack::BestCounts(std::int64_t capacity) const {
    std::vector<std::int64_t> counts(itemCount_, 0);
    std::int64_t c = capacity;
    // Undoes the bundles in reverse order; capacity must lie between 0 and the constructor's
    // maximum.
    for (std::size_t j = copies_.size(); j-- > 0;) {
        if (!taken_[j * best_.size() + std::size_t(c)]) continue;
        counts[copies_[j].item] += copies_[j].pieces;
        c -= copies_[j].weight;
    }
    return counts;
}
