#pragma once
// Which section of a design the designer shows, and how the arrow keys move it.

#include "calc/DoorDesign.h"

#include <cstddef>
#include <cstdint>

struct DesignSelection {
    std::size_t door = 0;     // left to right
    std::size_t section = 0;  // top to bottom
    bool operator==(const DesignSelection&) const = default;
};

enum class SelectionMove { Up, Down, Left, Right };

// Whether `selection` names a section of `design`.
bool Selects(const DoorDesign& design, DesignSelection selection);

// The nearest section `design` has to `selection`: the last door, the lowest section, when it has fewer.
DesignSelection ClampedSelection(const DoorDesign& design, DesignSelection selection);

// `selection` moved by an arrow key: up and down within the door, left and right to the next door's
// section nearest to it as the sketch draws them (its doors are `doorHeight` high); it stays where it is
// at the edge of the design.
DesignSelection MovedSelection(const DoorDesign& design, std::int32_t doorHeight, DesignSelection selection,
                               SelectionMove move);
