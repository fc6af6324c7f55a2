#pragma once
// How many of a hardware row an order takes (stoppers, screws, soft-closes and the like): the
// rule a price list gives in its column «на», with the count of «кол-во».

#include <array>
#include <optional>
#include <string_view>

// What a row's count is per: each door, the set, each panel, each middle frame, each metre of guide.
enum class HardwareRule { Door, Set, Panel, MiddleFrame, MetreGuide };

inline constexpr std::array<std::string_view, 5> kHardwareRuleNames = {"door", "set", "panel", "middle_frame",
                                                                       "metre_guide"};

inline std::optional<HardwareRule> HardwareRuleNamed(std::string_view name) {
    for (std::size_t i = 0; i < kHardwareRuleNames.size(); ++i)
        if (kHardwareRuleNames[i] == name) return HardwareRule(i);
    return std::nullopt;
}
