#pragma once

#include <string>
#include <string_view>

// An error's message as the error box shows it gains a full stop when its last character's
// code is above that of "." (so "value" gains one, "done." and "(1)" do not).
constexpr bool NeedsFullStop(char32_t lastCharacter) {
    return lastCharacter > U'.';
}

// The message (Windows-1251) with its full stop.
inline std::string WithFullStop(std::string_view message) {
    std::string shown(message);
    if (!shown.empty() && NeedsFullStop(static_cast<unsigned char>(shown.back()))) shown += '.';
    return shown;
}
