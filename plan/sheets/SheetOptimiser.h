#pragma once
// The integer plan of one material, in steps: finite first fit as a start; the plan that fills sheet after sheet;
// column generation over staged patterns (Gilmore and Gomory 1965) for the master LP and its bound; the LP's solution
// rounded down and the residual problem filled sheet by sheet; and branch and bound (CBC) over the patterns found when
// the problem is small. Each step runs only while a plan of those patterns may still save a sheet and there is time
// left; after the first 1.5 s the steps go on, larger, to the deadline.

#include "plan/common/Deadline.h"
#include "plan/sheets/SheetPatterns.h"

struct SheetOptimum {
    SheetSolution solution;
    // New sheets no plan of the stages allowed can do without: the LP of the staged patterns when every plan of
    // the stages is one of them (two or three stages), else the area or the large panels.
    std::int64_t lowerBound = 0;
    SheetBound boundKind = SheetBound::Area;
    // New sheets no plan of the staged patterns can do without: once a plan meets it, no further search of them
    // saves one.
    std::int64_t modelBound = 0;
    bool timeLimitReached = false;
};

// The bound from area alone: every panel with a kerf on two sides, over the largest new sheet, after the
// remnants are filled completely.
std::int64_t AreaBound(const SheetProblem& problem);

// The panels that take a sheet each: more than half its room both ways (kerf counted) on every new sheet, in every
// orientation they may take, so that no two lie side by side either way. Nothing when there are remnants.
std::int64_t LargePanelBound(const SheetProblem& problem);

SheetOptimum OptimiseSheets(const SheetProblem& problem, const Deadline& deadline);
