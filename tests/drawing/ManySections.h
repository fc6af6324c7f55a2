#pragma once
// A design of five doors of five sections, each section of a height of its own, so that each is a
// group of panels of its own: the most rows a sketch's title block can have.

#include <string>

inline std::string EverySectionItsOwnGroup() {
    const char* const materials[] = {"fill_4", "fill_8", "fill_10"};
    std::string design;
    for (int door = 0; door < 5; ++door) {
        if (door > 0) design += " | ";
        for (int section = 0; section < 4; ++section)
            design += std::string(materials[section % 3]) + ":" + std::to_string(300 + 50 * section + 10 * door) + "/";
        design += "fill_10";
    }
    return design;
}
