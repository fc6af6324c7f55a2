#include "calc/ProfileColour.h"

namespace {

// The length of the space at `at`, a no-break one as spreadsheets write included; 0 for none.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
    if (text[at] == ' ' || text[at] == '\t') return 1;
    return text.substr(at, 2) == "\xC2\xA0" ? 2 : 0;
}

// Appends the lower case of the two-byte letter at `at` of `text`; false when it is no capital
// Cyrillic letter or «ё».
bool AppendLowerCyrillic(std::string& key, std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return false;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const unsigned char next = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xD0 && next == 0x81) || (lead == 0xD1 && next == 0x91)) {
        key += "\xD0\xB5";  // Ё and ё as е
        return true;
    }
    if (lead != 0xD0 || next < 0x90 || next > 0xAF) return false;
    // А..П become а..п in the same lead byte, Р..Я become р..я in the next.
    key += char(next < 0xA0 ? 0xD0 : 0xD1);
    key += char(next < 0xA0 ? next + 0x20 : next - 0x20);
    return true;
}

}  // namespace

std::string ColourKey(std::string_view colour) {
    std::string key;
    bool spaceBefore = false;
    for (std::size_t at = 0; at < colour.size();) {
        if (const std::size_t space = SpaceAt(colour, at)) {
            spaceBefore = !key.empty();
            at += space;
            continue;
        }
        if (spaceBefore) key += ' ';
        spaceBefore = false;
        const char c = colour[at];
        if (AppendLowerCyrillic(key, colour, at)) {
            at += 2;
            continue;
        }
        key += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        ++at;
    }
    return key;
}
