#include "platform/ShownText.h"

#include "platform/Cp1251.h"

#include <limits>
#include <optional>

ShownText Shown(std::string_view given, std::size_t mostCharacters) {
    constexpr char kHex[] = "0123456789ABCDEF";
    ShownText shown;
    for (std::size_t at = 0; at < given.size(); ++shown.characters) {
        const std::optional<cp1251::Utf8Step> step = cp1251::DecodeUtf8(given.substr(at));
        const std::string_view character = given.substr(at, step ? step->length : 1);
        at += character.size();
        // The walk goes on past the limit so that the count covers the whole text; exactly
        // `mostCharacters` characters are not a cut.
        if (shown.characters >= mostCharacters) {
            shown.cut = true;
            continue;
        }
        const bool control = step && (step->codePoint < 0x20 || (step->codePoint >= 0x7F && step->codePoint < 0xA0));
        if (step && !control) {
            shown.text += character;
            continue;
        }
        // U+0085 is two bytes and shows as \xC2\x85.
        for (const char byte : character) {
            const auto value = static_cast<unsigned char>(byte);
            shown.text += {'\\', 'x', kHex[value >> 4], kHex[value & 0xF]};
        }
    }
    return shown;
}

std::string ShownWhole(std::string_view given) {
    return Shown(given, std::numeric_limits<std::size_t>::max()).text;
}
