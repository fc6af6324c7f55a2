#include "cli/plan/PlanCommand.h"

#include "cli/common/OptionValues.h"
#include "cli/common/QuotedArgument.h"
#include "plan/common/PlanLimits.h"

const std::string kPlanUsage =
    std::string(
        "Usage: korvena-plan [OPTION]...\n"
        "Plan how many stock bars to buy and how to cut them for one order, a file of orders or a list\n"
        "of pieces, with the least new stock, and the stock sheets for the fill panels; says how far the\n"
        "plan can be from the best one.\n"
        "\n"
        "What to cut (one order by default, the window's default order without options):\n") +
    kOrderOptionsHelp +
    "  --orders FILE        every order of an order file (- for standard input), CSV or JSON Lines\n"
    "                       as korvena-report --orders reads it\n" +
    kOrderFileOptionsHelp +
    "  --pieces FILE        CSV with the header kind,length,count and an optional label column\n"
    "\n"
    "Stock and saw:\n"
    "  --stock KIND=LEN[,LEN...]   new bar lengths in mm for one kind (upper_guide, lower_guide,\n"
    "                              vertical_h, vertical_s, upper_frame, middle_frame, lower_frame or\n"
    "                              a kind of the pieces file); several lengths may be mixed\n"
    "  --stock-length LEN[,LEN...] new bar lengths for every other kind; default 6000 for the guide\n"
    "                              rails and 5400 for the other kinds\n"
    "  --kerf MM            saw cut width; default 4\n"
    "  --trim MM            cut off the start of every bar before the first piece; default 10\n"
    "  --min-offcut MM      a leftover at least this long is a usable remnant, not waste; default 500\n"
    "  --offcuts FILE       remnants in the workshop, CSV kind,length,count; used before new bars\n"
    "  --time-limit S       seconds for the search; the best plan found by then is given; default 10\n"
    "\n" +
    kSheetOptionsHelp +
    "\n"
    "Output:\n"
    "  --format F           text (default, Russian), json (UTF-8), or the cutting diagram as\n"
    "                       svg or pdf (these need --output)\n"
    "  --output FILE        write the plan to FILE instead of standard output\n"
    "  --encoding E         text plan in utf-8 (default) or windows-1251\n"
    "  --help               show this help\n"
    "\n"
    "Options take their value as --opt VALUE or --opt=VALUE. Exit status: 0 on success, 1 when an order\n"
    "failed or a piece could not be placed (the rest is still planned), 2 for a bad command line or a file\n"
    "that cannot be read or written.\n";

namespace {

std::int64_t WholeNumber(std::string_view option, std::string_view text, std::int64_t least, std::string_view accepts) {
    return WholeValue(option, text, least, kLongestLength, accepts);
}

std::vector<std::int64_t> Lengths(std::string_view option, std::string_view text) {
    std::vector<std::int64_t> lengths;
    for (const std::string_view part : CommaParts(text))
        lengths.push_back(WholeNumber(option, part, 1, "lengths in whole mm, as LEN or LEN,LEN,..."));
    return lengths;
}

double Seconds(std::string_view option, std::string_view text) {
    return NumberValue(option, text, 0.0, 86400.0, "a number of seconds above 0, at most 86400");
}

void ReadStock(std::string_view value, PlanSettings& settings) {
    const std::size_t equals = value.find('=');
    if (equals == 0 || equals == std::string_view::npos) RefuseValue("--stock", "KIND=LEN[,LEN...]", value);
    const std::string kind(value.substr(0, equals));
    // A second value for a kind would replace the first without a word; its lengths belong in one value.
    if (settings.stock.contains(kind))
        throw UsageError("--stock gives " + QuotedArgument(kind) +
                         " twice; give all its lengths in one value, as KIND=LEN,LEN");
    settings.stock[kind] = Lengths("--stock", value.substr(equals + 1));
}

}  // namespace

namespace {

PlanFormat PlanFormatFrom(std::string_view value) {
    const std::string format = OneOf("--format", value, {"text", "json", "svg", "pdf"}, "text, json, svg or pdf");
    if (format == "json") return PlanFormat::Json;
    if (format == "svg") return PlanFormat::Svg;
    if (format == "pdf") return PlanFormat::Pdf;
    return PlanFormat::Text;
}

}  // namespace

PlanRequest ParsePlanCommand(const std::vector<std::string>& arguments) {
    PlanRequest request;
    request.order = DefaultOrderInputs();
    bool orderOptions = false;

    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view option = reader.NextOption();
        if (ReadOrderFileOption(option, reader, request.orderFile)) continue;
        if (ReadOrderOption(option, reader, request.order)) {
            orderOptions = true;
        } else if (ReadSheetOption(option, reader, request.sheets)) {
        } else if (option == "--help") {
            reader.NoValue();
            request.help = true;
        } else if (option == "--pieces") {
            request.piecesFile = reader.Value();
        } else if (option == "--offcuts") {
            request.offcutsFile = reader.Value();
        } else if (option == "--stock") {
            ReadStock(reader.Value(), request.settings);
        } else if (option == "--stock-length") {
            request.stockForAll = Lengths(option, reader.Value());
        } else if (option == "--kerf") {
            request.settings.kerf = WholeNumber(option, reader.Value(), 0, "a whole number of mm, 0 or more");
        } else if (option == "--trim") {
            request.settings.trim = WholeNumber(option, reader.Value(), 0, "a whole number of mm, 0 or more");
        } else if (option == "--min-offcut") {
            request.settings.minOffcut = WholeNumber(option, reader.Value(), 0, "a whole number of mm, 0 or more");
        } else if (option == "--time-limit") {
            request.timeLimitSeconds = Seconds(option, reader.Value());
        } else if (option == "--format") {
            request.format = PlanFormatFrom(reader.Value());
        } else if (option == "--output") {
            request.outputFile = reader.Value();
            if (request.outputFile.empty()) RefuseValue(option, "a file name", "");
        } else if (option == "--encoding") {
            request.windows1251 =
                OneOf(option, reader.Value(), {"utf-8", "windows-1251"}, "utf-8 or windows-1251") == "windows-1251";
        } else {
            throw UsageError("unknown option " + QuotedArgument(option) + "; see --help");
        }
    }
    const int sources = int(orderOptions) + int(!request.piecesFile.empty()) + int(request.orderFile.Given());
    if (sources > 1) throw UsageError("give one order by its options, --orders FILE or --pieces FILE, not several");
    if (!request.sheets.panelsFile.empty() && sources > 0)
        throw UsageError("--panels plans the panels of its file alone; give no order or pieces with it");
    if (!request.sheets.panelsFile.empty() && !request.sheets.sheets)
        throw UsageError("--panels plans sheets; --only bars has nothing to plan with it");
    if (!request.piecesFile.empty() && !request.sheets.bars)
        throw UsageError("--pieces lists bars; --only sheets has nothing to plan with it");
    // A pieces file lists bars only: the sheets have no panels from it.
    if (!request.piecesFile.empty() || !request.sheets.panelsFile.empty()) {
        request.sheets.bars = request.sheets.panelsFile.empty() && request.sheets.bars;
        request.sheets.sheets = !request.sheets.panelsFile.empty();
    }
    if (!request.orderFile.Given() && (request.orderFile.format || request.orderFile.encoding != InputEncoding::Detect))
        throw UsageError("--input-format and --input-encoding need --orders FILE");
    if ((request.format == PlanFormat::Svg || request.format == PlanFormat::Pdf) && request.outputFile.empty())
        throw UsageError("--format svg and pdf draw the cutting diagram into a file: give --output FILE");
    return request;
}
