#pragma once
// What an order's doors are made of: the profile's colour, and each door's sections, top to bottom, each
// with its material and height.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::size_t kMostSections = 5;  // four middle frames

struct DesignSection {
    std::string material;                // a catalogue's code
    std::optional<std::int32_t> height;  // mm; nullopt: «поровну», an equal share of what is left
    bool operator==(const DesignSection&) const = default;
};

struct DesignDoor {
    std::vector<DesignSection> sections;  // top to bottom, 1 to kMostSections
    bool operator==(const DesignDoor&) const = default;
};

struct DoorDesign {
    std::string colour;             // UTF-8, free text; empty when not said
    std::vector<DesignDoor> doors;  // left to right
    bool operator==(const DoorDesign&) const = default;
};

// Every door has the same number of sections, all of one material, all heights shared equally: the
// doors an order without a design has.
bool IsUniform(const DoorDesign& design);

// `doors` doors of `middleFrames` + 1 equal sections of `material`.
DoorDesign UniformDesign(std::int32_t doors, std::int32_t middleFrames, const std::string& material);
