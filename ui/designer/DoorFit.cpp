#include "ui/designer/DoorFit.h"

#include "ui/designer/DoorRoom.h"

#include <algorithm>
#include <numeric>

namespace {

// `total` mm shared among sections by `heights`: at least 1 mm each, the rest by their parts over 1 mm,
// a millimetre left by rounding going to the largest fraction (the upper one of equal fractions).
// `total` is at least the number of sections.
std::vector<std::int64_t> Apportioned(const std::vector<std::int64_t>& heights, std::int64_t total) {
    const std::int64_t count = std::int64_t(heights.size());
    std::vector<std::int64_t> weights;
    for (const std::int64_t height : heights) weights.push_back(std::max<std::int64_t>(height - 1, 0));
    std::int64_t weight = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (weight == 0) {
        std::fill(weights.begin(), weights.end(), 1);
        weight = count;
    }
    const std::int64_t extra = total - count;
    std::vector<std::int64_t> parts(heights.size(), 1);
    std::vector<std::int64_t> fractions(heights.size());
    std::int64_t given = 0;
    for (std::size_t index = 0; index < heights.size(); ++index) {
        // both below 2^31, their product fits
        parts[index] += extra * weights[index] / weight;
        fractions[index] = extra * weights[index] % weight;
        given += parts[index] - 1;
    }
    for (std::int64_t left = extra - given; left > 0; --left) {
        const auto largest = std::max_element(fractions.begin(), fractions.end());
        ++parts[std::size_t(largest - fractions.begin())];
        *largest = -1;
    }
    return parts;
}

// The door within its room; nullopt when its room has less than 1 mm for each section.
std::optional<DesignDoor> FittedDoor(const DesignDoor& door, std::int32_t doorHeight) {
    const std::int64_t room = PanelSpace(doorHeight, door.sections.size());
    std::vector<std::int64_t> fixed;
    for (const DesignSection& section : door.sections)
        if (section.height) fixed.push_back(*section.height);
    if (fixed.empty()) return door;
    const std::int64_t shared = std::int64_t(door.sections.size() - fixed.size());
    const std::int64_t sum = std::accumulate(fixed.begin(), fixed.end(), std::int64_t{0});
    const bool fits = shared == 0 ? sum == room : sum <= room - shared;
    if (fits) return door;
    if (room < std::int64_t(door.sections.size())) return std::nullopt;
    const std::vector<std::int64_t> heights = Apportioned(fixed, room - shared);
    DesignDoor fitted = door;
    std::size_t next = 0;
    for (DesignSection& section : fitted.sections)
        if (section.height) section.height = std::int32_t(heights[next++]);
    return fitted;
}

}  // namespace

std::optional<FittedDesign> FittedToDoorHeight(const DoorDesign& design, std::int32_t doorHeight) {
    FittedDesign fitted{design, {}};
    for (std::size_t index = 0; index < design.doors.size(); ++index) {
        std::optional<DesignDoor> door = FittedDoor(design.doors[index], doorHeight);
        if (!door) return std::nullopt;
        if (*door == design.doors[index]) continue;
        fitted.design.doors[index] = std::move(*door);
        fitted.changedDoors.push_back(index);
    }
    return fitted;
}
