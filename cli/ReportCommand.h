#pragma once

#include "calc/OrderInputs.h"

#include <stdexcept>
#include <string>
#include <vector>

// What one run of korvena-report was asked to do.
struct ReportRequest {
    bool help = false;
    bool windows1251 = false;  // print the bytes a saved report file holds instead of UTF-8
    TOrderInputs inputs;       // starts as the window's default order
    std::string sketchPath;    // write the door-set sketch there (.svg or .pdf) instead of the report
};

// A command line that cannot be followed; the message names the option and what it accepts.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name (UTF-8). Throws UsageError.
ReportRequest ParseReportCommand(const std::vector<std::string>& arguments);

extern const char* const kReportUsage;
