#pragma once
// What a cutting plan knows of door sets: the profile kinds, their names and stock, and the pieces of
// an order. The optimiser itself plans any kinds of pieces.

#include "calc/Order.h"
#include "plan/model/Pieces.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The profile kinds of a door set, in the order a plan lists them, with their names in the text plan (UTF-8).
struct DoorKind {
    std::string_view kind;
    std::string_view name;
};
inline constexpr DoorKind kDoorKinds[] = {
    {"upper_guide", "Направляющая верхняя"},
    {"lower_guide", "Направляющая нижняя"},
    {"vertical_h", "Профиль Н"},
    {"vertical_s", "Профиль С"},
    {"upper_frame", "Верхняя рамка двери"},
    {"middle_frame", "Средняя рамка двери"},
    {"lower_frame", "Нижняя рамка двери"},
};

// The text plan's name of a kind: a door kind's Russian name, any other kind as it is.
std::string_view KindName(std::string_view kind);

// How the text plan and the diagram head a kind's bars: its name, and the colour when it has one
// ("Профиль Н, цвет золото").
std::string KindTitle(std::string_view kind, std::string_view colour);

// What pieces and remnants are told apart by: their colours as the quotes match them (ColourKey), so that
// «Золото» and «золото » are one colour and share bars.
std::string BarColourKey(std::string_view colour);

// Where a kind stands in a plan: door kinds first in their order, others after them.
int KindRank(std::string_view kind);

// New stock lengths when none are given: 6000 for guide rails, 5400 for everything else.
std::vector<std::int64_t> DefaultStock(std::string_view kind);

struct OrderPieces {
    std::vector<PlanPiece> pieces;
    std::int64_t schlegelLength = 0;
    std::int64_t sealLength = 0;
    // Why the order cannot be planned (a piece of zero or negative length); empty when fine. `error` is
    // English, for standard error; `message` says the same in Russian, for the window and the text plan.
    std::string error;
    std::string message;
};

// The bar pieces of one order's cut list, with lengths as the report shows them, in the profile's colour.
OrderPieces PiecesOfOrder(const std::string& orderId, const CalculatedOrder& order);
