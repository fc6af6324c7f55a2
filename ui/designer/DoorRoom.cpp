/*
 * Works out how a door's height divides among its sections. PanelSpace takes the frames off the
 * height, ShareOf then takes off the fixed sections and counts the shared ones, and the range,
 * height and span functions build on that pair. DoorRefusal goes another way: it runs the
 * calculation itself on a trial design and hands back the error it throws.
 */
#include "ui/designer/DoorRoom.h"

#include "calc/CalcResults.h"
#include "calc/DesignCalculation.h"
#include "calc/OrderParams.h"
#include "calc/PriceList.h"

#include <algorithm>

namespace {

// What the door's shared sections have: `rest` mm among `count` of them.
struct DoorShare {
    std::int64_t rest = 0;
    std::int64_t count = 0;
};

// The rest goes below zero when the fixed heights add up to more than the panel space; callers
// have to expect that.
DoorShare ShareOf(const DesignDoor& door, std::int32_t doorHeight) {
    DoorShare share{PanelSpace(doorHeight, door.sections.size()), 0};
    for (const DesignSection& section : door.sections) section.height ? share.rest -= *section.height : ++share.count;
    return share;
}

// Integer division rounds towards zero, so a negative remainder means the quotient is one too
// high: -7 / 2 gives -3, remainder -1, and the result is -4. The denominator must be positive.
std::int64_t FloorQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return numerator % denominator < 0 ? quotient - 1 : quotient;
}

}  // namespace

std::int32_t MiddleFrameHeight() {
    return kFillHeightRules[1].subtracted - kFillHeightRules[0].subtracted;
}

std::int64_t PanelSpace(std::int32_t doorHeight, std::size_t sections) {
    // No sections count as one and too many as kMostSections, which keeps the index between 0 and
    // kMostSections - 1.
    const std::size_t middleFrames = std::clamp<std::size_t>(sections, 1, kMostSections) - 1;
    return std::int64_t{doorHeight} - kFillHeightRules[middleFrames].subtracted;
}

std::optional<HeightRange> FixedHeightRange(const DesignDoor& door, std::size_t section, std::int32_t doorHeight) {
    DesignDoor others = door;
    // Freeing the section first gives its own height back to the rest. With 1000 mm of panels, one
    // other section fixed at 300 and one shared, the rest is 700 and the range 1 to 699.
    others.sections[section].height.reset();
    const DoorShare share = ShareOf(others, doorHeight);
    const std::int64_t othersShared = share.count - 1;
    const std::int64_t most = share.rest - othersShared;
    const std::int64_t least = othersShared == 0 ? most : 1;
    if (most < 1 || most > INT32_MAX) return std::nullopt;
    return HeightRange{std::int32_t(least), std::int32_t(most)};
}

std::vector<double> SectionHeights(const DesignDoor& door, std::int32_t doorHeight) {
    const DoorShare share = ShareOf(door, doorHeight);
    std::vector<double> heights;
    for (const DesignSection& section : door.sections)
        heights.push_back(section.height ? double(*section.height) : double(share.rest) / double(share.count));
    return heights;
}

std::int64_t WholeSpan(const DesignDoor& door, std::size_t first, std::size_t last, std::int32_t doorHeight) {
    const DoorShare share = ShareOf(door, doorHeight);
    std::int64_t fixed = std::int64_t{MiddleFrameHeight()} * std::int64_t(last - first);
    std::int64_t shared = 0;
    for (std::size_t index = first; index <= last; ++index)
        door.sections[index].height ? fixed += *door.sections[index].height : ++shared;
    // A span of fixed sections returns before the division, since the door may have no shared
    // section and the count would be 0.
    if (shared == 0) return fixed;
    return fixed + FloorQuotient(shared * share.rest, share.count);
}

std::optional<DesignError> DoorRefusal(const DesignDoor& door, std::size_t index, std::int32_t doorHeight,
                                       const MaterialCatalogue& catalogue) {
    // The doors before it are stand-ins the calculation takes, so that its message numbers the door.
    DoorDesign design;
    design.doors.assign(index, DesignDoor{{DesignSection{std::string(kFill4), std::nullopt}}});
    design.doors.push_back(door);
    TOrderParams order;
    order.DoorsAmount = std::int32_t(design.doors.size());
    TCalcResults results;
    results.DoorHeight = doorHeight;
    try {
        CalculateDesign(order, results, design, catalogue);
    } catch (const DesignError& refusal) {
        return refusal;
    }
    return std::nullopt;
}
