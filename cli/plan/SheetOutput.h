#pragma once
// The sheet plan written out: the Russian text section after the bars', in UTF-8.

#include "plan/model/BarPlan.h"
#include "plan/model/SheetPlan.h"

#include <string>
#include <vector>

// With `failed`, the orders and rows left out follow, as the bars' text would have them.
std::string SheetPlanText(const SheetPlan& plan, const std::vector<FailedOrder>* failed = nullptr);
