#pragma once
// The integer programme over a set of patterns, which the bars and the sheets share: the master problem of
// column generation (plan/bars/BarLp.h, plan/sheets/SheetLp.h) with every x_p whole, over the patterns that
// column generation and the heuristics found, by CBC's branch and cut (BranchAndCut.h). It starts from the cost of
// the best plan known and gives nothing when it finds nothing better.

#include "plan/common/CoverRows.h"

#include <cstdint>
#include <optional>
#include <vector>

// The search ends after `nodes` nodes or `seconds`, whichever comes first; a node limit rather than the clock
// bounds it where the same input must give the same plan.
struct SearchLimits {
    int nodes = 0;
    double seconds = 0.0;
};

// How many of each column a plan at least one `unit` (the step of plan costs) cheaper than `incumbent` cuts; every
// column costs `cost` per pattern. Nothing when no such plan is found. Branches that cannot save a whole step are
// cut off, and what the solver hands back is checked against the rows, so that a solution within its tolerances but
// short of a piece is never taken for a plan.
std::optional<std::vector<std::int64_t>> SolveOverPatterns(const CoverRows& rows,
                                                           const std::vector<CoverColumn>& columns,
                                                           const std::vector<double>& cost, double incumbent,
                                                           double unit, SearchLimits limits);
