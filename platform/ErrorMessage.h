#pragma once

#include <string>
#include <string_view>

// An error's message as the error box shows it: a full stop is added when the last
// character's code is above that of "." (so "value" gains one, "done." and "(1)" do not).
inline std::string WithFullStop(std::string_view message) {
    std::string shown(message);
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
    return shown;
}
