/*
 * Reads a signed 32-bit integer in one pass: leading spaces, one sign, a base prefix, then digits
 * to the very end, so a trailing space is refused too. Every refusal throws with the whole text
 * quoted.
 */
#include "platform/StrToInt.h"

#include "platform/ConvertError.h"

#include <string>

namespace {

[[noreturn]] void Refuse(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int DigitValue(char c, int base) {
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';

    int base = 10;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) {
        base = 16;
        at += 1;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    // No digits left: an empty text, a lone "-" or a bare "0x".
    if (at == text.size()) Refuse(text);

    // The negative side reaches one further, to -2147483648. Hexadecimal keeps the same limit, so
    // "$FFFFFFFF" is refused, not read as -1.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0) Refuse(text);
        magnitude = magnitude * base + digit;
        // Checked after every digit, so the 64-bit magnitude cannot overflow however long the
        // text.
        if (magnitude > limit) Refuse(text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
