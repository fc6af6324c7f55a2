/*
 * Converts whole strings between UTF-8 and Windows-1251 a character at a time, over the header's
 * decoder and table. The strict way in gives up at the first character it cannot place, the lossy
 * one writes a substitute and goes on.
 */
#include "platform/Cp1251.h"

namespace cp1251 {

std::optional<std::string> FromUtf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto step = DecodeUtf8(utf8.substr(at));
        if (!step) return std::nullopt;
        const auto byte = FromUnicode(step->codePoint);
        if (!byte) return std::nullopt;
        text += *byte;
        at += step->length;
    }
    return text;
}

std::string FromUtf8Lossy(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto step = DecodeUtf8(utf8.substr(at));
        const auto byte = !step ? std::nullopt : step->codePoint == U'×' ? 'x' : FromUnicode(step->codePoint);
        text += byte.value_or('?');
        at += step ? step->length : 1;
    }
    return text;
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (const char byte : text) {
        const char32_t c = ToUnicode(static_cast<unsigned char>(byte)).value_or(0xFFFD);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes are enough, as no code point in the table is above 0xFFFF: U+2116
            // becomes E2 84 96.
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

}  // namespace cp1251
