#pragma once
// The options of korvena-plan for the fill sheets: sizes, trim and kerf per fill or material, turning, stages,
// the panels and remnant-sheet files, and which of bars and sheets to plan.

#include "cli/common/OrderOptions.h"
#include "plan/model/SheetPlan.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct SheetRequest {
    std::map<std::string, std::vector<SheetSize>> sizes;  // --sheet, by fill or material
    std::map<std::string, std::int64_t> trim;             // --sheet-trim
    std::map<std::string, std::int64_t> kerf;             // --sheet-kerf
    std::set<std::string> rotate;                         // --rotate: board of these may turn
    std::optional<SheetSize> smallestRemnant;             // --sheet-min-offcut
    int stages = 3;
    std::string panelsFile;   // --panels: plan these panels, and no bars
    std::string offcutsFile;  // --sheet-offcuts
    bool bars = true;         // --only narrows to one of the two
    bool sheets = true;
};

// Reads one option if it is a sheet option; false when it is not. Throws UsageError for a bad value.
bool ReadSheetOption(std::string_view option, ArgumentReader& reader, SheetRequest& request);

// A constant rather than a string object, so that the usage text built from it at start-up finds it filled in.
inline constexpr char kSheetOptionsHelp[] =
    "Fill sheets (FILL is the fill's thickness 4, 8 or 10, or a material of --panels):\n"
    "  --panels FILE        plan these panels instead: CSV material,width,height,count with optional\n"
    "                       label and rotate (yes/no, да/нет, 1/0) columns; no bars are planned;\n"
    "                       a row's rotate yes or no wins over its material and --rotate\n"
    "  --sheet FILL=L×W[,L×W...]  sheet sizes in mm, L along the grain; default 2800×2070 for board,\n"
    "                       3210×2250 for glass and mirror (4); × or x\n"
    "  --sheet-trim FILL=MM cut off each edge of a sheet; default 10 for board, 0 for glass and mirror\n"
    "  --sheet-kerf FILL=MM saw cut width; default 4 for board, 0 for glass and mirror\n"
    "  --sheet-offcuts FILE remnant sheets in the workshop, CSV material,length,width,count; used first\n"
    "  --sheet-min-offcut L×W  a leftover at least this large is a usable remnant; default 300×300\n"
    "  --rotate FILL        board panels of FILL may turn across the grain; glass and mirror may unless\n"
    "                       a --panels row says no\n"
    "  --stages N           at most N stages of guillotine cuts, 2 to 100; default 3\n"
    "  --only bars|sheets   plan only the bars or only the sheets; default both\n";
