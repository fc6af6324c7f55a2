/*
 * Converts text between UTF-8 and Windows-1251 with the tables and decoder of the header, keeping
 * no state between calls. The strict conversion gives up the whole text at the first character it
 * cannot carry over, while the lossy one writes a substitute and goes on. The way back needs no
 * failure path, since the table has a unit for every byte.
 */
#include "platform/Cp1251.h"

#include <algorithm>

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
    AppendFromUtf8Lossy(text, utf8);
    return text;
}

// Both conversions write through a pointer into room made beforehand: appending byte by byte costs more
// than the conversion itself, and names and designs are converted for every report.
void AppendFromUtf8Lossy(std::string& text, std::string_view utf8) {
    // `utf8` must not view `text` itself: the resize may move the buffer it points into.
    const std::size_t start = text.size();
    text.resize(start + utf8.size());  // a character never takes more bytes than in UTF-8
    char* out = text.data() + start;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            *out++ = utf8[at++];
            continue;
        }
        // Russian letters, two bytes each, are most of any name.
        const auto next = at + 1 < utf8.size() ? static_cast<unsigned char>(utf8[at + 1]) : 0;
        if ((lead == 0xD0 || lead == 0xD1) && (next & 0xC0) == 0x80) {
            // For example D0 9F gives 0x400 | 0x1F = 0x41F, which is 0xF past А and so becomes
            // byte 0xCF.
            const char32_t codePoint = (char32_t(lead & 0x1F) << 6) | (next & 0x3F);
            *out++ = codePoint >= U'А' && codePoint <= U'я' ? static_cast<char>(0xC0 + (codePoint - U'А'))
                                                            : FromUnicode(codePoint).value_or('?');
            at += 2;
            continue;
        }
        const auto step = DecodeUtf8(utf8.substr(at));
        const auto byte = !step ? std::nullopt : step->codePoint == U'×' ? 'x' : FromUnicode(step->codePoint);
        *out++ = byte.value_or('?');
        at += step ? step->length : 1;
    }
    text.resize(std::size_t(out - text.data()));
}

namespace {

// Three bytes are enough, as the table holds single UTF-16 units and no surrogates.
std::size_t Utf8Length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

}  // namespace

std::string ToUtf8(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return std::string(text);
    std::size_t length = 0;
    // These lengths must match the branches below exactly, because the writes through `out` are
    // not checked against the end.
    for (const char byte : text) length += Utf8Length(kToUtf16[static_cast<unsigned char>(byte)]);
    std::string utf8(length, '\0');
    char* out = utf8.data();
    for (const char byte : text) {
        const char32_t c = kToUtf16[static_cast<unsigned char>(byte)];
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

}  // namespace cp1251
