#pragma once
// Cutting plans for the window. The optimiser and its solver libraries live in a module of their
// own, loaded at the first plan, so that a window that never shows a plan starts without them.

#include "plan/model/BarInput.h"
#include "plan/model/BarPlan.h"
#include "plan/model/SheetPlan.h"

#include <stdexcept>

class PlannerMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PlannerMissing, its message in Russian and UTF-8, when the module cannot be loaded.
BarPlan MakePlanInModule(const BarInput& input);
SheetPlan MakeSheetPlanInModule(const SheetInput& input);
