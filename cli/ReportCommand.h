#pragma once

#include "cli/OrderOptions.h"

#include <string>
#include <vector>

// What one run of korvena-report was asked to do.
struct ReportRequest {
    bool help = false;
    bool windows1251 = false;  // print the bytes a saved report file holds instead of UTF-8
    TOrderInputs inputs;       // starts as the window's default order
};

// Reads the arguments after the program name (UTF-8). Throws UsageError.
ReportRequest ParseReportCommand(const std::vector<std::string>& arguments);

extern const std::string kReportUsage;
