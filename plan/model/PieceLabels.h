#pragma once
// The labels stuck on every cut piece, so that the pieces of orders cut together find their doors again: one label
// per profile piece and panel, in the order the saw cuts them. Texts are UTF-8.

#include "calc/Order.h"
#include "plan/model/BarPlan.h"
#include "plan/model/LabelLayout.h"
#include "plan/model/SheetPlan.h"

#include <cstdint>
#include <string>
#include <vector>

struct PieceLabel {
    std::string order;     // the order's id; may be empty
    int piece = 0;         // the piece's number in its order, counted along the order's cut list from 1
    std::string position;  // the door and the place on it: «Д2, рамка средняя 1»; a guide rail has no door
    std::string material;  // a profile piece's colour or profile, a panel's material
    std::string size;      // «2450 мм», a panel's «width × height мм»
    std::string source;  // where the plan cuts it: «Профиль Н, брус 3, деталь 2»; empty without a plan
    int door = 0;        // from 1; 0 for a guide rail
    std::string part;  // what the piece is on its door: «рамка средняя», «панель»
    std::string cut;  // the plan's place without the kind: «брус 3, деталь 2», «не в плане: …»; empty without a plan
};

// What a label's QR code holds: the order's id and the piece's number, "17/5", so that a scanner reading the last
// '/' finds both whatever the order's id holds.
std::string PieceCode(const PieceLabel& label);

// An order's labels in the order of its cut list: the guide rails, the verticals, the upper, middle and lower frames
// door by door, then the panels door by door, top to bottom.
std::vector<PieceLabel> OrderLabels(const IdentifiedOrder& order);

// The labels of orders planned together, in the order the saw cuts them: the bars kind by kind as the plan lists
// them, each bar's pieces from its trimmed end, then the sheets material by material, each sheet's panels as the
// plan places them; what the plan could not place comes last, marked so. Either plan may be absent.
std::vector<PieceLabel> PlanLabels(const std::vector<IdentifiedOrder>& orders, const BarPlan* bars,
                                   const SheetPlan* sheets);
