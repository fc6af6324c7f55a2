/*
 * Prices a plan and checks a pattern against its bar; counts[i] belongs to weights[i], so both
 * must keep the same order of lengths.
 */
#include "plan/CutProblem.h"

double PlanCost(const CutProblem& problem, const PatternPlan& plan) {
    double cost = 0.0;
    for (const PatternUse& use : plan) cost += problem.stock[use.pattern.stock].cost * double(use.bars);
    return cost;
}

bool PatternFits(const CutProblem& problem, const Pattern& pattern) {
    std::int64_t weight = 0;
    for (std::size_t i = 0; i < pattern.counts.size(); ++i) weight += pattern.counts[i] * problem.weights[i];
    return weight <= problem.stock[pattern.stock].capacity;
}
