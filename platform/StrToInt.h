#pragma once

#include <cstdint>
#include <string_view>

// The whole-number conversion every input text goes through: leading spaces, an optional
// sign, then decimal digits, or hexadecimal digits after "$", "x" or "0x" (x in either case).
// The value must fit a 32-bit signed integer. Anything else, the empty text included, throws
// EConvertError with "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
