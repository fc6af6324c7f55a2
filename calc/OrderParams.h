#pragma once

#include <cstdint>
#include <string>

// One order as the user entered it. Texts are Windows-1251.
struct TOrderParams {
    std::string ProfileText;         // "Профиль Н" or "Профиль С", as the profile selector shows it
    bool UseShlegel = false;         // a schlegel (pile brush seal) is fitted
    std::string WidthText;           // the width field's text, may be empty; only the report shows it
    std::string HeightText;          // the height field's text, may be empty; only the report shows it
    std::int32_t OpeningWidth = 0;   // mm, 0 for an empty width text
    std::int32_t OpeningHeight = 0;  // mm, 0 for an empty height text
    std::int32_t DoorsAmount = 0;    // the window offers 2..5
    std::int32_t MiddleFrames = 0;   // per door; the window offers 0..4
    std::int32_t FillWidth = 0;      // fill thickness, mm: 4, 8 or 10; 0 when none is selected
};
