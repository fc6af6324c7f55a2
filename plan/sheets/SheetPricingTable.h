#pragma once
// The pricing of strip patterns by dynamic programming, after Gilmore and Gomory 1965: a table of the best strip of
// each height for every length, then a table of the best set of strips for every width. The sheet table keeps count of
// the panels of the types whose demand the strips together would break, and of those only; it adds them one round
// at a time until no type is taken more often than it is needed. Its value is then the optimum; when the tables
// would grow too large first, the last round's value is still a bound no pattern beats, since each round only
// leaves out limits the patterns keep to. What the bound covers: every pattern of strips across the whole sheet
// (along it or turned), each strip's panels side by side and none higher than its strip (lower ones trimmed in a
// third stage; with two stages, all as high as their strip), with no more panels of a type than `most`.

#include "plan/sheets/SheetPatterns.h"

#include <optional>

// The most valuable pattern of a sheet type with at most most[i] panels of type i, both ways round, and a bound no
// such pattern is worth more than (equal to its value when the tables finished); nothing when even the first tables
// would be too large. The result depends on the input alone, never on the time taken.
std::optional<PricedPattern> PriceByTable(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                                          const std::vector<std::int64_t>& most);
