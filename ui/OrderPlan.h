#pragma once
// One cutting plan of the window's order: what the cutting tab asks for and what it gets back. Both
// travel to the worker thread and back by value, so a plan never touches the window's widgets.

#include "calc/MaterialCatalogue.h"
#include "drawing/Sketch.h"
#include "plan/model/BarInput.h"
#include "plan/model/SheetPlan.h"
#include "ui/CuttingSettings.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct OrderPlanRequest {
    IdentifiedOrder order;
    std::vector<IdentifiedOrder> together;  // when given, these orders are planned together instead of `order`
    CuttingSettings settings;
    std::uint64_t generation = 0;      // which change of the order or settings asked for it
    MaterialCatalogue materials = {};  // the sheets of the panels' materials; the tab's fields change the default ones'
    std::vector<BarRemnant> barRemnants = {};  // the book's store, taken before new stock
    std::vector<SheetRemnant> sheetRemnants = {};
};

struct OrderPlan {
    std::uint64_t generation = 0;  // the request's
    std::optional<BarPlan> plan;
    std::optional<SheetPlan> sheets;  // the fill panels' sheets, when the order has panels
    std::vector<FailedOrder> failed;  // the orders planned together that could not be, and why
    QString message;                  // why there is no plan
};

// Plans the order; any failure, the planner's refusals included, becomes the message. Safe on any thread.
OrderPlan PlanOrder(const OrderPlanRequest& request);
