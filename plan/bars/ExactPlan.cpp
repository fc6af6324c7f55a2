/*
 * Gathers the given patterns and those of the starting plan into one list without duplicates, has
 * the shared integer programme choose how many bars to cut to each, and turns the counts back into
 * a plan. A pattern's position in that list also numbers its column, its cost and its count in the
 * answer, so the order must not change in between.
 */
#include "plan/bars/ExactPlan.h"

#include "plan/common/PatternProgramme.h"

#include <map>

namespace {

// A node limit rather than the clock bounds the search, so the same input gives the same plan.
constexpr int kNodeLimit = 500;

}  // namespace

std::optional<BarSolution> SolveOverPatterns(const BarProblem& problem, const std::vector<BarPattern>& given,
                                             const BarSolution& start, double unit, double seconds) {
    std::map<BarPattern, int> column;
    std::vector<BarPattern> patterns;
    for (const BarPattern& pattern : given)
        if (column.emplace(pattern, int(patterns.size())).second) patterns.push_back(pattern);
    // With the start's own patterns among the columns, the plan whose cost is passed on below can
    // be built from them too.
    for (const BarPatternUse& use : start)
        if (column.emplace(use.pattern, int(patterns.size())).second) patterns.push_back(use.pattern);

    const CoverRows rows = RowsOf(problem);
    std::vector<CoverColumn> columns;
    std::vector<double> cost;
    for (const BarPattern& pattern : patterns) {
        columns.push_back(ColumnOf(pattern, rows));
        cost.push_back(problem.stock[pattern.stock].cost);
    }
    const std::optional<std::vector<std::int64_t>> cut =
        SolveOverPatterns(rows, columns, cost, PlanCost(problem, start), unit, {kNodeLimit, seconds});
    if (!cut) return std::nullopt;
    BarSolution plan;
    for (std::size_t j = 0; j < patterns.size(); ++j)
        if ((*cut)[j] > 0) plan.push_back({patterns[j], (*cut)[j]});
    return plan;
}
