/*
 * Turns counts per weight into sparse patterns, compares and measures them, and hands them to the
 * master problem as rows and columns. Lookup and comparison both rely on the pieces standing in
 * rising index order with counts above 0. FromCounts ensures this, and code that fills the pieces
 * directly must keep to it.
 */
#include "plan/bars/BarProblem.h"

#include <algorithm>

BarPattern BarPattern::FromCounts(int stock, const std::vector<std::int64_t>& counts) {
    BarPattern pattern{stock, {}};
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0) pattern.pieces.push_back({i, counts[i]});
    return pattern;
}

std::int64_t BarPattern::CountOf(std::size_t length) const {
    // A weight the pattern does not cut lands on the next higher index or on the end, and both
    // give 0: with pieces at 1 and 4, asking for 3 finds 4.
    const auto at = std::lower_bound(pieces.begin(), pieces.end(), length,
                                     [](const PieceCount& piece, std::size_t index) { return piece.length < index; });
    return at != pieces.end() && at->length == length ? at->count : 0;
}

std::strong_ordering BarPattern::operator<=>(const BarPattern& other) const {
    if (stock != other.stock) return stock <=> other.stock;
    for (std::size_t n = 0;; ++n) {
        const bool mine = n < pieces.size(), theirs = n < other.pieces.size();
        if (!mine || !theirs) return mine <=> theirs;  // counts left over are above the other's zeros
        const PieceCount& a = pieces[n];
        const PieceCount& b = other.pieces[n];
        // The lower index wins because the other pattern has a zero there: counts 0,2 rank below
        // 1,0.
        if (a.length != b.length) return b.length <=> a.length;  // the first to cut a weight is ahead at it
        if (a.count != b.count) return a.count <=> b.count;
    }
}

double PlanCost(const BarProblem& problem, const BarSolution& plan) {
    double cost = 0.0;
    for (const BarPatternUse& use : plan) cost += problem.stock[use.pattern.stock].cost * double(use.bars);
    return cost;
}

bool PatternFits(const BarProblem& problem, const BarPattern& pattern) {
    std::int64_t weight = 0;
    for (const PieceCount& piece : pattern.pieces) weight += piece.count * problem.weights[piece.length];
    return weight <= problem.stock[pattern.stock].capacity;
}

CoverRows RowsOf(const BarProblem& problem) {
    std::vector<std::int64_t> available;
    // Stock order is kept, so a pattern's stock index also serves for the rows.
    for (const BarStock& stock : problem.stock) available.push_back(stock.available);
    return CoverRows(problem.demand, available);
}

CoverColumn ColumnOf(const BarPattern& pattern, const CoverRows& rows) {
    std::vector<std::pair<std::size_t, std::int64_t>> counts;
    for (const PieceCount& piece : pattern.pieces) counts.push_back({piece.length, piece.count});
    return ColumnOf(rows, pattern.stock, counts);
}
