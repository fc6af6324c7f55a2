#pragma once
// The constants of the door-set calculation, all in millimetres, as the profile maker lists them.
// The tables keep the price list's columns, so the formatter leaves them alone.

#include "platform/Cp1251.h"

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view kProfileH = "Профиль Н"_cp1251;
inline constexpr std::string_view kProfileS = "Профиль С"_cp1251;

// Per profile: what is cut from the door width for the frames and for the fill, and the overlap
// added to the opening width before it is shared among the doors.
struct ProfileRates {
    std::string_view profile;
    std::int32_t frameCut;
    std::int32_t fillCut;
    std::array<std::int32_t, 4> overlapWithoutShlegel;  // for 2, 3, 4, 5 doors
    std::array<std::int32_t, 4> overlapWithShlegel;     // for 2, 3, 4, 5 doors
};

inline constexpr std::int32_t kFewestDoors = 2;

// clang-format off
inline constexpr ProfileRates kProfileRates[] = {
    //            frame  fill   overlap, no schlegel    overlap, schlegel
    // profile     cut   cut     2    3    4    5        2    3    4    5
    {kProfileH,    70,   57,   {{35,  70,  70, 125}},  {{25,  60,  50, 115}}},
    {kProfileS,    52,   39,   {{25,  50,  50, 100}},  {{15,  40,  30,  90}}},
};
// clang-format on

// Added to both the length and the height of a fill panel, by fill thickness.
struct FillAddition {
    std::int32_t fillWidth;
    std::int32_t addition;
};

// clang-format off
inline constexpr FillAddition kFillAdditions[] = {
    // thickness  addition
    {4,           0},
    {8,           1},
    {10,          3},
};
// clang-format on

// Fill height: taken from the door height, the rest shared among the panels of one door.
struct FillHeightRule {
    std::int32_t middleFrames;
    std::int32_t subtracted;
    std::int32_t panels;
};

// clang-format off
inline constexpr FillHeightRule kFillHeightRules[] = {
    // middle frames  subtracted  panels
    {0,               60,         1},
    {1,               72,         2},
    {2,               84,         3},
    {3,               96,         4},
    {4,               108,        5},
};
// clang-format on

// clang-format off
inline constexpr std::int32_t kDoorHeightCut = 40;    // opening height less this is the door height
inline constexpr std::int32_t kFillWithoutSeal = 10;  // a fill this thick takes no seal
inline constexpr long double kTenPercentAdded = 1.1L; // schlegel and seal are bought with 10 % to spare
// clang-format on
