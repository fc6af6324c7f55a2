#pragma once
// The exact integer plan of a kind over a set of its patterns, by the integer programme the sheets use too
// (plan/common/PatternProgramme.h). Used when the problem is small enough; it starts from the best plan known and
// gives nothing better when it finds nothing better.

#include "plan/bars/BarProblem.h"

#include <optional>

// unit: the step of plan costs, so branches that cannot save a whole step are cut off.
std::optional<BarSolution> SolveOverPatterns(const BarProblem& problem, const std::vector<BarPattern>& patterns,
                                             const BarSolution& start, double unit, double seconds);
