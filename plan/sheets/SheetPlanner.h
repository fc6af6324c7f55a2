#pragma once
// Makes the plan of the fill panels: groups them by material, sets aside what no sheet can hold, optimises each
// material on its own sheets and lays the result out sheet by sheet.

#include "plan/common/PlanLimits.h"
#include "plan/model/SheetPlan.h"

// Throws PlanLimitError for an input beyond the limits of plan/common/PlanLimits.h.
SheetPlan MakeSheetPlan(const SheetInput& input);
