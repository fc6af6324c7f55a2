#pragma once
// CBC's branch and cut on an integer programme whose columns are all integer, quiet, within a node and time limit.

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>

#include <memory>
#include <vector>

// The programme minimise cost x, rowLower <= matrix x <= rowUpper, lower <= x <= upper, x integer, with CBC's
// defaults set; a caller may add its own settings before running it.
std::unique_ptr<CbcModel> IntegerModel(const CoinPackedMatrix& matrix, const std::vector<double>& lower,
                                       const std::vector<double>& upper, const std::vector<double>& cost,
                                       const std::vector<double>& rowLower, const std::vector<double>& rowUpper);

// Runs branch and cut until it is done, after `nodes` nodes or after `seconds`, whichever comes first.
void RunBranchAndCut(CbcModel& model, int nodes, double seconds);
