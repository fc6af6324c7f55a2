#pragma once
// What a sheet plan knows of door sets: the materials of the fill panels and their stock sheets, and the fill
// panels of an order.

#include "calc/MaterialCatalogue.h"
#include "calc/Order.h"
#include "plan/model/SheetPlan.h"

#include <string>
#include <string_view>
#include <vector>

// A fill's material name in a sheet plan: its thickness in mm, "4", "8" or "10".
std::string FillMaterial(std::int32_t fillWidth);

// The sheet plan's name of a catalogue's material: a default material by its thickness ("4" for fill_4), as plans
// named the fills before there were materials; any other by its code.
std::string SheetMaterialName(std::string_view code);

// Whether the plan's material is one of the default ones, named by its thickness.
bool IsDefaultSheetMaterial(std::string_view name);

// Glass and mirror (the 4 mm fill, or a panels file's material "glass", "mirror", "стекло" or "зеркало") have no
// grain and turn freely; board keeps its height along the sheet's length.
bool FillTurnsFreely(std::string_view material);

// Why a panel of the material is not placed, in Russian for the user: it fits no sheet or remnant, or it fits only
// turned, which board may not be across its grain and a glass whose row forbids it may not be at all.
std::string NotPlacedReason(const MaterialPlan& material, const NotPlacedPanel& panel);

// How the text plan and the diagram head a material's sheets: a default material by its thickness, a catalogue's
// by its name and code, a panels file's by its name.
std::string SheetMaterialTitle(const MaterialPlan& material);

// New sheets, trim and kerf of a material the catalogue does not know: 3210 × 2250 with no trim and no kerf for
// glass and mirror, 2800 × 2070 with a trim of 10 and a kerf of 4 for board and any other material.
SheetMaterial DefaultSheetMaterial(const std::string& material);

// The material as the catalogue cuts it: its sheets, trim, kerf and turn rule.
SheetMaterial SheetMaterialOf(const Material& material);

// The material of a name as panels, remnants and options give it: the catalogue's for a code or thickness it
// knows, named as the plan names it; else a panels file's own material with the defaults above.
SheetMaterial SheetMaterialNamed(const std::string& name, const MaterialCatalogue& catalogue);

// The fill panels of one order, each group of its design's panels on its material (width across the door, height
// along it, rounded as the report prints them); an order without a design, as its cut list's fills. None of sizes
// that are not positive. A panel turns as a default material does; the material's own rule is the planner's to add.
std::vector<SheetPanel> FillPanelsOfOrder(const std::string& orderId, const CalculatedOrder& order);
