#pragma once
// The changes the designer makes to a door's sections, each as a user expects it on the sketch. None
// asks the calculation whether it takes the result: the editor does that before it keeps one.

#include "calc/DoorDesign.h"
#include "ui/designer/DoorRoom.h"

#include <cstdint>
#include <optional>

// Section `section` cut in two by a new middle frame, both of its material: a shared section into two
// shared ones, a fixed one into two fixed halves of what the frame leaves of it (the upper one the
// smaller by a millimetre when it does not halve), so that the door's other sections keep their heights.
// nullopt when the door has kMostSections already or a fixed section is too low to cut.
std::optional<DesignDoor> WithFrameAdded(const DesignDoor& door, std::size_t section);

// The section the frame below `section` (above it, for the lowest) is removed from: the index of the
// section the two become.
std::size_t MergedSection(const DesignDoor& door, std::size_t section);

// The middle frame below section `section` (above it, for the lowest) removed, the two sections beside
// it becoming one of `section`'s material: shared when both were, or when one was and no other section
// shares the door; otherwise fixed at the two heights and the frame together, so that the others keep
// theirs. nullopt for a door of one section.
std::optional<DesignDoor> WithFrameRemoved(const DesignDoor& door, std::size_t section, std::int32_t doorHeight);

// The heights the section above middle frame `frame` (0: the upper one) may take when the frame is
// dragged: the two sections beside it share what they have together in whole millimetres, at least 1 mm
// each. nullopt when they have less than 2 mm.
std::optional<HeightRange> FrameRange(const DesignDoor& door, std::size_t frame, std::int32_t doorHeight);

// Middle frame `frame` dragged so that the section above it is `upper` mm high (within FrameRange), the
// one below taking the rest of what the two had; both become fixed, the door's other sections keep
// theirs.
DesignDoor WithFrameMoved(const DesignDoor& door, std::size_t frame, std::int32_t upper, std::int32_t doorHeight);
