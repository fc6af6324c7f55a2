#pragma once
// Plans of strips made without the LP: a start that is always quick, and a better one that fills sheet after sheet.

#include "plan/common/Deadline.h"
#include "plan/sheets/SheetPatterns.h"

#include <optional>

// Finite first fit (Berkey and Wang 1987): panels by falling height, each into the first strip of an open sheet with
// room, else a new strip on the first sheet with room, else a new sheet, remnants before new sheets. Panels that
// fit no new sheet go first, onto the remnants; those no remnant left can take stay out of the solution.
SheetSolution ShelfFirstFit(const SheetProblem& problem);

// Sheet by sheet, remnants first: the pattern of the most value of what is still needed, priced as the column
// generation prices. `demand` and `available` say what is still to place and which remnants are left; nothing
// when the deadline passes first.
std::optional<SheetSolution> FillSheetBySheet(const SheetProblem& problem, const std::vector<double>& values,
                                              std::vector<std::int64_t> demand, std::vector<std::int64_t> available,
                                              const Deadline& deadline);

// Each panel's area: the value FillSheetBySheet starts from.
std::vector<double> PanelAreas(const SheetProblem& problem);

// Sequential value correction: a panel is worth its area times how poorly the sheet it landed on was used, averaged
// with what it was worth before, so that the panels that were left to the last sheets go first the next time.
std::vector<double> CorrectedValues(const SheetProblem& problem, const SheetSolution& solution,
                                    const std::vector<double>& values);
