#pragma once
// The panels, middle frames and seal of a door design. What does not depend on the sections (door
// height, door width, frame length, ...) is the order's calculation, taken as it is.

#include "calc/CalcResults.h"
#include "calc/DoorDesign.h"
#include "calc/MaterialCatalogue.h"
#include "calc/OrderParams.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Panels of one material and one printed size, in mm.
struct DesignPanels {
    std::string material;  // its code
    std::string name;      // UTF-8
    std::int32_t thickness = 0;
    std::int64_t count = 0;
    std::int64_t length = 0;  // horizontal, rounded as printed
    std::int64_t height = 0;  // rounded as printed
    bool seal = false;        // held by a seal
};

struct DesignFigures {
    std::vector<std::int32_t> middleFramesByDoor;  // left to right
    std::int64_t middleFrames = 0;                 // in the set, all of the frame length
    std::int64_t panelCount = 0;                   // in the set
    std::vector<DesignPanels> panels;              // by material and size, as they first appear
    // Door by door, top to bottom: the index in `panels` of each section's panel, for papers that follow one
    // panel to its door (the piece labels).
    std::vector<std::vector<std::size_t>> sectionPanels;
    std::optional<std::int64_t> sealLength;  // in all, 10 % added; nullopt when no panel takes one
};

// The figures of `design` for `order`, whose calculation `results` is (CalculateDoorSet(order)); the
// design has the order's number of doors. Throws DesignError for a material the catalogue lacks, a
// door without sections or with more than kMostSections, or fixed heights that do not fit their door.
DesignFigures CalculateDesign(const TOrderParams& order, const TCalcResults& results, const DoorDesign& design,
                              const MaterialCatalogue& catalogue);
