#pragma once
// The exact bounded knapsack behind the pricing step: the most valuable set of pieces for every bar
// capacity up to the largest, solved once by dynamic programming over whole millimetres.

#include <cstdint>
#include <vector>

struct KnapsackItem {
    std::int64_t weight = 0;
    double value = 0.0;
    std::int64_t bound = 0;  // at most this many copies
};

class Knapsack {
public:
    Knapsack(const std::vector<KnapsackItem>& items, std::int64_t maxCapacity);

    double BestValue(std::int64_t capacity) const { return best_[capacity]; }
    std::vector<std::int64_t> BestCounts(std::int64_t capacity) const;

private:
    // Each item is split into copies of 1, 2, 4, … pieces, so a 0/1 knapsack over the copies is exact.
    struct Copy {
        std::size_t item;
        std::int64_t pieces;
        std::int64_t weight;
    };
    std::size_t itemCount_;
    std::vector<Copy> copies_;
    std::vector<double> best_;
    std::vector<std::uint8_t> taken_;  // copies_.size() rows of best_.size() flags
};
