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
    std::string panelsFile;    // --panels: plan these panels, and no bars
    std::string remnantsFile;  // --sheet-offcuts
    bool bars = true;          // --only narrows to one of the two
    bool sheets = true;
};

// The sheet options as --help shows them.
extern const std::vector<OptionHelp> kSheetOptionHelp;

// Takes the value of a sheet option into `request`. Throws UsageError for a bad value.
void TakeSheetOption(std::string_view option, std::string_view value, SheetRequest& request);
