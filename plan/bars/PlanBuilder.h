#pragma once
// Makes the cutting plan of a set of pieces: groups them by kind, sets aside what no bar can hold, optimises
// each kind on its own stock and lays the result out bar by bar.

#include "plan/common/PlanLimits.h"
#include "plan/model/CuttingPlan.h"
#include "plan/model/PlanInput.h"

// Throws PlanLimitError for an input beyond the limits of plan/common/PlanLimits.h.
CuttingPlan MakeCuttingPlan(const PlanInput& input);
