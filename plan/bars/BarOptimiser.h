#pragma once
// The integer plan of one kind, in steps: first-fit decreasing as a start; column generation for the master LP
// and its bound (Farley 1990, or the Lagrangian one); residual rounding of the LP's solution, whole bars first;
// the worst-filled bars cut again as a problem of their own; the whole bars fixed and the rest by branch and bound;
// residual rounding one pattern at a time; and an exact branch and bound over all the patterns when the problem
// is not large. Each step runs only while the plan is not proven best and there is time left.

#include "plan/bars/BarProblem.h"
#include "plan/common/Deadline.h"

struct BarOptimum {
    BarSolution plan;
    double lowerBound = 0.0;  // in stock cost units, rounded up to what a plan can cost
    bool timeLimitReached = false;
    bool tooManyLengths = false;  // the problem was too large to search: the plan is first-fit decreasing's
};

// unit: the smallest step in which plan costs change (the gcd of the new lengths over the longest one).
BarOptimum OptimiseBars(const BarProblem& problem, double unit, const Deadline& deadline);
