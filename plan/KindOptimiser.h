#pragma once
// The integer plan of one kind: first-fit decreasing as a start, column generation for the LP bound, then
// rounding and repair over the LP's patterns, the worst-filled bars cut again as a problem of their own, and an
// exact branch and bound over the patterns when the problem is small and the plan is not yet proven best.

#include "plan/CutProblem.h"
#include "plan/Deadline.h"

struct KindSolution {
    PatternPlan plan;
    double lowerBound = 0.0;  // in stock cost units, rounded up to what a plan can cost
    bool timeLimitReached = false;
    bool tooManyLengths = false;  // the problem was too large to search: the plan is first-fit decreasing's
};

// unit: the smallest step in which plan costs change (the gcd of the new lengths over the longest one).
KindSolution OptimiseKind(const CutProblem& problem, double unit, const Deadline& deadline);
