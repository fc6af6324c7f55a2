#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text someone typed or a file holds, as a message shows it, so that nothing given reaches a
// terminal raw: every control character, and every byte that is not well-formed UTF-8, written as
// \xNN; only the first `mostCharacters` characters kept.
struct ShownText {
    std::string text;
    std::size_t characters = 0;  // of the whole text given
    bool cut = false;            // characters were left out
};

ShownText Shown(std::string_view given, std::size_t mostCharacters);

// The whole text as Shown writes it, nothing left out: for a line of a message or of a text output that
// holds what a file or the command line gave.
std::string ShownWhole(std::string_view given);
