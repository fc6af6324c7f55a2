#pragma once
// Makes the cutting plan of a set of pieces: groups them by kind, sets aside what no bar can hold, optimises
// each kind on its own stock and lays the result out bar by bar.

#include "plan/common/PlanLimits.h"
#include "plan/model/BarInput.h"
#include "plan/model/BarPlan.h"

// Throws PlanLimitError for an input beyond the limits of plan/common/PlanLimits.h.
BarPlan MakeBarPlan(const BarInput& input);
