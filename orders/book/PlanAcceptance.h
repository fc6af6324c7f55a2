#pragma once
// What accepting a plan does to the book's store of remnants, as the plan says it: the remnants it cuts leave the
// store, and the leftovers it keeps as usable join it, each with the orders cut beside it. The window and
// korvena-plan accept their plans through it.

#include "orders/book/Remnants.h"
#include "plan/model/BarInput.h"
#include "plan/model/SheetPlan.h"

#include <string>
#include <vector>

// The acceptance of the plans of `orders` (the book's numbers); either plan may be null.
PlanToAccept AcceptanceOf(const BarPlan* bars, const SheetPlan* sheets, const std::vector<std::string>& orders);

// The remnants of a store as plans take them: each size once, with the count of all its rows.
std::vector<BarRemnant> BarRemnantsOf(const QList<StoredRemnant>& store);
std::vector<SheetRemnant> SheetRemnantsOf(const QList<StoredRemnant>& store);
