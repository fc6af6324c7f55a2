#pragma once
// Windows-1251, the single-byte Cyrillic code page every text of the program is kept in.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cp1251 {

// Unicode code point of every byte; 0 marks the one byte (0x98) the code page leaves undefined.
inline constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0: А..Я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0: а..я
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443,
    0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr std::optional<char32_t> ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    const char32_t codePoint = kUpperHalf[byte - 0x80];
    if (codePoint == 0) return std::nullopt;
    return codePoint;
}

// The UTF-16 unit of every byte, 0x98 as U+FFFD: one look-up a character where text is converted
// in bulk.
inline constexpr std::array<char16_t, 256> kToUtf16 = [] {
    std::array<char16_t, 256> units{};
    for (std::size_t byte = 0; byte < units.size(); ++byte)
        units[byte] = char16_t(ToUnicode(static_cast<unsigned char>(byte)).value_or(0xFFFD));
    return units;
}();

constexpr std::optional<char> FromUnicode(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<char>(codePoint);
    // А to я, most of any Russian text, lie in one run of both code pages.
    if (codePoint >= U'А' && codePoint <= U'я') return static_cast<char>(0xC0 + (codePoint - U'А'));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == codePoint) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// One decoded UTF-8 sequence: its code point and how many bytes it took.
struct Utf8Step {
    char32_t codePoint;
    std::size_t length;
};

// Decodes the sequence at the start of `utf8` (not empty); malformed input gives nullopt.
constexpr std::optional<Utf8Step> DecodeUtf8(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || utf8.size() < length) return std::nullopt;
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000))
        return std::nullopt;
    return Utf8Step{codePoint, length};
}

// UTF-8 to Windows-1251; nullopt when the text is malformed or holds a character the code page lacks.
std::optional<std::string> FromUtf8(std::string_view utf8);

// UTF-8 to Windows-1251 for a text file a workshop's older programs read, whatever the text holds: "×"
// becomes "x", and any other character the code page lacks, or a byte that is not well-formed, "?".
std::string FromUtf8Lossy(std::string_view utf8);

// The same, appended to `text`: a report adds each name where it stands instead of building it apart.
void AppendFromUtf8Lossy(std::string& text, std::string_view utf8);

// Windows-1251 to UTF-8; the undefined byte 0x98 becomes U+FFFD.
std::string ToUtf8(std::string_view text);

// A string literal written in UTF-8 in the source, stored as Windows-1251 bytes at compile time.
template <std::size_t N>
struct Literal {
    char bytes[N]{};
    std::size_t length = 0;

    consteval Literal(const char (&utf8)[N]) {
        const std::string_view source(utf8, N - 1);
        for (std::size_t at = 0; at < source.size();) {
            const auto step = DecodeUtf8(source.substr(at));
            if (!step) throw "malformed UTF-8 in a Windows-1251 literal";
            const auto byte = FromUnicode(step->codePoint);
            if (!byte) throw "character outside Windows-1251";
            bytes[length++] = *byte;
            at += step->length;
        }
    }
};

}  // namespace cp1251

// "Профиль Н"_cp1251 is the nine Windows-1251 bytes of that text.
template <cp1251::Literal text>
constexpr std::string_view operator""_cp1251() {
    return {text.bytes, text.length};
}
