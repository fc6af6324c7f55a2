#pragma once

#include "platform/Cp1251.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A command-line argument as a message quotes it, so that nothing given reaches the terminal raw:
// cut after kQuotedCharacters characters, saying how long it was, and every byte that is not
// well-formed UTF-8 or belongs to a control character written as \xNN.
inline constexpr std::size_t kQuotedCharacters = 40;

inline std::string QuotedArgument(std::string_view given) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < given.size(); ++characters) {
        const std::optional<cp1251::Utf8Step> step = cp1251::DecodeUtf8(given.substr(at));
        const std::string_view character = given.substr(at, step ? step->length : 1);
        at += character.size();
        if (characters >= kQuotedCharacters) continue;

        const bool control = step && (step->codePoint < 0x20 || (step->codePoint >= 0x7F && step->codePoint < 0xA0));
        if (step && !control) {
            shown += character;
            continue;
        }
        for (const char byte : character) {
            const auto value = static_cast<unsigned char>(byte);
            shown += {'\\', 'x', kHex[value >> 4], kHex[value & 0xF]};
        }
    }
    if (characters <= kQuotedCharacters) return "'" + shown + "'";
    return "'" + shown + "...' (" + std::to_string(characters) + " characters)";
}
