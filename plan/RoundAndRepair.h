#pragma once
// Rounding and repair: fixes bars of the LP solution's patterns, solves the LP of what is left (with new
// patterns) and repeats; when no pattern has a whole bar it rounds the largest one up. Pieces a fixed pattern
// would cut twice are left off its bars. Ends with first-fit decreasing on the rest if the deadline passes.

#include "plan/CutProblem.h"
#include "plan/Deadline.h"
#include "plan/PatternLp.h"

enum class RoundingRule {
    WholeBarsFirst,  // fix the whole part of every pattern at once: quick
    OneAtATime,      // fix the pattern with the most bars, rounded, and solve again: slower, closer to the bound
};

PatternPlan RoundAndRepair(const CutProblem& problem, PatternLp& lp, double unit, RoundingRule rule,
                           const Deadline& deadline);
