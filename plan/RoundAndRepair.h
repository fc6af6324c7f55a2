#pragma once
// Rounding and repair: fixes the whole bars of the LP solution, solves the LP of what is left (with new
// patterns), and when no pattern has a whole bar rounds the largest one up; pieces a fixed pattern would cut
// twice are left off its bars. Ends with first-fit decreasing on the rest if the deadline passes.

#include "plan/CutProblem.h"
#include "plan/Deadline.h"
#include "plan/PatternLp.h"

PatternPlan RoundAndRepair(const CutProblem& problem, PatternLp& lp, double unit, const Deadline& deadline);
