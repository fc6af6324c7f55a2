#pragma once

#include "calc/OrderParams.h"

#include <cstdint>
#include <string>

// A width or height field keeps at most this many characters.
inline constexpr int kSizeFieldLength = 4;

// An order as the input controls hold it: texts not yet converted. Texts are Windows-1251.
struct TOrderInputs {
    std::string ProfileText;
    bool UseShlegel = false;
    std::string WidthText;
    std::string HeightText;
    std::string DoorsText;
    std::string MiddleFramesText;
    std::int32_t FillWidth = 0;
    std::string ColourText = {};  // the profile's colour; empty when not said
    // The doors' sections as DesignDoorsText writes them; empty for the uniform doors of the doors,
    // middle frames and fill fields.
    std::string DesignText = {};
};

// Converts the texts in a fixed order (doors, middle frames, height, width), so a conversion
// error always names the first bad one of them; an empty width or height counts as 0.
// Throws EConvertError.
TOrderParams ReadOrder(const TOrderInputs& inputs);
