#pragma once
// korvena-report --quote-pdf: the customer's quote pages. Only these need Qt; a build without Qt
// links NoSketches.cpp instead, which refuses them.

#include "calc/Order.h"
#include "cli/report/ReportCommand.h"

#include <filesystem>

// One page for `order`, or with --orders one per order of the file, with the workshop's heading
// from the window's settings. Returns the exit status, as --quote gives it.
int RunQuotePages(int argc, char** argv, const ReportRequest& request, const std::filesystem::path& programDir,
                  const CalculatedOrder& order);
