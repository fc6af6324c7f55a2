/*
 * Turns the sheet options of the command line into a SheetRequest, one option and value for each
 * call of TakeSheetOption. Bad values are refused as they are read, but a FILL is stored as typed,
 * and whether there is such a material is decided later in MakeSheetInput. Sizes, trims and kerfs
 * may be given once for each FILL, --rotate adds up over several uses, and for the other options
 * the last use counts. An option not named here changes nothing.
 */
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
    // The value half is a view and not a copy, so it must be used while the text of the argument
    // still exists.
    auto assignment = KeyedValue(option, value, form);
    if (given.contains(assignment.first))
        throw UsageError(std::string(option) + " gives " + QuotedArgument(assignment.first) + " twice; give it once");
    return assignment;
}

}  // namespace

// Only text for --help: the numbers are written out by hand and must be changed along with the
// code. For example, "2 to 100" repeats kMostStages and "default 3" repeats SheetRequest::stages.
const std::vector<OptionHelp> kSheetOptionHelp = {
    {"--panels", "FILE",
     "plan these panels instead: CSV material,width,height,count with optional\n"
     "label and rotate (yes/no, да/нет, 1/0) columns; no bars are planned;\n"
     "a row's rotate yes or no wins over its material and --rotate"},
    {"--sheet", "FILL=L×W[,L×W...]",
     "sheet sizes in mm, L along the grain; default 2800×2070 for board,\n"
     "3210×2250 for glass and mirror (4); × or x"},
    {"--sheet-trim", "FILL=MM", "cut off each edge of a sheet; default 10 for board, 0 for glass and mirror"},
    {"--sheet-kerf", "FILL=MM", "saw cut width; default 4 for board, 0 for glass and mirror"},
    {"--sheet-offcuts", "FILE", "remnant sheets in the workshop, CSV material,length,width,count; used first"},
    {"--sheet-min-offcut", "L×W", "a leftover at least this large is a usable remnant; default 300×300"},
    {"--rotate", "FILL",
     "board panels of FILL may turn across the grain; glass and mirror may unless\n"
     "a --panels row says no"},
    {"--stages", "N", "at most N stages of guillotine cuts, 2 to 100; default 3"},
    {"--only", "bars|sheets", "plan only the bars or only the sheets; default both"},
};

void TakeSheetOption(std::string_view option, std::string_view value, SheetRequest& request) {
    if (option == "--panels") {
        request.panelsFile = value;
        // An empty name is refused because an empty `panelsFile` is also what a request without
        // the option has.
        if (request.panelsFile.empty()) RefuseValue(option, "a file name", "");
    } else if (option == "--sheet-offcuts") {
        request.remnantsFile = value;
        if (request.remnantsFile.empty()) RefuseValue(option, "a file name", "");
    } else if (option == "--sheet") {
        // Has to come before request.sizes[fill], which creates the entry: the other way round,
        // each FILL would already be there and be refused as given twice. "4=3210x2250,2550x1605"
        // puts two sizes under "4".
        const auto [fill, sizes] = Assignment(option, value, request.sizes, "FILL=L×W[,L×W...]");
        std::vector<SheetSize>& list = request.sizes[fill];
        for (const std::string_view size : CommaParts(sizes)) list.push_back(Size(option, size));
    } else if (option == "--sheet-trim" || option == "--sheet-kerf") {
        // A reference to the map in the request, so the value lands there. Trim and kerf share the
        // range and the wording, and 0 is allowed for both.
        auto& map = option == "--sheet-trim" ? request.trim : request.kerf;
        const auto [fill, mm] = Assignment(option, value, map, "FILL=MM");
        const std::string accepts = "FILL=MM, a whole number of mm from 0 to " + std::to_string(kLongestLength);
        map[fill] = WholeValue(option, mm, 0, kLongestLength, accepts);
    } else if (option == "--sheet-min-offcut") {
        request.smallestRemnant = Size(option, value);
    } else if (option == "--rotate") {
        const std::string fill(value);
        if (fill.empty()) RefuseValue(option, "a fill or material", "");
        // A set, so naming the same FILL again changes nothing.
        request.rotate.insert(fill);
    } else if (option == "--stages") {
        const std::string accepts = "a whole number from 2 to " + std::to_string(kMostStages);
        // The upper limit of kMostStages keeps the value well within int, so the cast loses
        // nothing.
        request.stages = int(WholeValue(option, value, 2, kMostStages, accepts));
    } else if (option == "--only") {
        const bool bars = OneOf(option, value, {"bars", "sheets"}, "bars or sheets") == "bars";
        // Both flags are set each time, so "--only bars" followed by "--only sheets" leaves sheets
        // alone and can never switch off both.
        request.bars = bars;
        request.sheets = !bars;
    }
}
