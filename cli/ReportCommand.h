#pragma once

#include "calc/OrderInputs.h"
#include "cli/OrderFile.h"
#include "cli/OrderWriter.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What one run of korvena-report was asked to do.
struct ReportRequest {
    bool help = false;
    bool windows1251 = false;  // print the bytes a saved report file holds instead of UTF-8
    TOrderInputs inputs;       // starts as the window's default order

    // Many orders from a file ("-" for standard input) instead of the one order above.
    std::optional<std::string> ordersFile;
    std::optional<OrderFileFormat> inputFormat;  // from the file name when not given
    InputEncoding inputEncoding = InputEncoding::Detect;
    OutputFormat format = OutputFormat::Text;
};

// A command line that cannot be followed; the message names the option and what it accepts.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name (UTF-8). Throws UsageError.
ReportRequest ParseReportCommand(const std::vector<std::string>& arguments);

extern const char* const kReportUsage;
