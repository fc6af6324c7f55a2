#include "cli/report/ReportCommand.h"

#include "cli/common/QuotedArgument.h"

#include <algorithm>
#include <cctype>

const std::string kReportUsage =
    std::string(
        "Usage: korvena-report [OPTION]...\n"
        "  or:  korvena-report --orders FILE [--format F] [--input-format F] [--input-encoding E]\n"
        "  or:  korvena-report --quote [--prices FILE] [--format F] [--orders FILE]...\n"
        "Print the cut list of one sliding door set, as the Korvena window shows it, or of every\n"
        "order in an order file; or what they cost by the workshop's price list.\n"
        "\n"
        "One order:\n") +
    kOrderOptionsHelp +
    "  --encoding E         utf-8 (default) or windows-1251, the bytes of a saved report file;\n"
    "                       with --orders, for --format text only\n"
    "  --sketch FILE        write the door-set sketch to FILE instead of the report: SVG or PDF,\n"
    "                       by FILE's extension (.svg or .pdf); with --orders a PDF, a page per order\n"
    "\n"
    "Many orders:\n"
    "  --orders FILE        read the orders of FILE (- for standard input): a CSV file with a\n"
    "                       header row, or JSON Lines; columns or keys id, profile, schlegel,\n"
    "                       width, height, doors, middle_frames, fill (or their Russian names,\n"
    "                       or the window's labels); others are named on standard error\n"
    "  --format F           text (default: each order's report), json (JSON Lines) or csv\n"
    "  --spreadsheet        with --format csv: a UTF-8 byte-order mark and ';' between fields,\n"
    "                       so that a spreadsheet in a Russian locale opens the file as it is\n" +
    kOrderFileOptionsHelp +
    "\n"
    "Quotes, for one order or with --orders for each:\n"
    "  --quote              print the quote instead of the cut list, as --format gives: text,\n"
    "                       json (JSON Lines) or csv; money in whole kopecks in json and csv\n"
    "  --quote-pdf FILE     write the customer's quote pages to FILE (.pdf), a page per order\n"
    "  --prices FILE        the price list (CSV: code, name, unit, price); default the one chosen\n"
    "                       in the window's settings, else the user's\n"
    "                       $XDG_CONFIG_HOME/korvena/prices.csv, else the example installed\n"
    "\n"
    "  --help               show this help\n"
    "\n"
    "Options take their value as --opt VALUE or --opt=VALUE. The report goes to standard output\n"
    "with CR LF line ends. Exit status: 0 on success, 1 when some order of FILE failed (each\n"
    "failure is also reported on standard error as FILE:LINE: message), 2 for a bad command line,\n"
    "a bad single order, a file that cannot be read or help that cannot be written.\n";

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The options that go with one order and those that go with an order file must not be mixed.
class OptionMix {
public:
    void Note(std::string_view option) {
        const bool forOneOrder = option != "--help" && option != "--encoding" && option != "--sketch" &&
                                 !IsForQuote(option) && !IsForOrderFile(option);
        if (forOneOrder && oneOrder_.empty()) oneOrder_ = option;
        const bool format = option == "--format" || option == "--spreadsheet";
        if (format && formatOption_.empty()) formatOption_ = option;
        if (IsForOrderFile(option) && option != "--orders" && !format && orderFile_.empty()) orderFile_ = option;
    }

    void Check(const ReportRequest& request) const {
        if (request.orderFile.Given() && !oneOrder_.empty())
            throw UsageError(oneOrder_ + " gives one order; the orders of --orders come from its file");
        CheckQuote(request);
        if (!request.orderFile.Given() && !orderFile_.empty()) throw UsageError(orderFile_ + " needs --orders FILE");
        // A quote of one order is printed in any format; the cut list of one order only as the report.
        if (!request.orderFile.Given() && !formatOption_.empty() && !request.quote)
            throw UsageError(formatOption_ + " needs --orders FILE or --quote");
        if (request.orderFile.Given() && !request.sketchPath.empty() &&
            !LowerCase(request.sketchPath).ends_with(".pdf"))
            throw UsageError("--sketch with --orders writes a PDF, a page per order: give a file name ending in .pdf");
        if (request.spreadsheet && request.format != OutputFormat::Csv)
            throw UsageError("--spreadsheet is for --format csv");
        if (request.windows1251 && request.format != OutputFormat::Text)
            throw UsageError("--encoding windows-1251 is for --format text; json and csv are always UTF-8");
    }

private:
    static bool IsForQuote(std::string_view option) {
        return option == "--quote" || option == "--quote-pdf" || option == "--prices";
    }

    static void CheckQuote(const ReportRequest& request) {
        if (request.quote && !request.quotePdfPath.empty())
            throw UsageError("--quote prints the quote and --quote-pdf writes it as pages: give one of them");
        const bool quoting = request.quote || !request.quotePdfPath.empty();
        if (quoting && !request.sketchPath.empty()) throw UsageError("--sketch draws the cut list, not the quote");
        if (!quoting && !request.pricesFile.empty()) throw UsageError("--prices needs --quote or --quote-pdf");
        if (quoting && request.windows1251)
            throw UsageError("--encoding windows-1251 is for the report; a quote is always UTF-8");
        if (!request.quotePdfPath.empty() && request.format != OutputFormat::Text)
            throw UsageError("--format is for the printed quote; --quote-pdf writes PDF pages");
    }

    static bool IsForOrderFile(std::string_view option) {
        return option == "--orders" || option == "--format" || option == "--input-format" ||
               option == "--input-encoding" || option == "--spreadsheet";
    }

    std::string oneOrder_;
    std::string orderFile_;
    std::string formatOption_;  // --format or --spreadsheet
};

std::string SketchPathFrom(std::string_view value) {
    const std::string lower = LowerCase(value);
    if (!lower.ends_with(".svg") && !lower.ends_with(".pdf"))
        RefuseValue("--sketch", "a file name ending in .svg or .pdf", value);
    return std::string(value);
}

OutputFormat OutputFormatFrom(std::string_view value) {
    const std::string format = OneOf("--format", value, {"text", "json", "csv"}, "text, json or csv");
    return format == "json" ? OutputFormat::Json : format == "csv" ? OutputFormat::Csv : OutputFormat::Text;
}

}  // namespace

ReportRequest ParseReportCommand(const std::vector<std::string>& arguments) {
    ReportRequest request;
    request.inputs = DefaultOrderInputs();

    OptionMix mix;
    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view option = reader.NextOption();
        mix.Note(option);
        if (ReadOrderOption(option, reader, request.inputs) || ReadOrderFileOption(option, reader, request.orderFile))
            continue;
        if (option == "--help") {
            reader.NoValue();
            request.help = true;
        } else if (option == "--encoding") {
            const std::string value = OneOf(option, reader.Value(), {"utf-8", "windows-1251"}, "utf-8 or windows-1251");
            request.windows1251 = value == "windows-1251";
        } else if (option == "--sketch") {
            request.sketchPath = SketchPathFrom(reader.Value());
        } else if (option == "--quote") {
            reader.NoValue();
            request.quote = true;
        } else if (option == "--quote-pdf") {
            request.quotePdfPath = std::string(reader.Value());
            if (!LowerCase(request.quotePdfPath).ends_with(".pdf"))
                RefuseValue("--quote-pdf", "a file name ending in .pdf", request.quotePdfPath);
        } else if (option == "--prices") {
            request.pricesFile = std::string(reader.Value());
            if (request.pricesFile.empty()) throw UsageError("--prices needs a file name");
        } else if (option == "--format") {
            request.format = OutputFormatFrom(reader.Value());
        } else if (option == "--spreadsheet") {
            reader.NoValue();
            request.spreadsheet = true;
        } else {
            throw UsageError("unknown option " + QuotedArgument(option) + "; see --help");
        }
    }
    mix.Check(request);
    return request;
}
