#pragma once
// A design brought to another height of its doors, as the opening's height is typed: a door whose fixed
// heights still fit keeps them; in one they no longer fit, they are brought within the room the door has
// (each «поровну» section left 1 mm, as the height spin edit's limits leave it), each giving up its part
// of what is too much, so that the calculation takes the door again. A door of fixed heights only takes
// exactly its room, by the same parts, growing as well as shrinking.

#include "calc/DoorDesign.h"

#include <cstdint>
#include <optional>
#include <vector>

struct FittedDesign {
    DoorDesign design;
    std::vector<std::size_t> changedDoors;  // from 0, left to right
};

// `design` with its doors `doorHeight` high; nullopt when a door has less room than 1 mm for each of its
// sections, which no heights can fit.
std::optional<FittedDesign> FittedToDoorHeight(const DoorDesign& design, std::int32_t doorHeight);
