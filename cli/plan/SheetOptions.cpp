#include "cli/plan/SheetOptions.h"

#include "cli/common/QuotedArgument.h"
#include "plan/common/PlanLimits.h"

#include <charconv>
#include <string>

namespace {

// The most stages a plan may have; more would never be cut on a panel saw.
constexpr std::int64_t kMostStages = 100;

// A whole number from `least` to `most`; `given` is the whole value the message quotes.
std::int64_t Whole(std::string_view option, std::string_view text, std::int64_t least, std::int64_t most,
                   std::string_view accepts, std::string_view given) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        RefuseValue(option, accepts, given);
    return value;
}

// "2800×2070" or "2800x2070".
SheetSize Size(std::string_view option, std::string_view text) {
    constexpr std::string_view kTimes = "×";
    std::size_t at = text.find(kTimes), skip = kTimes.size();
    if (at == std::string_view::npos) {
        at = text.find_first_of("xX");
        skip = 1;
    }
    const std::string accepts = "sizes of 1 to " + std::to_string(kLongestLength) + " whole mm as L×W or LxW";
    if (at == std::string_view::npos) RefuseValue(option, accepts, text);
    return {Whole(option, text.substr(0, at), 1, kLongestLength, accepts, text),
            Whole(option, text.substr(at + skip), 1, kLongestLength, accepts, text)};
}

// FILL=VALUE, with FILL not yet given to this option.
template <typename Map>
std::pair<std::string, std::string_view> Assignment(std::string_view option, std::string_view value, const Map& given,
                                                    std::string_view form) {
    const std::size_t equals = value.find('=');
    if (equals == 0 || equals == std::string_view::npos) RefuseValue(option, form, value);
    std::string fill(value.substr(0, equals));
    if (given.contains(fill))
        throw UsageError(std::string(option) + " gives " + QuotedArgument(fill) + " twice; give it once");
    return {std::move(fill), value.substr(equals + 1)};
}

}  // namespace

bool ReadSheetOption(std::string_view option, ArgumentReader& reader, SheetRequest& request) {
    if (option == "--panels") {
        request.panelsFile = reader.Value();
        if (request.panelsFile.empty()) RefuseValue(option, "a file name", "");
    } else if (option == "--sheet-offcuts") {
        request.offcutsFile = reader.Value();
        if (request.offcutsFile.empty()) RefuseValue(option, "a file name", "");
    } else if (option == "--sheet") {
        const auto [fill, sizes] = Assignment(option, reader.Value(), request.sizes, "FILL=L×W[,L×W...]");
        std::vector<SheetSize>& list = request.sizes[fill];
        for (std::size_t start = 0;;) {
            const std::size_t comma = sizes.find(',', start);
            list.push_back(
                Size(option, sizes.substr(start, comma == std::string_view::npos ? sizes.npos : comma - start)));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    } else if (option == "--sheet-trim" || option == "--sheet-kerf") {
        auto& map = option == "--sheet-trim" ? request.trim : request.kerf;
        const auto [fill, mm] = Assignment(option, reader.Value(), map, "FILL=MM");
        const std::string accepts = "FILL=MM, a whole number of mm from 0 to " + std::to_string(kLongestLength);
        map[fill] = Whole(option, mm, 0, kLongestLength, accepts, mm);
    } else if (option == "--sheet-min-offcut") {
        request.smallestRemnant = Size(option, reader.Value());
    } else if (option == "--rotate") {
        const std::string fill(reader.Value());
        if (fill.empty()) RefuseValue(option, "a fill or material", "");
        request.rotate.insert(fill);
    } else if (option == "--stages") {
        const std::string_view stages = reader.Value();
        const std::string accepts = "a whole number from 2 to " + std::to_string(kMostStages);
        request.stages = int(Whole(option, stages, 2, kMostStages, accepts, stages));
    } else if (option == "--only") {
        const bool bars = OneOf(option, reader.Value(), {"bars", "sheets"}, "bars or sheets") == "bars";
        request.bars = bars;
        request.sheets = !bars;
    } else {
        return false;
    }
    return true;
}
