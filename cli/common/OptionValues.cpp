/*
 * Turns the text of an option's value into numbers, parts or a key with its value. Text that does
 * not fit goes to RefuseValue, which throws, so a number that is returned lies within its limits.
 * The number readers share ReadWhole, and SizeValue reads both its sides through WholeValue. The
 * views that CommaParts and KeyedValue return point into the caller's text, which must outlive
 * them.
 */
#include "cli/common/OptionValues.h"

#include "cli/common/OrderOptions.h"

#include <charconv>

namespace {

// True when the whole of `text` is read into `value`.
template <typename Number>
bool ReadWhole(std::string_view text, Number& value) {
    // from_chars skips no leading space and accepts no plus sign. "12mm" stops at the "m", short
    // of the end, and a number too large for the type sets the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::int64_t WholeValue(std::string_view option, std::string_view text, std::int64_t least, std::int64_t most,
                        std::string_view accepts, std::string_view given) {
    std::int64_t value = 0;
    if (!ReadWhole(text, value) || value < least || value > most) RefuseValue(option, accepts, given);
    return value;
}

double NumberValue(std::string_view option, std::string_view text, double above, double most,
                   std::string_view accepts) {
    double value = 0.0;
    // Written as !(value > above) so that NaN, which from_chars reads from "nan", is refused;
    // value <= above would let it through.
    if (!ReadWhole(text, value) || !(value > above) || value > most) RefuseValue(option, accepts, text);
    return value;
}

std::vector<std::string_view> CommaParts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        // The text after the last comma is a part even when empty: "a,,b," gives "a", "", "b" and
        // "".
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

bool Windows1251Value(std::string_view option, std::string_view text) {
    return OneOf(option, text, {"utf-8", "windows-1251"}, "utf-8 or windows-1251") == "windows-1251";
}

std::pair<std::string, std::string_view> KeyedValue(std::string_view option, std::string_view text,
                                                    std::string_view form) {
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string_view::npos) RefuseValue(option, form, text);
    return {std::string(text.substr(0, equals)), text.substr(equals + 1)};
}

std::pair<std::int64_t, std::int64_t> SizeValue(std::string_view option, std::string_view text, std::int64_t most,
                                                std::string_view accepts) {
    constexpr std::string_view kTimes = "×";
    // In UTF-8 "×" takes two bytes, so in "2800×2070" it is found at 4 and the second number
    // starts at 6.
    std::size_t at = text.find(kTimes), skip = kTimes.size();
    if (at == std::string_view::npos) {
        at = text.find_first_of("xX");
        skip = 1;
    }
    if (at == std::string_view::npos) RefuseValue(option, accepts, text);
    // A second separator is refused here: "1x2x3" leaves "2x3", which is not a whole number.
    return {WholeValue(option, text.substr(0, at), 1, most, accepts, text),
            WholeValue(option, text.substr(at + skip), 1, most, accepts, text)};
}
