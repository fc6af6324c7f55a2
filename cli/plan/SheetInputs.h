#pragma once
// The sheet plan's input from the panels, the remnant sheets and the sheet options of korvena-plan.

#include "calc/MaterialCatalogue.h"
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
    bool remnantsFromStore = false;  // the book's: those of materials not cut are left out, not refused
    MaterialCatalogue catalogue;     // the sheets, trims, kerfs and turn rules of the materials it knows
};

// The materials of the orders' panels, which FILL may name whether or not the orders have panels of them: the
// fills 4, 8 and 10, then the catalogue's others.
std::vector<std::string> OrderFills(const MaterialCatalogue& catalogue);

// Fills `input` with the panels and the sheets, trims and kerfs of their materials, the catalogue's or, for a
// panels file's own material, the defaults, as the options change them; a material without panels is left out.
// Panels, remnants and options name a material by its code or, for a default one, its thickness. A panel turns as
// its rotate column says; without one, as its material does or as --rotate says. Returns why the options cannot be
// used as given (naming a material there is nothing of), or nothing.
std::optional<std::string> MakeSheetInput(const SheetRequest& request, const SheetSources& sources,
                                          double timeLimitSeconds, SheetInput& input);
