/*
 * Builds the design of equal doors and recognises one. IsUniform compares every door and section
 * with the first door's first section, so it accepts what UniformDesign makes of at least one door
 * and one section.
 */
#include "calc/DoorDesign.h"

#include <algorithm>

bool IsUniform(const DoorDesign& design) {
    if (design.doors.empty() || design.doors.front().sections.empty()) return false;
    const DesignDoor& first = design.doors.front();
    const std::string& material = first.sections.front().material;
    const auto isShared = [&](const DesignSection& section) { return section.material == material && !section.height; };
    return std::all_of(design.doors.begin(), design.doors.end(), [&](const DesignDoor& door) {
        return door.sections.size() == first.sections.size() &&
               std::all_of(door.sections.begin(), door.sections.end(), isShared);
    });
}

DoorDesign UniformDesign(std::int32_t doors, std::int32_t middleFrames, const std::string& material) {
    DesignDoor door;
    // A negative count becomes 0 here, as a huge unsigned size would result otherwise.
    door.sections.assign(std::size_t(std::max(middleFrames + 1, 0)), DesignSection{material, std::nullopt});
    DoorDesign design;
    design.doors.assign(std::size_t(std::max(doors, 0)), door);
    return design;
}
