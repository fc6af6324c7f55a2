#pragma once
// The pieces of every order in an order file, for korvena-plan --orders.

#include "cli/common/OrderOptions.h"
#include "cli/plan/PlanOutput.h"
#include "plan/bars/BarPlanner.h"
#include "plan/model/SheetPlan.h"
#include "plan/model/WorkOrder.h"

#include <vector>

// Adds each good order's pieces and schlegel and seal lengths to `input`, and its fill panels to `panels`; an order
// that cannot be read or planned goes to `failed` and to standard error as FILE:LINE: message. Throws PlanFileError
// (cli/plan/PlanFiles.h) when the file cannot be used at all. FILE "-" is standard input.
// Each order added is also kept in `added` where given, for the labels of its pieces, and the heading of its work
// order from the book's fields the file gives beside it in `headings`, in the same order.
void AddOrdersOfFile(const OrderFileOptions& orderFile, BarInput& input, std::vector<SheetPanel>& panels,
                     std::vector<FailedOrder>& failed, std::vector<IdentifiedOrder>* added = nullptr,
                     std::vector<WorkOrderHeading>* headings = nullptr);
