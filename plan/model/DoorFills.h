#pragma once
// What a sheet plan knows of door sets: the fills and their stock sheets, and the fill panels of an order.

#include "calc/Order.h"
#include "plan/model/SheetPlan.h"

#include <string>
#include <string_view>
#include <vector>

// A fill's material name in a sheet plan: its thickness in mm, "4", "8" or "10".
std::string FillMaterial(std::int32_t fillWidth);

// Glass and mirror (the 4 mm fill, or a panels file's material "glass", "mirror", "стекло" or "зеркало") have no
// grain and turn freely; board keeps its height along the sheet's length.
bool FillTurnsFreely(std::string_view material);

// Why a panel of the material is not placed, in Russian for the user: it fits no sheet or remnant, or it fits only
// turned, which board may not be across its grain and a glass whose row forbids it may not be at all.
std::string NotPlacedReason(std::string_view material, const NotPlacedPanel& panel);

// New sheets, trim and kerf when none are given: 3210 × 2250 with no trim and no kerf for glass and mirror,
// 2800 × 2070 with a trim of 10 and a kerf of 4 for board and any other material.
SheetMaterial DefaultSheetMaterial(const std::string& material);

// The fill panels of one order's cut list, sized as the report rounds them (width across the door, height along
// it); none when the sizes are not positive.
std::vector<SheetPanel> FillPanelsOfOrder(const std::string& orderId, const CalculatedOrder& order);
