#include "cli/orders/BookRequest.h"

#include "calc/OrderChoices.h"
#include "cli/common/OrderOptions.h"
#include "cli/common/QuotedArgument.h"

#include <QDate>
#include <QString>

#include <map>

std::string StatusChoices(std::string_view lastJoin, std::string_view firstNote) {
    const QStringList names = StatusNames();
    std::string choices;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) choices += i + 1 == names.size() ? lastJoin : std::string_view(", ");
        choices += names[i].toStdString();
        if (i == 0) choices += firstNote;
    }
    return choices;
}

const std::string kBookUsage =
    std::string(
        "Usage: korvena-orders [--database DB] ACTION [ARGUMENT]... [OPTION]...\n"
        "Keep the workshop's orders in a book: on this computer, or shared by several desks.\n"
        "\n"
        "Actions:\n"
        "  add [OPTION]...            enter an order; prints its number\n"
        "  import FILE                enter every order of FILE (- for standard input), all of\n"
        "                             them or, when any row is bad or any id is the number of an\n"
        "                             order in the book, none; keeps the file's times of entry\n"
        "  list [FILTER]...           list the orders, newest first, with each one's total\n"
        "  show NUMBER                print the order's report, as korvena-report does\n"
        "  history NUMBER             print the order's changes of status and every saved\n"
        "                             version of its figures and customer, with who saved it\n"
        "  set-status NUMBER... STATUS\n"
        "  delete NUMBER...           move orders to the bin\n"
        "  restore NUMBER...          take orders back from the bin\n"
        "  export [FILTER]...         write orders as an order file that import, korvena-report\n"
        "                             --orders and korvena-plan --orders read\n"
        "  backup FILE                copy a SQLite book while others use it (PostgreSQL: pg_dump)\n"
        "\n"
        "The book:\n"
        "  --database DB        a SQLite file, or PostgreSQL: a libpq connection string\n"
        "                       (host=... dbname=... or postgresql://...) or a service name from\n"
        "                       pg_service.conf; default $KORVENA_DATABASE, else the user's own book\n"
        "                       in $XDG_DATA_HOME/korvena/orders.sqlite. Passwords belong in\n"
        "                       ~/.pgpass, never on the command line\n"
        "\n"
        "Options of add:\n") +
    kOrderOptionsHelp +
    "  --customer TEXT, --phone TEXT, --address TEXT, --note TEXT\n"
    "  --status S           " +
    StatusChoices(" or ", " (default)") + "\n" +
    "\n"
    "Options of add, import, set-status and show:\n"
    "  --prices FILE        the price list each order's total is priced with, as korvena-report\n"
    "                       --quote prices it; default the one chosen in the window's settings,\n"
    "                       else the user's $XDG_CONFIG_HOME/korvena/prices.csv, else the\n"
    "                       example installed. An order without a quote (no real door, or no\n"
    "                       usable default list) is kept without a total. From Принят on an\n"
    "                       order keeps the quote it was accepted at (set-status agrees it)\n"
    "                       until its figures change\n"
    "  --quote              show: print the order's quote instead of its report: the agreed one\n"
    "                       of an accepted order, else priced by --prices\n"
    "\n"
    "Filters of list and export:\n"
    "  --status S           orders in this status; may be given again for several\n"
    "  --search TEXT        any part of the number, customer or phone, in any case\n"
    "  --from DATE, --to DATE   entered on these days, YYYY-MM-DD, both included\n"
    "  --bin                the orders in the bin instead\n"
    "  --format F           list: text (default), json (JSON Lines) or csv; export: csv (default)\n"
    "                       or jsonl\n"
    "  --spreadsheet        export: a table for a spreadsheet in a Russian locale instead (a UTF-8\n"
    "                       byte-order mark, ';' between fields, Russian headings, sums in\n"
    "                       roubles); it is not read back as an order file\n"
    "\n"
    "Options of import:\n"
    "  --renumber           give an order whose id the book has the next free number; prints\n"
    "                       OLD → NEW for each\n"
    "  --skip-existing      leave out the orders whose ids the book has\n"
    "\n"
    "Options of import and show:\n"
    "  --input-format F     csv or jsonl; default from FILE's extension\n"
    "  --input-encoding E   utf-8 or windows-1251; default as korvena-report detects it\n"
    "  --encoding E         show: utf-8 (default) or windows-1251, the bytes of a saved report\n"
    "\n"
    "  --help               show this help\n"
    "\n"
    "Exit status: 0 on success, 1 when some of the work failed (each failure is reported on\n"
    "standard error; a bad row of FILE as FILE:LINE: message), 2 for a bad command line or a\n"
    "book that cannot be opened.\n";

namespace {

const std::map<std::string_view, BookAction> kActions = {
    {"add", BookAction::Add},       {"import", BookAction::Import},   {"list", BookAction::List},
    {"show", BookAction::Show},     {"history", BookAction::History}, {"set-status", BookAction::SetStatus},
    {"edit", BookAction::Edit},     {"delete", BookAction::Delete},   {"restore", BookAction::Restore},
    {"export", BookAction::Export}, {"backup", BookAction::Backup},
};

OrderStatus StatusFrom(std::string_view value) {
    const std::optional<OrderStatus> status = StatusNamed(QString::fromUtf8(value.data(), qsizetype(value.size())));
    if (!status) RefuseValue("--status", StatusChoices(), value);
    return *status;
}

QDate DateFrom(std::string_view option, std::string_view value) {
    const QDate date = QDate::fromString(QString::fromUtf8(value.data(), qsizetype(value.size())), Qt::ISODate);
    if (!date.isValid()) RefuseValue(option, "a date as YYYY-MM-DD", value);
    return date;
}

QString Text(std::string_view value) {
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

bool TakesFilters(BookAction action) {
    return action == BookAction::List || action == BookAction::Export;
}

// The options an action takes besides --database and --help.
void ReadActionOption(std::string_view option, ArgumentReader& reader, BookRequest& request) {
    const BookAction action = request.action;
    const auto refuse = [&] { throw UsageError(std::string(option) + " is not an option of this action; see --help"); };
    if (option == "--prices" && (action == BookAction::Add || action == BookAction::Import ||
                                 action == BookAction::SetStatus || action == BookAction::Show)) {
        request.pricesFile = std::string(reader.Value());
        if (request.pricesFile.empty()) throw UsageError("--prices needs a file name");
    } else if (action == BookAction::Add) {
        if (ReadOrderOption(option, reader, request.order.inputs)) return;
        if (option == "--customer") request.order.customer = Text(reader.Value());
        else if (option == "--phone") request.order.phone = Text(reader.Value());
        else if (option == "--address") request.order.address = Text(reader.Value());
        else if (option == "--note") request.order.note = Text(reader.Value());
        else if (option == "--status") request.order.status = StatusFrom(reader.Value());
        else refuse();
    } else if (TakesFilters(action)) {
        if (option == "--status") request.filter.statuses << StatusFrom(reader.Value());
        else if (option == "--search") request.filter.search = Text(reader.Value());
        else if (option == "--from") request.filter.from = DateFrom(option, reader.Value());
        else if (option == "--to") request.filter.to = DateFrom(option, reader.Value());
        else if (option == "--bin") {
            reader.NoValue();
            request.filter.inBin = true;
        } else if (option == "--format" && action == BookAction::List) {
            const std::string format = OneOf(option, reader.Value(), {"text", "json", "csv"}, "text, json or csv");
            request.format = format == "json" ? ListFormat::Json : format == "csv" ? ListFormat::Csv : ListFormat::Text;
        } else if (option == "--format") {
            const std::string format = OneOf(option, reader.Value(), {"csv", "jsonl"}, "csv or jsonl");
            request.format = format == "csv" ? ListFormat::Csv : ListFormat::JsonLines;
        } else if (option == "--spreadsheet" && action == BookAction::Export) {
            reader.NoValue();
            request.spreadsheet = true;
        } else refuse();
    } else if (action == BookAction::Import && (option == "--renumber" || option == "--skip-existing")) {
        reader.NoValue();
        const TakenNumber taken = option == "--renumber" ? TakenNumber::Renumber : TakenNumber::Skip;
        if (request.taken != TakenNumber::Refuse && request.taken != taken)
            throw UsageError("--renumber and --skip-existing cannot be given together");
        request.taken = taken;
    } else if (action == BookAction::Import && option != "--orders" &&
               ReadOrderFileOption(option, reader, request.orderFile)) {
        return;
    } else if (action == BookAction::Edit) {
        if (option == "--customer") request.customer = Text(reader.Value());
        else if (option == "--phone") request.phone = Text(reader.Value());
        else if (option == "--address") request.address = Text(reader.Value());
        else if (option == "--note") request.note = Text(reader.Value());
        else refuse();
    } else if (action == BookAction::Show && option == "--quote") {
        reader.NoValue();
        request.quote = true;
    } else if (action == BookAction::Show && option == "--encoding") {
        request.windows1251 =
            OneOf(option, reader.Value(), {"utf-8", "windows-1251"}, "utf-8 or windows-1251") == "windows-1251";
    } else {
        refuse();
    }
}

// How many arguments of its own an action takes: at least, at most.
std::pair<std::size_t, std::size_t> ArgumentCount(BookAction action) {
    switch (action) {
    case BookAction::Import:
    case BookAction::Show:
    case BookAction::History:
    case BookAction::Edit:
    case BookAction::Backup: return {1, 1};
    case BookAction::SetStatus: return {2, SIZE_MAX};
    case BookAction::Delete:
    case BookAction::Restore: return {1, SIZE_MAX};
    default: return {0, 0};
    }
}

void CheckArguments(BookRequest& request, std::string_view actionName) {
    const auto [least, most] = ArgumentCount(request.action);
    const std::size_t given = request.arguments.size();
    if (given < least) throw UsageError(std::string(actionName) + " needs more arguments; see --help");
    if (given > most)
        throw UsageError(std::string(actionName) + " takes no argument " + QuotedArgument(request.arguments[most]) +
                         "; see --help");
    for (const std::string& argument : request.arguments)
        if (argument.empty()) throw UsageError(std::string(actionName) + " was given an empty argument");
    if (request.action == BookAction::SetStatus) {
        request.status = StatusFrom(request.arguments.back());
        request.arguments.pop_back();
    }
}

}  // namespace

BookRequest ParseBookCommand(const std::vector<std::string>& arguments) {
    BookRequest request;
    request.order.inputs = DefaultOrderInputs();
    bool help = false;
    std::string actionName;
    ArgumentReader reader(arguments);
    while (!reader.AtEnd()) {
        const std::string_view option = reader.NextOption();
        if (option == "--help") {
            reader.NoValue();
            help = true;
        } else if (option == "--database") {
            request.database = std::string(reader.Value());
            if (request.database.empty()) throw UsageError("--database needs a value");
        } else if (!option.starts_with("--") && actionName.empty()) {
            const auto action = kActions.find(option);
            if (action == kActions.end()) throw UsageError("unknown action " + QuotedArgument(option) + "; see --help");
            actionName = std::string(option);
            request.action = action->second;
            if (request.action == BookAction::Export) request.format = ListFormat::Csv;
        } else if (!option.starts_with("--") || option == "--") {
            request.arguments.emplace_back(option);
        } else if (actionName.empty()) {
            throw UsageError(std::string(option) + " comes after an action; see --help");
        } else {
            ReadActionOption(option, reader, request);
        }
    }
    if (help) {
        request.action = BookAction::Help;
        return request;
    }
    if (actionName.empty()) throw UsageError("no action given; see --help");
    if (request.spreadsheet) {
        if (request.format != ListFormat::Csv) throw UsageError("--spreadsheet is for --format csv");
        request.format = ListFormat::Spreadsheet;
    }
    CheckArguments(request, actionName);
    return request;
}
