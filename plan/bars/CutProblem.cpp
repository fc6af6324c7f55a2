/*
 * Keeps cutting patterns as sparse lists sorted by weight index, prices and checks them, and turns
 * them into columns of the master problem. MasterRows settles the row numbers, and ColumnOf uses
 * them to place a pattern's counts. The rows must therefore come from the same problem as the
 * pattern's indices.
 */
#include "plan/bars/CutProblem.h"

#include <algorithm>

Pattern Pattern::FromCounts(int stock, const std::vector<std::int64_t>& counts) {
    Pattern pattern{stock, {}};
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0) pattern.pieces.push_back({i, counts[i]});
    return pattern;
}

std::int64_t Pattern::CountOf(std::size_t length) const {
    const auto at = std::lower_bound(pieces.begin(), pieces.end(), length,
                                     [](const PieceCount& piece, std::size_t index) { return piece.length < index; });
    return at != pieces.end() && at->length == length ? at->count : 0;
}

std::strong_ordering Pattern::operator<=>(const Pattern& other) const {
    if (stock != other.stock) return stock <=> other.stock;
    for (std::size_t n = 0;; ++n) {
        const bool mine = n < pieces.size(), theirs = n < other.pieces.size();
        if (!mine || !theirs) return mine <=> theirs;  // counts left over are above the other's zeros
        const PieceCount& a = pieces[n];
        const PieceCount& b = other.pieces[n];
        if (a.length != b.length) return b.length <=> a.length;  // the first to cut a weight is ahead at it
        if (a.count != b.count) return a.count <=> b.count;
    }
}

double PlanCost(const CutProblem& problem, const PatternPlan& plan) {
    double cost = 0.0;
    for (const PatternUse& use : plan) cost += problem.stock[use.pattern.stock].cost * double(use.bars);
    return cost;
}

bool PatternFits(const CutProblem& problem, const Pattern& pattern) {
    // The sum is in whole numbers, so a pattern that fills the capacity exactly still fits.
    std::int64_t weight = 0;
    for (const PieceCount& piece : pattern.pieces) weight += piece.count * problem.weights[piece.length];
    return weight <= problem.stock[pattern.stock].capacity;
}

MasterRows::MasterRows(const CutProblem& problem) : count(int(problem.weights.size())) {
    // The count starts after the weights' rows and serves as the next free row. With 3 weights and
    // availabilities -1, 2 and 5, the remnant rows are -1, 3 and 4, and the count ends at 5. An
    // availability of 0 still gets a row.
    for (const StockType& stock : problem.stock) remnantRow.push_back(stock.available >= 0 ? count++ : -1);
}

PatternColumn ColumnOf(const Pattern& pattern, const MasterRows& rows) {
    PatternColumn column;
    for (const PieceCount& piece : pattern.pieces) {
        column.rows.push_back(int(piece.length));
        column.elements.push_back(double(piece.count));
    }
    // Each bar cut to the pattern takes one bar of its stock type, hence the 1. New bars have no
    // limit and so no row.
    if (const int remnantRow = rows.remnantRow[std::size_t(pattern.stock)]; remnantRow >= 0) {
        column.rows.push_back(remnantRow);
        column.elements.push_back(1.0);
    }
    return column;
}
