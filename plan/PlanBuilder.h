#pragma once
// Makes the cutting plan of a set of pieces: groups them by kind, sets aside what no bar can hold, optimises
// each kind on its own stock and lays the result out bar by bar.

#include "plan/CuttingPlan.h"
#include "plan/PlanInput.h"
#include "plan/PlanLimits.h"

// Throws PlanLimitError for an input beyond the limits of plan/PlanLimits.h.
CuttingPlan MakeCuttingPlan(const PlanInput& input);
