#include "plan/bars/ExactPlan.h"

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <cmath>
#include <map>

namespace {

// A node limit rather than the clock bounds the search, so the same input gives the same plan.
constexpr int kNodeLimit = 500;

// The part of a step the cutoff leaves to the solver's tolerances.
constexpr double kStepMargin = 1e-3;

CoinPackedMatrix PatternColumns(const CutProblem& problem, const std::vector<Pattern>& patterns,
                                std::vector<double>& rowLower, std::vector<double>& rowUpper) {
    const MasterRows rows(problem);
    for (const std::int64_t demand : problem.demand) {
        rowLower.push_back(double(demand));
        rowUpper.push_back(COIN_DBL_MAX);
    }
    for (const StockType& stock : problem.stock) {
        if (stock.available < 0) continue;
        rowLower.push_back(-COIN_DBL_MAX);
        rowUpper.push_back(double(stock.available));
    }
    CoinPackedMatrix matrix(true, 0, 0);
    matrix.setDimensions(rows.count, 0);
    for (const Pattern& pattern : patterns) {
        const PatternColumn column = ColumnOf(pattern, rows);
        matrix.appendCol(int(column.rows.size()), column.rows.data(), column.elements.data());
    }
    return matrix;
}

// What the solver hands back is checked, so that a solution within its tolerances but short of a piece is never
// taken for a plan.
bool CoversDemand(const CutProblem& problem, const PatternPlan& plan) {
    std::vector<std::int64_t> cut(problem.weights.size(), 0);
    std::vector<std::int64_t> used(problem.stock.size(), 0);
    for (const PatternUse& use : plan) {
        for (const PieceCount& piece : use.pattern.pieces) cut[piece.length] += piece.count * use.bars;
        used[use.pattern.stock] += use.bars;
    }
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (cut[i] < problem.demand[i]) return false;
    for (std::size_t t = 0; t < used.size(); ++t)
        if (problem.stock[t].available >= 0 && used[t] > problem.stock[t].available) return false;
    return true;
}

}  // namespace

std::optional<PatternPlan> SolveOverPatterns(const CutProblem& problem, const std::vector<Pattern>& given,
                                             const PatternPlan& start, double unit, double seconds) {
    std::map<Pattern, int> column;
    std::vector<Pattern> patterns;
    for (const Pattern& pattern : given)
        if (column.emplace(pattern, int(patterns.size())).second) patterns.push_back(pattern);
    for (const PatternUse& use : start)
        if (column.emplace(use.pattern, int(patterns.size())).second) patterns.push_back(use.pattern);

    std::vector<double> rowLower, rowUpper;
    const CoinPackedMatrix matrix = PatternColumns(problem, patterns, rowLower, rowUpper);
    std::vector<double> columnLower(patterns.size(), 0.0), columnUpper(patterns.size(), COIN_DBL_MAX), cost;
    for (const Pattern& pattern : patterns) cost.push_back(problem.stock[pattern.stock].cost);

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, columnLower.data(), columnUpper.data(), cost.data(), rowLower.data(), rowUpper.data());
    for (int j = 0; j < int(patterns.size()); ++j) solver.setInteger(j);

    // CBC's own driver sets up its cuts and heuristics; the numbers go to the model directly, so none is rounded
    // on the way. Only plans at least one step cheaper than the start count: plan costs are whole steps apart, so
    // the cutoff and its increment stay just short of a step, which prunes as much as can be pruned.
    const double step = unit * (1.0 - kStepMargin);
    CbcModel model(solver);
    CbcMain0(model);
    model.setCutoff(PlanCost(problem, start) - step);
    model.setDblParam(CbcModel::CbcCutoffIncrement, step);
    model.setIntParam(CbcModel::CbcMaxNumNode, kNodeLimit);
    model.setUseElapsedTime(true);
    model.setDblParam(CbcModel::CbcMaximumSeconds, std::max(seconds, 0.01));
    const char* argv[] = {"korvena-plan", "-log", "0", "-slog", "0", "-solve", "-quit"};
    CbcMain1(int(std::size(argv)), argv, model);

    const double* best = model.bestSolution();
    if (!best || model.getObjValue() > PlanCost(problem, start) - unit / 2) return std::nullopt;
    PatternPlan plan;
    for (std::size_t j = 0; j < patterns.size(); ++j) {
        const auto bars = std::int64_t(std::llround(best[j]));
        if (bars > 0) plan.push_back({patterns[j], bars});
    }
    if (!CoversDemand(problem, plan) || PlanCost(problem, plan) > PlanCost(problem, start) - unit / 2)
        return std::nullopt;
    return plan;
}
