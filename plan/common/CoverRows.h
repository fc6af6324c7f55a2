#pragma once
// The rows of the master problem, which the bars and the sheets share, and which the LP of column generation
// (plan/bars/BarLp.h, plan/sheets/SheetLp.h) and the integer programme over patterns (PatternProgramme.h) are
// built on: first one covering row per piece or panel type, in their order,
//
//     sum_p a_ip x_p          >= d_i   for every type i
//
// then one per stock type with a count (remnants),
//
//     sum_{p : t(p) = t} x_p  <= r_t   for every remnant type t.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct CoverRows {
    int count = 0;                // rows in all
    int types = 0;                // the covering rows, which come first
    std::vector<int> remnantRow;  // per stock type, its row, or -1 for new stock, which has none
    std::vector<double> lower;    // per row: d_i, or no bound for a remnant row
    std::vector<double> upper;    // per row: no bound for a covering row, or r_t

    // `available` per stock type: how many there are, or -1 for new stock, which can always be bought.
    CoverRows(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available);

    // New right-hand sides, as residual rounding shrinks them; a count below 0 is taken as none.
    void SetBounds(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available);
};

// A pattern's column: its counts in the rows of their types and, cut from a remnant, a 1 in its stock type's row.
struct CoverColumn {
    std::vector<int> rows;
    std::vector<double> elements;
};

// `counts`: the types the pattern cuts, in their order, each with how many (above 0).
CoverColumn ColumnOf(const CoverRows& rows, int stock, const std::vector<std::pair<std::size_t, std::int64_t>>& counts);

// The whole numbers of patterns `cut` (one per column) meet every row.
bool Covers(const CoverRows& rows, const std::vector<CoverColumn>& columns, const std::vector<std::int64_t>& cut);
