/*
 * Turns the command line of korvena-report into one ReportRequest. A table of options is built
 * once; its rows check a single value and store it in the request, while its rules name the
 * combinations of options that are refused. ParseReportCommand fills the order inputs with their
 * starting values, lets ReadCommandLine work through the table, then finishes the inputs. The rows
 * keep "not given" apart from "given" mostly by empty strings, and the rules depend on that.
 */
#include "cli/report/ReportCommand.h"

#include "cli/common/LabelOptions.h"
#include "cli/common/OptionValues.h"
#include "cli/common/OrderOptionRows.h"
#include "cli/common/SupplierList.h"

#include <algorithm>
#include <cctype>

namespace {

// Lowers byte by byte, for comparing file endings: "Door.PDF" becomes "door.pdf". The lambda takes
// unsigned char because std::tolower is undefined for negative values, which the bytes of a UTF-8
// name can be where char is signed.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Only the lowered copy is compared, so "Plan.SVG" passes; the path is returned as typed, since
// file names can be case-sensitive.
std::string SketchPathFrom(std::string_view value) {
    const std::string lower = LowerCase(value);
    if (!lower.ends_with(".svg") && !lower.ends_with(".pdf"))
        RefuseValue("--sketch", "a file name ending in .svg or .pdf", value);
    return std::string(value);
}

// Text is the fallback of the chain, so a new format needs both its name in the list and a branch
// of its own; with the name alone it would silently come out as Text.
OutputFormat OutputFormatFrom(std::string_view value) {
    const std::string format = OneOf("--format", value, {"text", "json", "csv"}, "text, json or csv");
    return format == "json" ? OutputFormat::Json : format == "csv" ? OutputFormat::Csv : OutputFormat::Text;
}

// The groups of options the rules name: those of one order, those that say how to read --orders'
// file, and those of the answers' format.
constexpr unsigned kOneOrder = 1, kReadingOrders = 2, kFormat = 4;

using ReportOption = Option<ReportRequest>;

// True for the printed quote and for the PDF pages alike. The rules use it where both forms
// exclude the same options; where only one form matters they test its field directly.
bool Quoting(const ReportRequest& request) {
    return request.quote || !request.quotePdfPath.empty();
}

// Each row gives a name, a placeholder for the value, the help text, the group bits and a function
// that stores the value. Rows do not look at what other options have set, so a check that involves
// two options belongs in the rules below, where it does not depend on their order on the command
// line.
CommandOptions<ReportRequest> MakeReportOptions() {
    CommandOptions<ReportRequest> command;
    command.summary =
        "Usage: korvena-report [OPTION]...\n"
        "  or:  korvena-report --orders FILE [--format F] [--input-format F] [--input-encoding E]\n"
        "  or:  korvena-report --quote [--prices FILE] [--format F] [--orders FILE]...\n"
        "Print the cut list of one sliding door set, as the Korvena window shows it, or of every\n"
        "order in an order file; or what they cost by the workshop's price list.\n";
    // The lambda hands the shared order rows the inputs inside this request. These rows carry
    // kOneOrder, which the first rule refuses beside --orders.
    OptionSection<ReportRequest> oneOrder{
        "One order:",
        OrderOptionRows<ReportRequest>([](ReportRequest& r) -> TOrderInputs& { return r.inputs; }, kOneOrder)};
    // This row and the ones added after it to the section have group 0, not kOneOrder, because
    // they also work with --orders; giving them the group would make that rule refuse them there.
    oneOrder.options.push_back(
        {"--encoding", "E",
         "utf-8 (default) or windows-1251, the bytes of a saved report file;\n"
         "with --orders, for --format text only",
         0, [](ReportRequest& r, std::string_view value) { r.windows1251 = Windows1251Value("--encoding", value); }});
    oneOrder.options.push_back(
        {"--sketch", "FILE",
         "write the door-set sketch to FILE instead of the report: SVG or PDF,\n"
         "by FILE's extension (.svg or .pdf); with --orders a PDF, a page per order",
         0, [](ReportRequest& r, std::string_view value) { r.sketchPath = SketchPathFrom(value); }});
    oneOrder.options.push_back(
        {"--labels", "FILE",
         "write a label for every cut piece to FILE (.pdf) instead of the report,\n"
         "with a QR code of the order and the piece; with --orders for each order",
         0, [](ReportRequest& r, std::string_view value) { r.labelsPath = LabelsPathFrom(value); }});
    oneOrder.options.push_back(
        {"--work-order", "FILE",
         "write the work order to build the doors from to FILE (.pdf) instead of\n"
         "the report, A4; with --orders one for each order; with --labels as well",
         0, [](ReportRequest& r, std::string_view value) { r.workOrderPath = PdfPathFrom("--work-order", value); }});
    // The default layout is a valid size too, so the layout alone cannot tell whether the option
    // was given. The flag records it for the rule that asks for --labels.
    oneOrder.options.push_back({"--label-size", "S", kLabelSizeHelp, 0, [](ReportRequest& r, std::string_view value) {
                                    r.labelLayout = LabelSizeFrom(value);
                                    r.labelSizeGiven = true;
                                }});
    oneOrder.options.push_back(
        {"--supplier-list", "FILE",
         std::string(kSupplierListHelp) + " instead of the report;\nwith --orders for each order", 0,
         [](ReportRequest& r, std::string_view value) { r.supplierListPath = SupplierListPathFrom(value); }});
    oneOrder.options.push_back(
        {std::string(kMaterialsOptionHelp.name), std::string(kMaterialsOptionHelp.value),
         std::string(kMaterialsOptionHelp.help), 0,
         [](ReportRequest& r, std::string_view value) { r.materialsFile = MaterialsFileFrom(value); }});
    // The section is moved into the command, so rows for it have to be added before this point.
    command.sections.push_back(std::move(oneOrder));

    OptionSection<ReportRequest> manyOrders{"Many orders:", {}};
    manyOrders.options = {
        {"--orders", "FILE",
         "read the orders of FILE (- for standard input): a CSV file with a\n"
         "header row, or JSON Lines; columns or keys id, profile, schlegel,\n"
         "width, height, doors, middle_frames, fill (or their Russian names,\n"
         "or the window's labels); others are named on standard error",
         0, [](ReportRequest& r, std::string_view value) { TakeOrdersFile(value, r.orderFile); }},
        {"--format", "F", "text (default: each order's report), json (JSON Lines) or csv", kFormat,
         [](ReportRequest& r, std::string_view value) { r.format = OutputFormatFrom(value); }},
        {"--spreadsheet", "",
         "with --format csv or a .csv --supplier-list: a UTF-8 byte-order mark\n"
         "and ';' between fields, so that a spreadsheet in a Russian locale\n"
         "opens the file as it is",
         kFormat, [](ReportRequest& r, std::string_view) { r.spreadsheet = true; }},
    };
    // The shared rows for reading an order file carry kReadingOrders, which ties them to --orders.
    // They are stored through the request's orderFile, the same member that --orders fills.
    for (ReportOption& option : OrderFileOptionRows<ReportRequest>(
             [](ReportRequest& r) -> OrderFileOptions& { return r.orderFile; }, kReadingOrders))
        manyOrders.options.push_back(std::move(option));
    command.sections.push_back(std::move(manyOrders));

    command.sections.push_back(
        {"Quotes, for one order or with --orders for each:",
         {
             {"--quote", "",
              "print the quote instead of the cut list, as --format gives: text,\n"
              "json (JSON Lines) or csv; money in whole kopecks in json and csv",
              0, [](ReportRequest& r, std::string_view) { r.quote = true; }},
             {"--quote-pdf", "FILE", "write the customer's quote pages to FILE (.pdf), a page per order", 0,
              [](ReportRequest& r, std::string_view value) {
                  r.quotePdfPath = std::string(value);
                  // An empty value lacks the ending and is refused as well, so a non-empty
                  // quotePdfPath is a sure sign that the option was given, as Quoting takes it to
                  // be.
                  if (!LowerCase(r.quotePdfPath).ends_with(".pdf"))
                      RefuseValue("--quote-pdf", "a file name ending in .pdf", r.quotePdfPath);
              }},
             {"--prices", "FILE",
              "the price list (CSV: code, name, unit, price), whose hardware rows\n"
              "--work-order lists too; default the one chosen in the window's\n"
              "settings, else the user's $XDG_CONFIG_HOME/korvena/prices.csv, else\n"
              "the example installed",
              0,
              [](ReportRequest& r, std::string_view value) {
                  r.pricesFile = std::string(value);
                  // An empty pricesFile means that no list was named, so an empty value must not
                  // be stored as if it were one.
                  if (r.pricesFile.empty()) throw UsageError("--prices needs a file name");
              }},
         }});
    command.sections.push_back(
        {"", {{"--help", "", "show this help", 0, [](ReportRequest& r, std::string_view) { r.help = true; }}}});
    command.epilogue =
        "Options take their value as --opt VALUE or --opt=VALUE. The report goes to standard output\n"
        "with CR LF line ends. Exit status: 0 on success, 1 when some order of FILE failed (each\n"
        "failure is also reported on standard error as FILE:LINE: message), 2 for a bad command line,\n"
        "a bad single order, a file that cannot be read or help that cannot be written.\n";

    // The options that go with one order and those that go with an order file must not be mixed.
    using Given = const GivenOptions&;
    // Each rule holds a group, a condition that is true when the request is refused, and the
    // message. Messages of rules with a group begin with a space and have no subject of their own;
    // those with group 0 are whole sentences.
    command.rules = {
        {kOneOrder, [](const ReportRequest& r, Given) { return r.orderFile.Given(); },
         " gives one order; the orders of --orders come from its file"},
        {0, [](const ReportRequest& r, Given) { return r.quote && !r.quotePdfPath.empty(); },
         "--quote prints the quote and --quote-pdf writes it as pages: give one of them"},
        {0, [](const ReportRequest& r, Given) { return Quoting(r) && !r.sketchPath.empty(); },
         "--sketch draws the cut list, not the quote"},
        {0,
         [](const ReportRequest& r, Given) { return !Quoting(r) && r.workOrderPath.empty() && !r.pricesFile.empty(); },
         "--prices needs --quote or --quote-pdf"},
        {0, [](const ReportRequest& r, Given) { return Quoting(r) && r.windows1251; },
         "--encoding windows-1251 is for the report; a quote is always UTF-8"},
        {0, [](const ReportRequest& r, Given) { return !r.quotePdfPath.empty() && r.format != OutputFormat::Text; },
         "--format is for the printed quote; --quote-pdf writes PDF pages"},
        {kReadingOrders, [](const ReportRequest& r, Given) { return !r.orderFile.Given(); }, " needs --orders FILE"},
        // A quote of one order is printed in any format; the cut list of one order only as the report.
        {kFormat,
         [](const ReportRequest& r, Given) {
             // The condition also holds for a run without options, so it must stay tied to
             // kFormat. For one order, --format json alone is refused, with --quote it passes.
             // With --supplier-list a.csv, --spreadsheet alone passes because the format is still
             // Text, but adding --format csv is refused.
             return !r.orderFile.Given() && !r.quote && (r.supplierListPath.empty() || r.format != OutputFormat::Text);
         },
         " needs --orders FILE or --quote"},
        {0,
         [](const ReportRequest& r, Given) {
             // One order may be drawn as SVG; several need pages, which only the PDF has. The path
             // was kept as typed, so it is lowered again here.
             return r.orderFile.Given() && !r.sketchPath.empty() && !LowerCase(r.sketchPath).ends_with(".pdf");
         },
         "--sketch with --orders writes a PDF, a page per order: give a file name ending in .pdf"},
        {0,
         [](const ReportRequest& r, Given) {
             // The work order and the supplier's list are not tested, because they may be written
             // in the same run as the labels.
             return !r.labelsPath.empty() && (Quoting(r) || !r.sketchPath.empty() || r.format != OutputFormat::Text);
         },
         "--labels writes the labels alone: give it without --quote, --quote-pdf, --sketch and --format"},
        {0,
         [](const ReportRequest& r, Given) {
             return !r.workOrderPath.empty() && (Quoting(r) || !r.sketchPath.empty() || r.format != OutputFormat::Text);
         },
         "--work-order writes the work order, and --labels the labels: give them without --quote, --quote-pdf, "
         "--sketch and --format"},
        {0, [](const ReportRequest& r, Given) { return !r.workOrderPath.empty() && r.workOrderPath == r.labelsPath; },
         "--work-order and --labels write two files: give them two names"},
        {0, [](const ReportRequest& r, Given) { return r.labelSizeGiven && r.labelsPath.empty(); },
         "--label-size needs --labels FILE"},
        {0,
         [](const ReportRequest& r, Given) {
             // The same exclusions as for the labels and the work order; --orders is left out of
             // the condition because the list can cover a whole order file.
             return !r.supplierListPath.empty() &&
                    (Quoting(r) || !r.sketchPath.empty() || r.format != OutputFormat::Text);
         },
         "--supplier-list writes the supplier's list, beside --work-order and --labels: give it without --quote, "
         "--quote-pdf, --sketch and --format"},
        {0,
         [](const ReportRequest& r, Given) {
             // The first test also keeps two options that were not given, both empty, from
             // counting as the same file.
             return !r.supplierListPath.empty() &&
                    (r.supplierListPath == r.labelsPath || r.supplierListPath == r.workOrderPath);
         },
         "--supplier-list names the file of --labels or --work-order: give each its own"},
        {0,
         [](const ReportRequest& r, Given) {
             // A supplier's list lets --spreadsheet through here whatever its ending; the next
             // rule then refuses the PDF. So list.csv passes both, and list.pdf is stopped by the
             // second.
             return r.spreadsheet && r.format != OutputFormat::Csv && r.supplierListPath.empty();
         },
         "--spreadsheet is for --format csv"},
        {0,
         [](const ReportRequest& r, Given) {
             return r.spreadsheet && !r.supplierListPath.empty() && IsSupplierPdf(r.supplierListPath);
         },
         "--spreadsheet is for a .csv --supplier-list; its .pdf is pages"},
        {0, [](const ReportRequest& r, Given) { return r.windows1251 && r.format != OutputFormat::Text; },
         "--encoding windows-1251 is for --format text; json and csv are always UTF-8"},
    };
    return command;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the reference stays
// valid and parsing and help work from the same options.
const CommandOptions<ReportRequest>& ReportOptions() {
    static const CommandOptions<ReportRequest> options = MakeReportOptions();
    return options;
}

// The order of the steps matters: UntypedOrderInputs replaces the whole inputs member and would
// wipe out stored options if it came later, and FinishOrderInputs has to see what the options left
// there. A UsageError leaves no half-filled request behind, as the request is local.
ReportRequest ParseReportCommand(const std::vector<std::string>& arguments) {
    ReportRequest request;
    request.inputs = UntypedOrderInputs();
    ReadCommandLine(ReportOptions(), arguments, request);
    FinishOrderInputs(request.inputs);
    return request;
}
