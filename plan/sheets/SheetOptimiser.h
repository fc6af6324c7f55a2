#pragma once
// The integer plan of one material, in steps: finite first fit as a start; the plan that fills sheet after sheet;
// column generation over strip patterns (Gilmore and Gomory 1965) for the master LP and its bound; the LP's solution
// rounded down and the residual problem filled sheet by sheet; and branch and bound (CBC) over the patterns found when
// the problem is small. Each step runs only while the plan is not proven best and there is time left.

#include "plan/common/Deadline.h"
#include "plan/sheets/SheetPatterns.h"

struct SheetOptimum {
    SheetSolution solution;
    std::int64_t lowerBound = 0;  // new sheets no plan of strips can do without
    bool timeLimitReached = false;
};

// The bound from area alone: every panel with a kerf on two sides, over the largest new sheet, after the
// remnants are filled completely.
std::int64_t AreaBound(const SheetProblem& problem);

SheetOptimum OptimiseSheets(const SheetProblem& problem, const Deadline& deadline);
