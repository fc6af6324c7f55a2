#pragma once
// A strip pattern laid out on its sheet: where each panel lies, the cuts in the order they are made with their
// stages, and the leftovers large enough to keep.

#include "plan/sheets/SheetPatterns.h"

struct LaidOutSheet {
    PlannedSheet sheet;      // panels without their orders yet
    std::vector<int> types;  // the panel type of each panel
};

// Panels of a type whose `left` has run out are left off (a pattern may hold more than is needed); `left` loses
// what is laid out.
LaidOutSheet LayOut(const SheetProblem& problem, const SheetPattern& pattern, std::vector<std::int64_t>& left,
                    SheetSize smallestRemnant);
