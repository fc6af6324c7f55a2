#pragma once
// The sheet plan's input from the panels, the remnant sheets and the sheet options of korvena-plan.

#include "cli/plan/SheetOptions.h"

#include <optional>
#include <string>
#include <vector>

struct SheetSources {
    std::vector<SheetPanel> panels;
    std::vector<std::optional<bool>> rotation;  // per panel of a panels file: its rotate column, nothing where empty
    std::vector<std::string> materials;         // what FILL may name, in the order the plan lists them
    std::vector<SheetRemnant> remnants;
    std::string remnantsFile;
};

// The fills of an order, which FILL may name whether or not the order has panels of them.
std::vector<std::string> OrderFills();

// Fills `input` with the panels and the sheets, trims and kerfs of their materials; a material without panels is
// left out. A panel turns as its rotate column says; without one, as its material does (glass and mirror) or as
// --rotate says. Returns why the options cannot be used as given (naming a material there is nothing of), or nothing.
std::optional<std::string> MakeSheetInput(const SheetRequest& request, const SheetSources& sources,
                                          double timeLimitSeconds, SheetInput& input);
