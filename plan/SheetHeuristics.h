#pragma once
// Plans of strips made without the LP: a start that is always quick, and a better one that fills sheet after sheet.

#include "plan/Deadline.h"
#include "plan/SheetPatterns.h"

#include <optional>

// Finite first fit (Berkey and Wang): panels by falling height, each into the first strip of an open sheet with
// room, else a new strip on the first sheet with room, else a new sheet, remnants before new sheets. Every panel
// type must fit some new sheet.
SheetSolution ShelfFirstFit(const SheetProblem& problem);

// Sheet by sheet, remnants first: the pattern that places the most panel area of what is still needed, priced as
// the column generation prices. `demand` and `available` say what is still to place and which remnants are left;
// nothing when the deadline passes first.
std::optional<SheetSolution> FillSheetBySheet(const SheetProblem& problem, std::vector<std::int64_t> demand,
                                              std::vector<std::int64_t> available, const Deadline& deadline);
