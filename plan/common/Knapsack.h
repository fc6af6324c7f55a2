#pragma once
// The bounded knapsack behind the pricing step: the most valuable set of pieces one bar can hold.
// A depth-first search over the pieces by value per millimetre answers quickly when a bar holds few pieces;
// when that search grows too long, dynamic programming over whole millimetres answers instead, as long as its
// table stays within a fixed size and the deadline allows. Otherwise the answer is the best set the search
// found, with an upper bound on what any set could be worth.

#include "plan/common/Deadline.h"

#include <cstdint>
#include <optional>
#include <vector>

struct KnapsackItem {
    std::int64_t weight = 0;
    double value = 0.0;
    std::int64_t bound = 0;  // at most this many copies
};

struct KnapsackBest {
    double value = 0.0;
    std::vector<std::int64_t> counts;  // per item
    double bound = 0.0;                // no set is worth more
    bool exact = false;                // value is the optimum (and bound equals it)
};

KnapsackBest SolveKnapsack(const std::vector<KnapsackItem>& items, std::int64_t capacity,
                           const Deadline& deadline = Deadline::Never());

// The search alone, or nothing when it grew too long; exposed so tests know which of the two answered.
std::optional<KnapsackBest> SearchKnapsack(const std::vector<KnapsackItem>& items, std::int64_t capacity);

// The dynamic programme alone, whatever its size; exposed so tests can hold the search against it.
KnapsackBest SolveKnapsackByTable(const std::vector<KnapsackItem>& items, std::int64_t capacity);
