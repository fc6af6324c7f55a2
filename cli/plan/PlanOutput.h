#pragma once
// A cutting plan written out: the Russian text a workshop reads, or JSON for other programs. Both UTF-8.

#include "plan/model/BarPlan.h"
#include "plan/model/SheetPlan.h"

#include <string>
#include <vector>

std::string PlanText(const BarPlan& plan, const std::vector<FailedOrder>& failed);
// With a sheet plan, its `sheet_kinds` follow the bars' `kinds`.
std::string PlanJson(const BarPlan& plan, const std::vector<FailedOrder>& failed, const SheetPlan* sheets = nullptr);
