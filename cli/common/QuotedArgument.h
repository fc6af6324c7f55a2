#pragma once

#include "platform/ShownText.h"

#include <cstddef>
#include <string>
#include <string_view>

// A command-line argument as a message quotes it (see Shown), cut after kQuotedCharacters characters,
// saying how long it was.
inline constexpr std::size_t kQuotedCharacters = 40;

inline std::string QuotedArgument(std::string_view given) {
    const ShownText shown = Shown(given, kQuotedCharacters);
    if (!shown.cut) return "'" + shown.text + "'";
    return "'" + shown.text + "...' (" + std::to_string(shown.characters) + " characters)";
}
