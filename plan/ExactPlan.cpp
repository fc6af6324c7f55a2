/*
 * Chooses how many bars to cut by each of a fixed set of patterns, as an integer programme that
 * minimises stock cost. Every distinct pattern is a column; the rows ask for at least the demanded
 * pieces of each length and at most the available bars of each limited stock. CBC searches the
 * model under a node and a time limit. The caller gets a plan cheaper than its start, or nullopt
 * when none was found.
 */
#include "plan/ExactPlan.h"

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <cmath>
#include <map>
#include <string>

namespace {

// A node limit rather than the clock bounds the search, so the same input gives the same plan.
constexpr int kNodeLimit = 500;

// Lengths take the first rows and limited stock the rows after them. With 3 lengths and stock
// available -1, 2 and 5, remnantRow becomes -1, 3, 4 and rows ends at 5.
CoinPackedMatrix PatternColumns(const CutProblem& problem, const std::vector<Pattern>& patterns, int& rows,
                                std::vector<double>& rowLower, std::vector<double>& rowUpper) {
    rows = int(problem.weights.size());
    std::vector<int> remnantRow;
    for (const std::int64_t demand : problem.demand) {
        rowLower.push_back(double(demand));
        // Surplus pieces are allowed, so a pattern that cuts more than is needed stays usable.
        rowUpper.push_back(COIN_DBL_MAX);
    }
    for (const StockType& stock : problem.stock) {
        remnantRow.push_back(stock.available >= 0 ? rows++ : -1);
        if (stock.available >= 0) {
            rowLower.push_back(-COIN_DBL_MAX);
            rowUpper.push_back(double(stock.available));
        }
    }
    CoinPackedMatrix matrix(true, 0, 0);
    // Fixes the row count first, so a row no pattern touches still exists and matches the bounds.
    matrix.setDimensions(rows, 0);
    for (const Pattern& pattern : patterns) {
        std::vector<int> index;
        std::vector<double> element;
        for (std::size_t i = 0; i < pattern.counts.size(); ++i)
            if (pattern.counts[i] > 0) {
                index.push_back(int(i));
                element.push_back(double(pattern.counts[i]));
            }
        if (remnantRow[pattern.stock] >= 0) {
            index.push_back(remnantRow[pattern.stock]);
            element.push_back(1.0);
        }
        matrix.appendCol(int(index.size()), index.data(), element.data());
    }
    return matrix;
}

}  // namespace

std::optional<PatternPlan> SolveOverPatterns(const CutProblem& problem, const std::vector<Pattern>& given,
                                             const PatternPlan& start, double unit, double seconds) {
    std::map<Pattern, int> column;
    std::vector<Pattern> patterns;
    for (const Pattern& pattern : given)
        if (column.emplace(pattern, int(patterns.size())).second) patterns.push_back(pattern);
    // With the start's patterns among the columns, the search can build on every pattern the start
    // uses; the map drops duplicates.
    for (const PatternUse& use : start)
        if (column.emplace(use.pattern, int(patterns.size())).second) patterns.push_back(use.pattern);

    int rows = 0;
    std::vector<double> rowLower, rowUpper;
    const CoinPackedMatrix matrix = PatternColumns(problem, patterns, rows, rowLower, rowUpper);
    std::vector<double> columnLower(patterns.size(), 0.0), columnUpper(patterns.size(), COIN_DBL_MAX), cost;
    for (const Pattern& pattern : patterns) cost.push_back(problem.stock[pattern.stock].cost);

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, columnLower.data(), columnUpper.data(), cost.data(), rowLower.data(), rowUpper.data());
    for (int j = 0; j < int(patterns.size()); ++j) solver.setInteger(j);

    // CBC's own driver, with its cuts and heuristics; only plans at least one step cheaper than the start count.
    CbcModel model(solver);
    CbcMain0(model);
    const std::string nodes = std::to_string(kNodeLimit);
    const std::string time = std::to_string(std::max(seconds, 0.01));
    // For a start of 10 and a unit of 0.5 the cutoff is 9.50005: a plan at 9.5 passes, one at 10
    // does not.
    const std::string cutoff = std::to_string(PlanCost(problem, start) - unit * (1.0 - 1e-4));
    const std::string increment = std::to_string(unit * (1.0 - 1e-4));
    const char* argv[] = {
        "korvena-plan",    "-log",    "0",        "-slog",      "0",       "-maxNodes",    nodes.c_str(),
        "-timeMode",       "elapsed", "-seconds", time.c_str(), "-cutoff", cutoff.c_str(), "-increment",
        increment.c_str(), "-solve",  "-quit"};
    CbcMain1(int(std::size(argv)), argv, model);

    const double* best = model.bestSolution();
    // Costs move in whole units, so half a unit tells a real gain from rounding noise.
    if (!best || model.getObjValue() > PlanCost(problem, start) - unit / 2) return std::nullopt;
    PatternPlan plan;
    for (std::size_t j = 0; j < patterns.size(); ++j) {
        // The solver may return 2.9999999 for 3, which a plain cast would cut to 2.
        const auto bars = std::int64_t(std::llround(best[j]));
        if (bars > 0) plan.push_back({patterns[j], bars});
    }
    return plan;
}
