#pragma once
// The room a door's sections share, by the calculation's own rules: what its panels have of the door's
// height, the fixed heights a section may take, how high each section comes out, and whether the
// calculation takes the door at all. The designer asks these before it changes a door, so that it never
// makes one the calculation refuses.

#include "calc/DesignError.h"
#include "calc/DoorDesign.h"
#include "calc/MaterialCatalogue.h"

#include <cstdint>
#include <optional>
#include <vector>

// What one middle frame takes of a door's panel space, mm.
std::int32_t MiddleFrameHeight();

// The door's height less its upper, lower and middle frames, for a door of 1 to kMostSections sections.
std::int64_t PanelSpace(std::int32_t doorHeight, std::size_t sections);

struct HeightRange {
    std::int32_t least = 0;
    std::int32_t most = 0;
    bool operator==(const HeightRange&) const = default;
};

// The fixed heights section `section` of `door` may take while the others keep theirs: from 1 mm to
// what leaves each other shared section 1 mm, or exactly the rest when every other section is fixed.
// nullopt when the others leave it no whole millimetre.
std::optional<HeightRange> FixedHeightRange(const DesignDoor& door, std::size_t section, std::int32_t doorHeight);

// Each section's height in mm, a shared one its exact share (a fraction; not positive in a door whose
// fixed heights leave nothing).
std::vector<double> SectionHeights(const DesignDoor& door, std::int32_t doorHeight);

// The whole millimetres sections `first` to `last` take together with the middle frames between them,
// a shared section taken at its exact share, rounded down: what a frame's drag or a merge may share out
// without taking anything from the door's other sections.
std::int64_t WholeSpan(const DesignDoor& door, std::size_t first, std::size_t last, std::int32_t doorHeight);

// Why the calculation refuses `door` as door number `index` + 1 of a set whose doors are `doorHeight`
// high; nullopt when it takes it.
std::optional<DesignError> DoorRefusal(const DesignDoor& door, std::size_t index, std::int32_t doorHeight,
                                       const MaterialCatalogue& catalogue);
