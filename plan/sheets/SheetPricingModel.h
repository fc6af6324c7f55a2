#pragma once
// The pricing of strip patterns solved as an integer programme, for when the knapsacks cannot settle it: the model
// of Lodi and Monaci (2003) for the two-stage two-dimensional knapsack, where each strip is opened by its highest
// panel. It keeps to the demand across strips, so its bound is the one that proves column generation finished.

#include "plan/sheets/SheetPatterns.h"

#include <optional>

// The most valuable pattern of a sheet type with at most most[i] panels of type i, both ways round, and a bound no
// such pattern is worth more than (infinite when the search stopped before it finished); nothing when the model
// would be too large to solve within the time given.
std::optional<PricedPattern> PriceByModel(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                                          const std::vector<std::int64_t>& most, double seconds);
