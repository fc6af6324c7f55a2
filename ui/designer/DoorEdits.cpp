/*
 * Each edit works on a copy of the door and returns it, leaving the caller's door untouched. A
 * section without a height shares what the fixed ones leave, so the edits choose between fixed and
 * shared to keep the other sections' heights. Section and frame indexes are not checked and must
 * exist in the door.
 */
#include "ui/designer/DoorEdits.h"

#include <algorithm>

std::optional<DesignDoor> WithFrameAdded(const DesignDoor& door, std::size_t section) {
    if (door.sections.size() >= kMostSections) return std::nullopt;
    DesignSection upper = door.sections[section];
    DesignSection lower = upper;
    if (upper.height) {
        const std::int32_t left = *upper.height - MiddleFrameHeight();
        // Each half needs at least 1 mm.
        if (left < 2) return std::nullopt;
        upper.height = left / 2;
        // The lower half takes the odd millimetre: 1001 becomes 500 and 501.
        lower.height = left - left / 2;
    }
    DesignDoor result = door;
    result.sections[section] = upper;
    result.sections.insert(result.sections.begin() + std::ptrdiff_t(section) + 1, lower);
    return result;
}

std::size_t MergedSection(const DesignDoor& door, std::size_t section) {
    // Needs at least two sections, or the subtraction wraps round. In a door of three, sections 0,
    // 1 and 2 give 0, 1 and 1.
    return std::min(section, door.sections.size() - 2);
}

std::optional<DesignDoor> WithFrameRemoved(const DesignDoor& door, std::size_t section, std::int32_t doorHeight) {
    if (door.sections.size() < 2) return std::nullopt;
    const std::size_t first = MergedSection(door, section);
    const DesignSection& upper = door.sections[first];
    const DesignSection& lower = door.sections[first + 1];
    const auto shared = std::count_if(door.sections.begin(), door.sections.end(),
                                      [](const DesignSection& each) { return !each.height; });
    const auto sharedOfTwo = std::int64_t(!upper.height) + std::int64_t(!lower.height);
    DesignSection merged{door.sections[section].material, std::nullopt};
    // True when a section outside the two is shared as well: leaving the merged one shared would
    // divide the free height anew and change that section.
    if (sharedOfTwo < 2 && shared > sharedOfTwo)
        merged.height = std::int32_t(WholeSpan(door, first, first + 1, doorHeight));
    // Two fixed heights are added exactly, replacing any value set above.
    if (sharedOfTwo == 0) merged.height = *upper.height + *lower.height + MiddleFrameHeight();
    DesignDoor result = door;
    result.sections[first] = merged;
    result.sections.erase(result.sections.begin() + std::ptrdiff_t(first) + 1);
    return result;
}

std::optional<HeightRange> FrameRange(const DesignDoor& door, std::size_t frame, std::int32_t doorHeight) {
    // The span covers the frame between the two sections, which they cannot use. If 1000 mm
    // remain, the upper one may take 1 to 999.
    const std::int64_t together = WholeSpan(door, frame, frame + 1, doorHeight) - MiddleFrameHeight();
    if (together < 2 || together > INT32_MAX) return std::nullopt;
    return HeightRange{1, std::int32_t(together - 1)};
}

DesignDoor WithFrameMoved(const DesignDoor& door, std::size_t frame, std::int32_t upper, std::int32_t doorHeight) {
    const std::int64_t together = WholeSpan(door, frame, frame + 1, doorHeight) - MiddleFrameHeight();
    DesignDoor result = door;
    result.sections[frame].height = upper;
    // Taking the rest keeps the sum unchanged: of 1000 mm, an upper section of 400 leaves 600.
    result.sections[frame + 1].height = std::int32_t(together - upper);
    return result;
}
