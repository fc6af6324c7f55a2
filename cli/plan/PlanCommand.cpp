/*
 * Turns korvena-plan's command line into a PlanRequest. MakePlanOptions builds one table holding
 * the help text, the options with the code that stores each value, and the rules about options
 * that do not go together. ParsePlanCommand fills in the order's starting inputs, reads the
 * arguments by that table, completes the inputs and then settles whether bars, sheets or both are
 * planned. Some fields have a separate flag for "given", and others count as not given while they
 * are empty, so the rules depend on empty values being refused when they are read.
 */
#include "cli/plan/PlanCommand.h"

#include "cli/common/LabelOptions.h"
#include "cli/common/OptionValues.h"
#include "cli/common/OrderOptionRows.h"
#include "cli/common/QuotedArgument.h"
#include "cli/common/SupplierList.h"
#include "plan/common/PlanLimits.h"

namespace {

// Gives the lengths of this command their shared upper limit, kLongestLength; the caller sets the
// lower one, 1 for a stock length and 0 for a saw setting.
std::int64_t WholeNumber(std::string_view option, std::string_view text, std::int64_t least, std::string_view accepts) {
    return WholeValue(option, text, least, kLongestLength, accepts);
}

// The lengths stay in the order they were typed, so "6000,5400" gives 6000 and then 5400. One bad
// part refuses the whole value.
std::vector<std::int64_t> Lengths(std::string_view option, std::string_view text) {
    std::vector<std::int64_t> lengths;
    for (const std::string_view part : CommaParts(text))
        lengths.push_back(WholeNumber(option, part, 1, "lengths in whole mm, as LEN or LEN,LEN,..."));
    return lengths;
}

// The upper limit of 86400 seconds is one day.
double Seconds(std::string_view option, std::string_view text) {
    return NumberValue(option, text, 0.0, 86400.0, "a number of seconds above 0, at most 86400");
}

// "upper_guide=6000,4500" stores both lengths under upper_guide. The check for a repeated kind has
// to come before the assignment, since operator[] would create the entry.
void ReadStock(std::string_view value, PlanSettings& settings) {
    const auto [kind, lengths] = KeyedValue("--stock", value, "KIND=LEN[,LEN...]");
    // A second value for a kind would replace the first without a word; its lengths belong in one value.
    if (settings.stock.contains(kind))
        throw UsageError("--stock gives " + QuotedArgument(kind) +
                         " twice; give all its lengths in one value, as KIND=LEN,LEN");
    settings.stock[kind] = Lengths("--stock", lengths);
}

// OneOf has already refused any other word, so what is left at the end can only be "text".
PlanFormat PlanFormatFrom(std::string_view value) {
    const std::string format = OneOf("--format", value, {"text", "json", "svg", "pdf"}, "text, json, svg or pdf");
    if (format == "json") return PlanFormat::Json;
    if (format == "svg") return PlanFormat::Svg;
    if (format == "pdf") return PlanFormat::Pdf;
    return PlanFormat::Text;
}

// The group of the options of one order, which the rules name.
constexpr unsigned kOneOrder = 1;

// The whole number of mm of --kerf, --trim and --min-offcut.
Option<PlanRequest> Millimetres(std::string name, std::string help, std::int64_t PlanSettings::*setting) {
    // The name and the member pointer are captured by value because the option outlives this call.
    // The pointer lets one function serve three settings, and the name makes an error speak of the
    // right option.
    return {name, "MM", std::move(help), 0, [name, setting](PlanRequest& r, std::string_view value) {
                r.settings.*setting = WholeNumber(name, value, 0, "a whole number of mm, 0 or more");
            }};
}

// How many sources of pieces the request names: the order options, --orders and --pieces.
int Sources(const PlanRequest& r, const GivenOptions& given) {
    // Each source counts once, however many options of one order are given: --orders with --pieces
    // makes 2, which a rule refuses. A count of 0 is allowed and means the default order. --panels
    // is not counted, so its rule tests for it separately.
    return int(given.Any(kOneOrder)) + int(!r.piecesFile.empty()) + int(r.orderFile.Given());
}

// Remnants from files.
bool TakesFiles(const PlanRequest& r) {
    // Covers both the bars' and the sheets' files, either of which conflicts with taking remnants
    // from the book.
    return !r.remnantsFile.empty() || !r.sheets.remnantsFile.empty();
}

CommandOptions<PlanRequest> MakePlanOptions() {
    CommandOptions<PlanRequest> command;
    command.summary =
        "Usage: korvena-plan [OPTION]...\n"
        "Plan how many stock bars to buy and how to cut them for one order, a file of orders or a list\n"
        "of pieces, with the least new stock, and the stock sheets for the fill panels; says how far the\n"
        "plan can be from the best one.\n";
    // These rows carry kOneOrder, which is how Sources notices that an order was described by
    // options. The accessor tells the shared rows where this request keeps its order.
    OptionSection<PlanRequest> toCut{
        "What to cut (one order by default, the window's default order without options):",
        OrderOptionRows<PlanRequest>([](PlanRequest& r) -> TOrderInputs& { return r.order; }, kOneOrder)};
    // Has 0 in place of kOneOrder, so naming a materials file does not count as giving an order
    // and can go with --orders or --pieces.
    toCut.options.push_back({std::string(kMaterialsOptionHelp.name), std::string(kMaterialsOptionHelp.value),
                             std::string(kMaterialsOptionHelp.help), 0, [](PlanRequest& r, std::string_view value) {
                                 r.materialsFile = MaterialsFileFrom(value);
                             }});
    toCut.options.push_back({"--orders", "FILE",
                             "every order of an order file (- for standard input), CSV or JSON Lines\n"
                             "as korvena-report --orders reads it",
                             0, [](PlanRequest& r, std::string_view value) { TakeOrdersFile(value, r.orderFile); }});
    // The shared rows are built for this loop alone, so they can be moved out of their temporary
    // list. They also have group 0: how a file is read is not a source of pieces.
    for (Option<PlanRequest>& option :
         OrderFileOptionRows<PlanRequest>([](PlanRequest& r) -> OrderFileOptions& { return r.orderFile; }, 0))
        toCut.options.push_back(std::move(option));
    toCut.options.push_back({"--pieces", "FILE",
                             "CSV with the header kind,length,count and optional label and colour\n"
                             "columns; pieces of different colours never share a bar",
                             0, [](PlanRequest& r, std::string_view value) { r.piecesFile = value; }});
    command.sections.push_back(std::move(toCut));

    // Given to the two --stock rows only, whose value descriptions are long; the other rows leave
    // this last member out.
    constexpr std::size_t kStockColumn = 30;
    command.sections.push_back(
        {"Stock and saw:",
         {
             {"--stock", "KIND=LEN[,LEN...]",
              "new bar lengths in mm for one kind (upper_guide, lower_guide,\n"
              "vertical_h, vertical_s, upper_frame, middle_frame, lower_frame or\n"
              "a kind of the pieces file); several lengths may be mixed",
              0, [](PlanRequest& r, std::string_view value) { ReadStock(value, r.settings); }, kStockColumn},
             {"--stock-length", "LEN[,LEN...]",
              "new bar lengths for every other kind; default 6000 for the guide\n"
              "rails and 5400 for the other kinds",
              0, [](PlanRequest& r, std::string_view value) { r.stockForAll = Lengths("--stock-length", value); },
              kStockColumn},
             Millimetres("--kerf", "saw cut width; default 4", &PlanSettings::kerf),
             Millimetres("--trim", "cut off the start of every bar before the first piece; default 10",
                         &PlanSettings::trim),
             Millimetres("--min-offcut", "a leftover at least this long is a usable remnant, not waste; default 500",
                         &PlanSettings::minRemnant),
             {"--offcuts", "FILE",
              "remnants in the workshop, CSV kind,length,count and an optional\n"
              "colour; used before new bars",
              0, [](PlanRequest& r, std::string_view value) { r.remnantsFile = value; }},
             {"--time-limit", "S",
              "seconds for the search; the best plan found by then is given; default 10;\n"
              "given, the sheets' search goes on to it while a sheet may be saved, else\n"
              "it ends after its first steps (about 1.5 s)",
              0,
              [](PlanRequest& r, std::string_view value) {
                  // The flag is kept beside the value because an explicit 10 differs from the
                  // default 10: the sheets' search goes on to a limit that was given, but
                  // otherwise ends after its first steps.
                  r.timeLimitSeconds = Seconds("--time-limit", value);
                  r.timeLimitGiven = true;
              }},
         }});
    // The sheet options work on a SheetRequest, and the accessor points them at the one inside
    // this request.
    command.sections.push_back(
        {"Fill sheets (FILL is the fill's thickness 4, 8 or 10, or a material of --panels):",
         OptionRows<PlanRequest, SheetRequest>(
             kSheetOptionHelp, [](PlanRequest& r) -> SheetRequest& { return r.sheets; }, TakeSheetOption, 0)});
    // The two switches only set flags here. What they need, and what they cannot be combined with,
    // is left to the rules, so the order in which options are typed does not matter.
    command.sections.push_back({"The order book:",
                                {
                                    {"--remnants-from-book", "",
                                     "plan with the remnants of the book's store before new bars and\n"
                                     "sheets, as --offcuts and --sheet-offcuts do with their files",
                                     0, [](PlanRequest& r, std::string_view) { r.remnantsFromBook = true; }},
                                    {"--accept", "",
                                     "record the plan of the book's orders (--orders FILE as korvena-orders\n"
                                     "export writes it) in one go: the remnants it takes leave the store,\n"
                                     "the usable ones it leaves join it, its orders move to В работе;\n"
                                     "refused when the store changed since, to be planned again",
                                     0, [](PlanRequest& r, std::string_view) { r.accept = true; }},
                                    {"--database", "DB",
                                     "the book, as korvena-orders --database names it; default\n"
                                     "$KORVENA_DATABASE, else the user's own book",
                                     0,
                                     [](PlanRequest& r, std::string_view value) {
                                         // An empty name must be refused at once: the rules take
                                         // an empty database to mean that the option was not
                                         // given.
                                         r.database = value;
                                         if (r.database.empty()) RefuseValue("--database", "a book", "");
                                     }},
                                }});
    command.sections.push_back(
        {"Output:",
         {
             {"--format", "F",
              "text (default, Russian), json (UTF-8), or the cutting diagram as\n"
              "svg or pdf (these need --output)",
              0, [](PlanRequest& r, std::string_view value) { r.format = PlanFormatFrom(value); }},
             {"--output", "FILE", "write the plan to FILE instead of standard output", 0,
              [](PlanRequest& r, std::string_view value) {
                  // Empty stands for standard output, so an explicit empty name would otherwise
                  // pass silently as no --output at all.
                  r.outputFile = value;
                  if (r.outputFile.empty()) RefuseValue("--output", "a file name", "");
              }},
             {"--labels", "FILE",
              "also write a label for every piece of the plan to FILE (.pdf), in the\n"
              "order the saw cuts them, each with its bar or sheet and a QR code",
              0, [](PlanRequest& r, std::string_view value) { r.labelsPath = LabelsPathFrom(value); }},
             {"--work-order", "FILE",
              "also write each order's work order to FILE (.pdf), A4, with the bar or\n"
              "sheet of the plan each of its pieces is cut from",
              0, [](PlanRequest& r, std::string_view value) { r.workOrderPath = PdfPathFrom("--work-order", value); }},
             {"--prices", "FILE",
              "the price list whose hardware rows the work orders list, and whose quote\n"
              "an order of Расчёт agrees when --accept moves it; default the one\n"
              "chosen in the window's settings, else the user's, else the example",
              0,
              [](PlanRequest& r, std::string_view value) {
                  // Refused when empty for the same reason as --database: an empty pricesFile
                  // means that none was chosen.
                  r.pricesFile = std::string(value);
                  if (r.pricesFile.empty()) throw UsageError("--prices needs a file name");
              }},
             {"--label-size", "S", kLabelSizeHelp, 0,
              [](PlanRequest& r, std::string_view value) {
                  // A layout always has some value, so only the flag can tell the rule about
                  // --label-size that the option was used.
                  r.labelLayout = LabelSizeFrom(value);
                  r.labelSizeGiven = true;
              }},
             {"--supplier-list", "FILE",
              std::string("also ") + kSupplierListHelp + ",\neach with the sheet the plan cuts it from", 0,
              [](PlanRequest& r, std::string_view value) { r.supplierListPath = SupplierListPathFrom(value); }},
             {"--spreadsheet", "",
              "with a .csv --supplier-list: a UTF-8 byte-order mark and ';' between\n"
              "fields, so that a spreadsheet in a Russian locale opens the file as it is",
              0, [](PlanRequest& r, std::string_view) { r.spreadsheet = true; }},
             {"--encoding", "E", "text plan in utf-8 (default) or windows-1251", 0,
              [](PlanRequest& r, std::string_view value) { r.windows1251 = Windows1251Value("--encoding", value); }},
             {"--help", "", "show this help", 0, [](PlanRequest& r, std::string_view) { r.help = true; }},
         }});
    command.epilogue =
        "Options take their value as --opt VALUE or --opt=VALUE. Exit status: 0 on success, 1 when an order\n"
        "failed or a piece could not be placed (the rest is still planned), 2 for a bad command line or a file\n"
        "that cannot be read or written.\n";

    // Each condition describes a command line to refuse, and the text after it is the reason
    // given. They look at the finished request, so a new option that excludes another needs its
    // rule here rather than in its own reader.
    command.rules = {
        {0, [](const PlanRequest& r, const GivenOptions& given) { return Sources(r, given) > 1; },
         "give one order by its options, --orders FILE or --pieces FILE, not several"},
        {0,
         [](const PlanRequest& r, const GivenOptions& given) {
             // One source is already too many here, unlike in the rule above, because Sources does
             // not count the panels file.
             return !r.sheets.panelsFile.empty() && Sources(r, given) > 0;
         },
         "--panels plans the panels of its file alone; give no order or pieces with it"},
        {0, [](const PlanRequest& r, const GivenOptions&) { return !r.sheets.panelsFile.empty() && !r.sheets.sheets; },
         "--panels plans sheets; --only bars has nothing to plan with it"},
        {0, [](const PlanRequest& r, const GivenOptions&) { return !r.piecesFile.empty() && !r.sheets.bars; },
         "--pieces lists bars; --only sheets has nothing to plan with it"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // There is no flag for the encoding, so it counts as given when it differs from
             // Detect, the value that leaves the choice to the reader.
             return !r.orderFile.Given() && (r.orderFile.format || r.orderFile.encoding != InputEncoding::Detect);
         },
         "--input-format and --input-encoding need --orders FILE"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // Pictures are written to a named file, so standard output, the default, will not do
             // for them.
             return (r.format == PlanFormat::Svg || r.format == PlanFormat::Pdf) && r.outputFile.empty();
         },
         "--format svg and pdf draw the cutting diagram into a file: give --output FILE"},
        {0, [](const PlanRequest& r, const GivenOptions&) { return r.labelSizeGiven && r.labelsPath.empty(); },
         "--label-size needs --labels FILE"},
        {0, [](const PlanRequest& r, const GivenOptions&) { return (r.remnantsFromBook || r.accept) && TakesFiles(r); },
         "--remnants-from-book and --accept take the remnants of the book's store; give no --offcuts or "
         "--sheet-offcuts with them"},
        {0, [](const PlanRequest& r, const GivenOptions&) { return r.accept && !r.orderFile.Given(); },
         "--accept records the plan of the book's orders: give them as --orders FILE, as korvena-orders export "
         "writes them"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // Either of the two options that open the book is enough to give --database a
             // meaning.
             return !r.database.empty() && !r.remnantsFromBook && !r.accept;
         },
         "--database is the book of --remnants-from-book and --accept"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // The names are compared as text. Both must be non-empty, or the usual case of
             // neither option given would count as a clash.
             return !r.labelsPath.empty() && !r.outputFile.empty() && r.labelsPath == r.outputFile;
         },
         "--labels and --output name the same file: give each its own"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // Checking workOrderPath alone for being empty is enough: a name that is not empty
             // cannot equal one that is.
             return !r.workOrderPath.empty() && (r.workOrderPath == r.outputFile || r.workOrderPath == r.labelsPath);
         },
         "--work-order names the same file as --output or --labels: give each its own"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // Work orders are made from orders, and lists of pieces or panels carry none.
             return !r.workOrderPath.empty() && (!r.piecesFile.empty() || !r.sheets.panelsFile.empty());
         },
         "--work-order is of orders: give it with an order or --orders FILE, not --pieces or --panels"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // A byte-order mark and separators concern a .csv only, so the switch is refused both
             // without a list and with a list in PDF.
             return r.spreadsheet && (r.supplierListPath.empty() || IsSupplierPdf(r.supplierListPath));
         },
         "--spreadsheet is for a .csv --supplier-list"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // With the two rules above this completes the comparison of the four output files,
             // six pairs in all. Another output option would have to be compared with each of
             // them.
             return !r.supplierListPath.empty() &&
                    (r.supplierListPath == r.outputFile || r.supplierListPath == r.labelsPath ||
                     r.supplierListPath == r.workOrderPath);
         },
         "--supplier-list names the file of --output, --labels or --work-order: give each its own"},
        {0,
         [](const PlanRequest& r, const GivenOptions&) {
             // Both kinds of list are refused because their rows do not come from orders.
             return !r.supplierListPath.empty() && (!r.sheets.panelsFile.empty() || !r.piecesFile.empty());
         },
         "--supplier-list lists the panels of orders; --panels and --pieces give none"},
        {0, [](const PlanRequest& r, const GivenOptions&) { return !r.supplierListPath.empty() && !r.sheets.sheets; },
         "--supplier-list lists the panels of the sheets' plan; --only bars has none"},
        {0, [](const PlanRequest& r, const GivenOptions&) { return !r.pricesFile.empty() && r.workOrderPath.empty(); },
         "--prices needs --work-order FILE"},
    };
    return command;
}

}  // namespace

const CommandOptions<PlanRequest>& PlanOptions() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and the help and the parser use the same table.
    static const CommandOptions<PlanRequest> options = MakePlanOptions();
    return options;
}

PlanRequest ParsePlanCommand(const std::vector<std::string>& arguments) {
    PlanRequest request;
    // Must come before the reading, which overwrites these inputs with what was typed;
    // FinishOrderInputs has to follow it, when it is known what was left out.
    request.order = UntypedOrderInputs();
    ReadCommandLine(PlanOptions(), arguments, request);
    FinishOrderInputs(request.order);
    // A pieces file lists bars only: the sheets have no panels from it.
    if (!request.piecesFile.empty() || !request.sheets.panelsFile.empty()) {
        // With --panels the bars are switched off and the sheets on. With --pieces the bars keep
        // the choice of --only and the sheets are switched off. An order leaves both flags as the
        // options set them.
        request.sheets.bars = request.sheets.panelsFile.empty() && request.sheets.bars;
        request.sheets.sheets = !request.sheets.panelsFile.empty();
    }
    return request;
}
