#include "cli/plan/SheetOptions.h"

#include "cli/common/OptionValues.h"
#include "cli/common/QuotedArgument.h"
#include "plan/common/PlanLimits.h"

#include <string>

namespace {

// The most stages a plan may have; more would never be cut on a panel saw.
constexpr std::int64_t kMostStages = 100;

// "2800×2070" or "2800x2070".
SheetSize Size(std::string_view option, std::string_view text) {
    const std::string accepts = "sizes of 1 to " + std::to_string(kLongestLength) + " whole mm as L×W or LxW";
    const auto [length, width] = SizeValue(option, text, kLongestLength, accepts);
    return {length, width};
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
        for (const std::string_view size : CommaParts(sizes)) list.push_back(Size(option, size));
    } else if (option == "--sheet-trim" || option == "--sheet-kerf") {
        auto& map = option == "--sheet-trim" ? request.trim : request.kerf;
        const auto [fill, mm] = Assignment(option, reader.Value(), map, "FILL=MM");
        const std::string accepts = "FILL=MM, a whole number of mm from 0 to " + std::to_string(kLongestLength);
        map[fill] = WholeValue(option, mm, 0, kLongestLength, accepts);
    } else if (option == "--sheet-min-offcut") {
        request.smallestRemnant = Size(option, reader.Value());
    } else if (option == "--rotate") {
        const std::string fill(reader.Value());
        if (fill.empty()) RefuseValue(option, "a fill or material", "");
        request.rotate.insert(fill);
    } else if (option == "--stages") {
        const std::string_view stages = reader.Value();
        const std::string accepts = "a whole number from 2 to " + std::to_string(kMostStages);
        request.stages = int(WholeValue(option, stages, 2, kMostStages, accepts));
    } else if (option == "--only") {
        const bool bars = OneOf(option, reader.Value(), {"bars", "sheets"}, "bars or sheets") == "bars";
        request.bars = bars;
        request.sheets = !bars;
    } else {
        return false;
    }
    return true;
}
