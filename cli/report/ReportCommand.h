#pragma once

#include "cli/common/OptionTable.h"
#include "cli/common/OrderOptions.h"
#include "cli/report/OrderWriter.h"
#include "orders/OrderFile.h"
#include "plan/model/LabelLayout.h"

#include <optional>
#include <string>
#include <vector>

// What one run of korvena-report was asked to do.
struct ReportRequest {
    bool help = false;
    bool windows1251 = false;   // print the bytes a saved report file holds instead of UTF-8
    TOrderInputs inputs;        // starts as the window's default order
    std::string sketchPath;     // write the door-set sketch there (.svg or .pdf) instead of the report
    std::string labelsPath;     // write the piece labels there (.pdf) instead of the report
    std::string workOrderPath;  // write the work order there (.pdf) instead of the report, with the labels or alone
    LabelLayout labelLayout;    // the labels' paper: a roll of 58 × 40 unless --label-size says otherwise
    bool labelSizeGiven = false;
    std::string supplierListPath;  // write the panels to order cut to size there (.csv or .pdf) instead of the report
    std::string materialsFile;     // --materials; empty for the user's own catalogue, else the example

    OrderFileOptions orderFile;  // many orders from a file instead of the one order above
    OutputFormat format = OutputFormat::Text;
    bool spreadsheet =
        false;  // --format csv, or a CSV supplier's list, as a spreadsheet opens it: a byte-order mark and ';'

    // The quote instead of the cut list: printed, or written as the customer's PDF pages.
    bool quote = false;
    std::string quotePdfPath;
    // --prices, else the list chosen in the window's settings; empty: the user's own price list,
    // else the example installed
    std::string pricesFile;
};

// Reads the arguments after the program name (UTF-8). Throws UsageError.
ReportRequest ParseReportCommand(const std::vector<std::string>& arguments);

// The options of korvena-report, which its --help is made from.
const CommandOptions<ReportRequest>& ReportOptions();
