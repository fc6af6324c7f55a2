#pragma once
// The benchmark's baseline for sheets: the guillotine heuristic with best-short-side-fit placement, splits along
// the shorter leftover axis and merging of free rectangles (Jylänki's survey), panels by falling area. It knows
// nothing of stages.

#include "plan/model/SheetPlan.h"

#include <cstdint>
#include <vector>

// New sheets the heuristic needs for the panels of one material on its first stock size; panels no sheet holds are
// left out.
std::int64_t GuillotineBaselineSheets(const SheetMaterial& material, const std::vector<SheetPanel>& panels);
