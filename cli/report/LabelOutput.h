#pragma once
// korvena-report --labels: a label for every cut piece of the order, or of each order of --orders' file, in the
// order of its cut list. Only this needs Qt; a build without Qt links NoSketches.cpp, which refuses it.

#include "calc/Order.h"
#include "cli/report/ReportCommand.h"

// Returns the exit status: 0 every order labelled, 1 some order failed or the file could not be written, 2 the
// order file cannot be read or gives no piece.
int RunLabels(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order);
