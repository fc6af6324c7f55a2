#pragma once
// The exact bounded knapsack behind the pricing step: the most valuable set of pieces one bar can hold.
// A depth-first search over the pieces by value per millimetre answers quickly when a bar holds few pieces;
// when that search grows too long, dynamic programming over whole millimetres answers instead.

#include <cstdint>
#include <vector>

struct KnapsackItem {
    std::int64_t weight = 0;
    double value = 0.0;
    std::int64_t bound = 0;  // at most this many copies
};

struct KnapsackBest {
    double value = 0.0;
    std::vector<std::int64_t> counts;  // per item
};

KnapsackBest SolveKnapsack(const std::vector<KnapsackItem>& items, std::int64_t capacity);

// The dynamic programme alone; exposed so tests can hold the search against it.
KnapsackBest SolveKnapsackByTable(const std::vector<KnapsackItem>& items, std::int64_t capacity);
