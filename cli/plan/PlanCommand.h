#pragma once

#include "cli/common/OptionTable.h"
#include "cli/common/OrderOptions.h"
#include "cli/plan/SheetOptions.h"
#include "orders/OrderFile.h"
#include "plan/model/BarPlan.h"
#include "plan/model/LabelLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class PlanFormat { Text, Json, Svg, Pdf };  // svg and pdf: the cutting diagram

// What one run of korvena-plan was asked to do.
struct PlanRequest {
    bool help = false;
    PlanFormat format = PlanFormat::Text;
    bool windows1251 = false;               // text plan in Windows-1251 instead of UTF-8
    std::string outputFile;                 // empty: standard output
    TOrderInputs order;                     // one order from the order options, the window's default at first
    std::string piecesFile;                 // --pieces: plan these pieces instead of an order
    OrderFileOptions orderFile;             // --orders: plan every order of the file
    std::string materialsFile;              // --materials; empty for the user's own catalogue, else the example
    std::string remnantsFile;               // remnants in the workshop
    PlanSettings settings;                  // kerf, trim, min-offcut, and the lengths of --stock
    std::vector<std::int64_t> stockForAll;  // --stock-length; empty for the defaults
    double timeLimitSeconds = 10.0;
    bool timeLimitGiven = false;  // the sheets' search goes on to the limit only when it is asked for
    SheetRequest sheets;          // the fill sheets
    std::string labelsPath;       // also write the plan's piece labels there (.pdf)
    LabelLayout labelLayout;      // the labels' paper: a roll of 58 × 40 unless --label-size says otherwise
    bool labelSizeGiven = false;
    bool remnantsFromBook = false;  // the book's store of remnants, taken before new stock
    bool accept = false;            // record the plan in the book: its remnants and its orders
    std::string database;           // --database; empty for $KORVENA_DATABASE or the user's own book
    std::string workOrderPath;  // also write each order's work order there (.pdf), with its pieces' places in the plan
    std::string supplierListPath;  // also write the panels to order cut to size there (.csv or .pdf)
    bool spreadsheet = false;      // the CSV supplier's list as a spreadsheet opens it: a byte-order mark and ';'
    std::string pricesFile;  // whose hardware rows the work orders list; empty: the window's, the user's or the example
};

// Reads the arguments after the program name (UTF-8). Throws UsageError.
PlanRequest ParsePlanCommand(const std::vector<std::string>& arguments);

// The options of korvena-plan, which its --help is made from.
const CommandOptions<PlanRequest>& PlanOptions();
