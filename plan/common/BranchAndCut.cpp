/*
 * Builds an all-integer minimisation on Clp's LP solver and runs CBC on it in two steps, so that a
 * caller can set a cutoff or other parameters in between.
 */
#include "plan/common/BranchAndCut.h"

#include <OsiClpSolverInterface.hpp>

#include <algorithm>

std::unique_ptr<CbcModel> IntegerModel(const CoinPackedMatrix& matrix, const std::vector<double>& lower,
                                       const std::vector<double>& upper, const std::vector<double>& cost,
                                       const std::vector<double>& rowLower, const std::vector<double>& rowUpper) {
    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, lower.data(), upper.data(), cost.data(), rowLower.data(), rowUpper.data());
    for (int j = 0; j < int(cost.size()); ++j) solver.setInteger(j);
    // The model clones the solver, so the local one may go out of scope.
    auto model = std::make_unique<CbcModel>(solver);
    CbcMain0(*model);
    return model;
}

void RunBranchAndCut(CbcModel& model, int nodes, double seconds) {
    model.setIntParam(CbcModel::CbcMaxNumNode, nodes);
    model.setUseElapsedTime(true);
    // Time left may be zero or negative by now; the limit stays positive.
    model.setDblParam(CbcModel::CbcMaximumSeconds, std::max(seconds, 0.01));
    const char* argv[] = {"korvena-plan", "-log", "0", "-slog", "0", "-solve", "-quit"};
    CbcMain1(int(std::size(argv)), argv, model);
}
