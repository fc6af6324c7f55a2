#pragma once
// korvena-report --work-order: the work order of the order, or of each order of --orders' file, the book's fields
// of an exported order in its heading. Only this needs Qt; a build without Qt links NoSketches.cpp, which refuses
// it.

#include "calc/Order.h"
#include "cli/report/ReportCommand.h"

// Returns the exit status: 0 every order's work order written, 1 some order failed or the file could not be
// written, 2 the order file cannot be read or gives no order to build.
int RunWorkOrders(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order);
