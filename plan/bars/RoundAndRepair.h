#pragma once
// Residual rounding: fixes bars of the master LP solution's patterns, solves the residual LP of what is left (with
// new patterns) and repeats; when no pattern has a whole bar it cuts one bar of the largest. A fixed pattern's
// places for pieces no longer needed take shorter pieces still needed, or stay empty. When there is nothing left
// to round or the deadline passes, first-fit decreasing finishes the rest.
// On a large problem the residual LP gets only a few rounds of column generation, every pattern the LP mostly
// wants is fixed at once, and a residual of a few bars is cut by branch and bound.

#include "plan/bars/BarLp.h"
#include "plan/bars/BarProblem.h"
#include "plan/common/Deadline.h"

enum class RoundingRule {
    WholeBarsFirst,  // fix the whole part of every pattern at once: quick
    OneAtATime,      // fix the pattern with the most bars, rounded, and solve again: slower, closer to the bound
};

// The LP values the rounding starts from: the LP over the problem as it is set now, solved again if its bounds
// changed since its last solve; empty when that solve is not proven optimal.
std::vector<double> RoundingStart(BarLp& lp);

BarSolution RoundAndRepair(const BarProblem& problem, BarLp& lp, double unit, RoundingRule rule,
                           const Deadline& deadline);

// Fixes the whole bars of the LP solution and cuts the rest, a few bars' worth, by branch and bound over the
// patterns that fit it.
BarSolution RoundAndSolveRest(const BarProblem& problem, BarLp& lp, double unit, const Deadline& deadline);
