#pragma once
// korvena-report --supplier-list: the panels of the order, or of each order of --orders' file, to order cut to
// size. A build without Qt links NoSketches.cpp, which refuses it.

#include "calc/Order.h"
#include "cli/report/ReportCommand.h"

// Returns the exit status: 0 every order listed, 1 some order failed or the file could not be written, 2 the
// order file cannot be read or gives no panel.
int RunSupplierList(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order);
