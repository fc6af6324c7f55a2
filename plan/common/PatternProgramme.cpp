#include "plan/common/PatternProgramme.h"

#include "plan/common/BranchAndCut.h"

#include <cmath>

namespace {

// The part of a step the cutoff leaves to the solver's tolerances.
constexpr double kStepMargin = 1e-3;

CoinPackedMatrix MatrixOf(const CoverRows& rows, const std::vector<CoverColumn>& columns) {
    CoinPackedMatrix matrix(true, 0, 0);
    matrix.setDimensions(rows.count, 0);
    for (const CoverColumn& column : columns)
        matrix.appendCol(int(column.rows.size()), column.rows.data(), column.elements.data());
    return matrix;
}

double CostOf(const std::vector<double>& cost, const std::vector<std::int64_t>& cut) {
    double sum = 0.0;
    for (std::size_t j = 0; j < cut.size(); ++j) sum += cost[j] * double(cut[j]);
    return sum;
}

}  // namespace

std::optional<std::vector<std::int64_t>> SolveOverPatterns(const CoverRows& rows,
                                                           const std::vector<CoverColumn>& columns,
                                                           const std::vector<double>& cost, double incumbent,
                                                           double unit, SearchLimits limits) {
    const std::vector<double> lower(columns.size(), 0.0), upper(columns.size(), COIN_DBL_MAX);
    const std::unique_ptr<CbcModel> model =
        IntegerModel(MatrixOf(rows, columns), lower, upper, cost, rows.lower, rows.upper);
    // Only plans at least one step cheaper than the incumbent count: plan costs are whole steps apart, so the
    // cutoff and its increment stay just short of a step, which prunes as much as can be pruned.
    const double step = unit * (1.0 - kStepMargin);
    model->setCutoff(incumbent - step);
    model->setDblParam(CbcModel::CbcCutoffIncrement, step);
    RunBranchAndCut(*model, limits.nodes, limits.seconds);
    const double* best = model->bestSolution();
    if (!best || model->getObjValue() > incumbent - unit / 2) return std::nullopt;
    std::vector<std::int64_t> cut;
    for (std::size_t j = 0; j < columns.size(); ++j) cut.push_back(std::int64_t(std::llround(best[j])));
    if (!Covers(rows, columns, cut) || CostOf(cost, cut) > incumbent - unit / 2) return std::nullopt;
    return cut;
}
