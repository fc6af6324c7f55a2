#pragma once
// Rounding and repair: fixes bars of the LP solution's patterns, solves the LP of what is left (with new
// patterns) and repeats; when no pattern has a whole bar it rounds the largest one up. A fixed pattern's places
// for pieces no longer needed take shorter pieces still needed, or stay empty. Ends with first-fit decreasing on
// the rest if the deadline passes.
// On a problem of many lengths the rest's LP gets only a few rounds of new patterns, every pattern the LP mostly
// wants is fixed at once, and a rest of a few bars is cut by branch and bound.

#include "plan/CutProblem.h"
#include "plan/Deadline.h"
#include "plan/PatternLp.h"

enum class RoundingRule {
    WholeBarsFirst,  // fix the whole part of every pattern at once: quick
    OneAtATime,      // fix the pattern with the most bars, rounded, and solve again: slower, closer to the bound
};

// The LP values the rounding starts from: the LP over the problem as it is set now, solved again if its bounds
// changed since its last solve; empty when that solve is not proven optimal.
std::vector<double> RoundingStart(PatternLp& lp);

PatternPlan RoundAndRepair(const CutProblem& problem, PatternLp& lp, double unit, RoundingRule rule,
                           const Deadline& deadline);

// Fixes the whole bars of the LP solution and cuts the rest, a few bars' worth, by branch and bound over the
// patterns that fit it.
PatternPlan RoundAndSolveRest(const CutProblem& problem, PatternLp& lp, double unit, const Deadline& deadline);
