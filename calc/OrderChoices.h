#pragma once
// What an order may choose, as the window's selectors offer it, and the order the window starts
// with. The window, the command-line programs and the order files all take their choices here.

#include "calc/OrderInputs.h"
#include "calc/PriceList.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kProfileChoices[] = {kProfileH, kProfileS};
inline constexpr std::string_view kDoorChoices[] = {"2", "3", "4", "5"};
inline constexpr std::string_view kMiddleFrameChoices[] = {"0", "1", "2", "3", "4"};
inline constexpr std::int32_t kFillChoices[] = {4, 8, 10};  // mm, one fill button each

// The window's opening order: "Профиль Н", no schlegel, 1200 x 2500 mm, 2 doors, no middle
// frames, fill 4 mm.
inline TOrderInputs DefaultOrderInputs() {
    return {std::string(kProfileH),
            false,
            "1200",
            "2500",
            std::string(kDoorChoices[0]),
            std::string(kMiddleFrameChoices[0]),
            kFillChoices[0]};
}

// "2, 3, 4 or 5": the choices as a message lists them; a Russian message gives " или " as `lastJoin`.
template <typename Choices>
std::string ChoicesText(const Choices& choices, std::string_view lastJoin = " or ") {
    std::string text;
    const std::size_t count = std::size(choices);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += i + 1 == count ? lastJoin : ", ";
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(choices[i])>>) text += std::to_string(choices[i]);
        else text += choices[i];
    }
    return text;
}
