#pragma once
// The values of options that are numbers, lists or sizes. A value that does not read is refused
// with UsageError, naming the option, what it accepts and the text given.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A whole number from `least` to `most`; `given` is the text the message quotes, which may be
// the whole value when `text` is a part of it.
std::int64_t WholeValue(std::string_view option, std::string_view text, std::int64_t least, std::int64_t most,
                        std::string_view accepts, std::string_view given);
inline std::int64_t WholeValue(std::string_view option, std::string_view text, std::int64_t least, std::int64_t most,
                               std::string_view accepts) {
    return WholeValue(option, text, least, most, accepts, text);
}

// A number above `above`, at most `most`.
double NumberValue(std::string_view option, std::string_view text, double above, double most, std::string_view accepts);

// The parts of a value between its commas; an empty value is one empty part.
std::vector<std::string_view> CommaParts(std::string_view text);

// "KEY=VALUE": the key, which may not be empty, and the value after the first '='; refused as not `form`
// when either is missing.
std::pair<std::string, std::string_view> KeyedValue(std::string_view option, std::string_view text,
                                                    std::string_view form);

// utf-8 or windows-1251, the encodings options name: true for windows-1251.
bool Windows1251Value(std::string_view option, std::string_view text);

// "2800×2070" or "2800x2070": two whole numbers from 1 to `most`; the message quotes the whole value.
std::pair<std::int64_t, std::int64_t> SizeValue(std::string_view option, std::string_view text, std::int64_t most,
                                                std::string_view accepts);
