#pragma once
// The codes of a price list: the program's vocabulary for what a door set is made of and the
// settings a workshop prices with. The names and prices beside them are the workshop's own.

#include <cstddef>
#include <optional>
#include <string_view>

enum class PriceCode {
    GuideUpper,
    GuideLower,
    VerticalH,
    VerticalC,
    FrameUpper,
    FrameLower,
    FrameMiddle,
    Fill4,
    Fill8,
    Fill10,
    WheelSet,
    Schlegel,
    Seal,
    WorkDoor,
    // The line of a hardware row, which the price list names by a code of its own.
    Hardware,
};
// The codes a price list names; Hardware is none of them.
inline constexpr std::size_t kPriceCodeCount = std::size_t(PriceCode::WorkDoor) + 1;

// What a price is per, and so how the quantity of its line is measured.
enum class PriceUnit { Metre, SquareMetre, Piece };

enum class SettingCode { WastePercent, MarkupPercent, DiscountPercent, MinimumSet };
inline constexpr std::size_t kSettingCodeCount = std::size_t(SettingCode::MinimumSet) + 1;

struct PriceCodeInfo {
    std::string_view code;
    PriceUnit unit;
    bool profile;  // cut from profile bars: the waste is added to its line
};

// clang-format off
inline constexpr PriceCodeInfo kPriceCodes[kPriceCodeCount] = {
    {"guide_upper",  PriceUnit::Metre,       true},
    {"guide_lower",  PriceUnit::Metre,       true},
    {"vertical_H",   PriceUnit::Metre,       true},
    {"vertical_C",   PriceUnit::Metre,       true},
    {"frame_upper",  PriceUnit::Metre,       true},
    {"frame_lower",  PriceUnit::Metre,       true},
    {"frame_middle", PriceUnit::Metre,       true},
    {"fill_4",       PriceUnit::SquareMetre, false},
    {"fill_8",       PriceUnit::SquareMetre, false},
    {"fill_10",      PriceUnit::SquareMetre, false},
    {"wheel_set",    PriceUnit::Piece,       false},
    {"schlegel",     PriceUnit::Metre,       false},
    {"seal",         PriceUnit::Metre,       false},
    {"work_door",    PriceUnit::Piece,       false},
};

inline constexpr std::string_view kSettingCodes[kSettingCodeCount] = {
    "waste_percent", "markup_percent", "discount_percent", "minimum_set",
};
// clang-format on

// Hardware is counted in pieces and cut from nothing.
inline constexpr PriceCodeInfo kHardwareInfo = {"hardware", PriceUnit::Piece, false};

inline const PriceCodeInfo& InfoOf(PriceCode code) {
    return code == PriceCode::Hardware ? kHardwareInfo : kPriceCodes[std::size_t(code)];
}

// The unit a quantity is shown in, as the quote prints it.
inline std::string_view UnitText(PriceUnit unit) {
    switch (unit) {
    case PriceUnit::Metre: return "м";
    case PriceUnit::SquareMetre: return "м²";
    case PriceUnit::Piece: break;
    }
    return "шт.";
}

inline std::optional<PriceCode> PriceCodeNamed(std::string_view code) {
    for (std::size_t i = 0; i < kPriceCodeCount; ++i)
        if (kPriceCodes[i].code == code) return PriceCode(i);
    return std::nullopt;
}

inline std::optional<SettingCode> SettingCodeNamed(std::string_view code) {
    for (std::size_t i = 0; i < kSettingCodeCount; ++i)
        if (kSettingCodes[i] == code) return SettingCode(i);
    return std::nullopt;
}
