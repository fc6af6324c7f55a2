#pragma once
// The order sent to the glass or board supplier who cuts the panels to size: material by material, the panels of
// each order and size with their count and the labels that find their doors again. Texts are UTF-8.

#include "calc/Order.h"
#include "plan/model/PieceLabels.h"

#include <cstdint>
#include <string>
#include <vector>

// Panels of one order and one size, and with a plan, cut from one sheet.
struct SupplierPanels {
    std::string order;  // the order's id; may be empty
    std::int64_t width = 0;
    std::int64_t height = 0;  // mm
    int count = 0;
    std::vector<std::string> labels;  // each panel's door, place and piece: «Д1, панель 2 (A-1/9)»
    std::string sheet;                // where the plan cuts them: «лист 2», or why it does not; empty without one
};

struct SupplierMaterial {
    std::string code;  // the catalogue's
    std::string name;
    std::int32_t thickness = 0;
    std::vector<SupplierPanels> panels;
    int count = 0;             // of all its panels
    std::int64_t areaMm2 = 0;  // of all its panels
};

// The panels of `orders`, the materials as they first come, each material's panels order by order, the sizes as
// they first come, door by door and top to bottom. With `planLabels` (PlanLabels of these very orders) the panels
// of a size are parted by the sheet each is cut from.
std::vector<SupplierMaterial> SupplierOrder(const std::vector<IdentifiedOrder>& orders,
                                            const std::vector<PieceLabel>* planLabels = nullptr);
