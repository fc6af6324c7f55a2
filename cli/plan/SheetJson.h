#pragma once
// The sheet plan as the JSON plan's `sheet_kinds` array.

#include "plan/model/SheetPlan.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json SheetKindsJson(const SheetPlan& plan);
