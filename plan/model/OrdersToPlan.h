#pragma once
// The bar pieces and fill panels of orders planned together, and the orders that give none. The window's plan of
// the selected orders and korvena-plan --orders both gather their orders here, so a bad order is left out and
// reported alike in both while the others are planned.

#include "calc/Order.h"
#include "plan/model/BarPlan.h"
#include "plan/model/Pieces.h"
#include "plan/model/SheetPlan.h"

#include <cstdint>
#include <string>
#include <vector>

struct OrdersToPlan {
    std::vector<PlanPiece> pieces;
    std::int64_t schlegelLength = 0;
    std::int64_t sealLength = 0;
    std::vector<SheetPanel> panels;
    std::vector<FailedOrder> failed;  // in the order they were added
};

// Adds the order's bar pieces, schlegel and seal and its fill panels. An order that cannot be cut adds none of
// them and goes to `failed` instead; returns that failure, or nullptr for an order added.
const FailedOrder* AddOrderToPlan(OrdersToPlan& orders, const std::string& orderId, const CalculatedOrder& order);
