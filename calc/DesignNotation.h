#pragma once
// A design's doors written as one text, as an order file's cell or a command-line option gives them:
// doors left to right separated by '|', sections top to bottom separated by '/', each MATERIAL or
// MATERIAL:HEIGHT (mm), spaces around separators ignored: "mirror_silver | fill_10/mirror_silver:1200/fill_10".

#include "calc/DoorDesign.h"
#include "calc/MaterialCatalogue.h"

#include <string>
#include <string_view>
#include <vector>

// The doors `utf8` writes, each material checked against `catalogue` and named by its code (a thickness
// alone, "4", by its default material's). Throws DesignError saying where the text is wrong.
std::vector<DesignDoor> ParseDesignDoors(std::string_view utf8, const MaterialCatalogue& catalogue);

// The text of `doors`, which ParseDesignDoors reads back as they are.
std::string DesignDoorsText(const std::vector<DesignDoor>& doors);
