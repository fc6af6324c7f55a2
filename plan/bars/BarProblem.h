#pragma once
// One kind's cutting problem as the optimiser sees it: distinct piece weights with their demand, and the
// stock they may be cut from. Weights and capacities already include the kerf and the trim (BarFeasibility.h).

#include "plan/common/CoverRows.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

struct BarStock {
    std::int64_t length = 0;      // as bought or as found in the workshop
    std::int64_t capacity = 0;    // BarCapacity(length)
    double cost = 0.0;            // new bars: length over the longest new length; remnants cost nothing
    std::int64_t available = -1;  // how many there are; -1 for new bars, which can always be bought
};

struct BarProblem {
    std::vector<std::int64_t> weights;  // one per distinct piece length, longest first
    std::vector<std::int64_t> demand;   // pieces needed of each
    std::vector<BarStock> stock;        // new lengths first (ascending), then remnants
};

// Above this many distinct lengths a problem is large: its LP is not solved to the end before the rounding, the
// rounding's residual LPs get only a few rounds of column generation, and branch and bound over all its
// patterns is not tried.
inline constexpr std::size_t kLargeProblemLengths = 150;

inline bool IsLargeProblem(const BarProblem& problem) {
    return problem.weights.size() > kLargeProblemLengths;
}

// Pieces of one weight in a pattern: the weight's index and how many.
struct PieceCount {
    std::size_t length = 0;
    std::int64_t count = 0;

    bool operator==(const PieceCount&) const = default;
};

// A way to cut one bar: the stock type and how many pieces of each weight. Only the weights it cuts are listed,
// in the order of the weights: a bar holds few of a problem's many lengths.
struct BarPattern {
    int stock = 0;
    std::vector<PieceCount> pieces;  // by index, counts above 0

    // From one count per weight, zeros included.
    static BarPattern FromCounts(int stock, const std::vector<std::int64_t>& counts);
    std::int64_t CountOf(std::size_t length) const;

    bool operator==(const BarPattern&) const = default;
    // As if the counts of every weight were compared in turn, so plans come out in the order they always did.
    std::strong_ordering operator<=>(const BarPattern& other) const;
};

// An integer plan: patterns with the number of bars cut to each.
struct BarPatternUse {
    BarPattern pattern;
    std::int64_t bars = 0;
};
using BarSolution = std::vector<BarPatternUse>;

double PlanCost(const BarProblem& problem, const BarSolution& plan);

// A pattern fits its stock type's capacity.
bool PatternFits(const BarProblem& problem, const BarPattern& pattern);

// The rows of the master problem (plan/common/CoverRows.h), which the LP and the search over patterns share: first one
// per weight, in their order, then one per stock type with a count of remnants.
CoverRows RowsOf(const BarProblem& problem);

// A pattern's column in the master problem.
CoverColumn ColumnOf(const BarPattern& pattern, const CoverRows& rows);
