/*
 * Describes the command line of korvena-orders as data: a table of actions, and sections of
 * options that each carry their help, the set of actions that take them and a function storing the
 * value in a BookRequest. BookOptions builds all of it once and returns the same object from then
 * on. A storing function refuses a bad value instead of keeping it, and rules at the end compare
 * options with one another. The customer fields and the --format of list and export choose what to
 * do by the request's action, so the action must be set before their functions run.
 */
#include "cli/orders/BookOptions.h"

#include "calc/OrderChoices.h"
#include "cli/common/OptionValues.h"
#include "cli/common/OrderOptionRows.h"
#include "cli/orders/actions/Actions.h"

#include <QDate>
#include <QString>

// The order of the rows is their order in the help. The two numbers after the help fit the
// arguments named beside them, the fewest and the most: set-status has 2 and SIZE_MAX for at least
// one NUMBER and a STATUS. List and export share ListAction and differ only in the flag their
// lambdas pass.
const std::vector<BookActionRow> kBookActions = {
    {"add", BookAction::Add, AddAction, "[OPTION]...", "enter an order; prints its number"},
    {"import", BookAction::Import, ImportAction, "FILE",
     "enter every order of FILE (- for standard input), all of\n"
     "them or, when any row is bad or any id is the number of an\n"
     "order in the book, none; keeps the file's times of entry",
     1, 1},
    {"list", BookAction::List, [] { return ListAction(false); }, "[FILTER]...",
     "list the orders, newest first, with each one's total"},
    {"show", BookAction::Show, ShowAction, "NUMBER", "print the order's report, as korvena-report does", 1, 1},
    {"history", BookAction::History, HistoryAction, "NUMBER",
     "print the order's changes of status and every saved\n"
     "version of its figures and customer, with who saved it",
     1, 1},
    {"set-status", BookAction::SetStatus, SetStatusAction, "NUMBER... STATUS", "", 2, SIZE_MAX},
    {"edit", BookAction::Edit, EditAction, "NUMBER", "", 1, 1, false},
    {"delete", BookAction::Delete, DeleteAction, "NUMBER...", "move orders to the bin", 1, SIZE_MAX},
    {"restore", BookAction::Restore, RestoreAction, "NUMBER...", "take orders back from the bin", 1, SIZE_MAX},
    {"export", BookAction::Export, [] { return ListAction(true); }, "[FILTER]...",
     "write orders as an order file that import, korvena-report\n"
     "--orders and korvena-plan --orders read"},
    {"backup", BookAction::Backup, BackupAction, "FILE", "copy a SQLite book while others use it (PostgreSQL: pg_dump)",
     1, 1},
    {"remnants", BookAction::Remnants, RemnantsAction, "[--history] [--format F]",
     "list the store of remnants the next plans take first:\n"
     "each with its number, where it came from and when"},
    {"add-remnant", BookAction::AddRemnant, AddRemnantAction, "SHAPE NAME SIZE",
     "put remnants counted on the rack into the store: bar KIND\n"
     "LEN, or sheet MATERIAL LxW (mm); prints the number given",
     3, 3},
    {"remove-remnant", BookAction::RemoveRemnant, RemoveRemnantAction, "NUMBER",
     "take remnants off the store (spoilt, used by hand)", 1, 1},
    {"pay", BookAction::Pay, PayAction, "NUMBER AMOUNT",
     "enter a payment of AMOUNT roubles, written as the price list\n"
     "writes money (1500, 1 500,50, 1500.5); prints its id",
     2, 2},
    {"payments", BookAction::Payments, PaymentsAction, "NUMBER",
     "print the order's total, paid and balance, and its payments,\n"
     "the cancelled ones marked",
     1, 1},
    {"cancel-payment", BookAction::CancelPayment, CancelPaymentAction, "ID",
     "cancel a payment entered by mistake; it stays listed, marked", 1, 1},
    {"set-date", BookAction::SetDate, SetDateAction, "NUMBER", "set or clear the order's due date or installation time",
     1, 1},
};

// The refusal names --status, so this serves options of that name only: the one of add and the
// filter of list and export. RefuseValue ends in a UsageError, so the status is dereferenced only
// when one was found.
OrderStatus StatusFrom(std::string_view value) {
    const std::optional<OrderStatus> status = StatusNamed(QString::fromUtf8(value.data(), qsizetype(value.size())));
    if (!status) RefuseValue("--status", StatusChoices(), value);
    return *status;
}

namespace {

// Where the help of an action begins on its row.
constexpr std::size_t kActionColumn = 29;

using BookOption = Option<BookRequest>;
using Value = std::string_view;

// The option's name is a parameter because many date options share this function and the refusal
// must name the right one. A day the calendar lacks, such as 2027-02-30, gives an invalid QDate
// and is refused like any other bad text.
QDate DateFrom(std::string_view option, Value value) {
    const QDate date = QDate::fromString(QString::fromUtf8(value.data(), qsizetype(value.size())), Qt::ISODate);
    if (!date.isValid()) RefuseValue(option, "a date as YYYY-MM-DD", value);
    return date;
}

// The length is passed along because a string_view need not end in a zero byte.
QString Text(Value value) {
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

// simplified() trims the ends and makes each run of blanks one space, so "2027-01-02   10:15"
// still fits the pattern. Seconds, or a T between day and time, do not fit and are refused. The
// result is in local time, as the pattern has no offset.
QDateTime InstallFrom(Value value) {
    const QDateTime time = QDateTime::fromString(Text(value).simplified(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!time.isValid()) RefuseValue("--install", "a day and time as \"YYYY-MM-DD HH:MM\"", value);
    return time;
}

// The sort keys --sort names, in the order of the list's columns.
constexpr std::pair<std::string_view, OrderSortKey> kSortKeys[] = {
    {"number", OrderSortKey::Number},  {"created", OrderSortKey::Created}, {"customer", OrderSortKey::Customer},
    {"phone", OrderSortKey::Phone},    {"status", OrderSortKey::Status},   {"total", OrderSortKey::Total},
    {"paid", OrderSortKey::Paid},      {"balance", OrderSortKey::Balance}, {"due", OrderSortKey::Due},
    {"install", OrderSortKey::Install}};

// Splits the value at its first comma into a column and a direction: "total,desc" sorts by total
// descending, while "total" and "total,asc" both sort it ascending. The direction is checked
// before the column, so a value wrong in both is refused for its direction.
OrderSort SortFrom(Value value) {
    OrderSort sort;
    Value key = value;
    // Set here so that a bare column is ascending whatever order OrderSort starts with.
    sort.descending = false;
    if (const std::size_t comma = value.find(','); comma != Value::npos) {
        key = value.substr(0, comma);
        const Value direction = value.substr(comma + 1);
        // Everything after the first comma must be one of the two words, so "total," and
        // "total,desc,due" are refused too.
        if (direction != "desc" && direction != "asc")
            RefuseValue("--sort", "COLUMN, COLUMN,asc or COLUMN,desc", value);
        sort.descending = direction == "desc";
    }
    // Names are compared exactly, so "Total" is not found; neither is the empty column of ",desc".
    // Both go on to the refusal below.
    for (const auto& [name, sortKey] : kSortKeys)
        if (name == key) {
            sort.key = sortKey;
            return sort;
        }
    RefuseValue("--sort",
                "number, created, customer, phone, status, total, paid, balance, due or install, then ,desc if wanted",
                value);
}

// A customer's field: add enters it with the order, edit replaces the order's.
BookOption CustomerField(std::string name, QString BookOrder::*entered, std::optional<QString> BookRequest::*edited,
                         bool sharesNextRow) {
    // The two member pointers say where the text goes, so one function makes all four customer
    // options. The lambda captures them by value, as it is called long after this function has
    // returned.
    BookOption option{name, "TEXT", "", TakenBy(BookAction::Add) | TakenBy(BookAction::Edit),
                      [entered, edited](BookRequest& r, Value value) {
                          // For edit the text goes into an optional, so that a field given as
                          // empty text, which clears it, differs from a field not given at all.
                          // The set of actions above holds only add and edit, so the other branch
                          // is add.
                          if (r.action == BookAction::Edit) r.*edited = Text(value);
                          else r.order.*entered = Text(value);
                      }};
    option.sharesNextRow = sharesNextRow;
    return option;
}

// TakenNumber::Refuse stands for neither option given so far. Repeating the same option passes,
// while the other one after it throws, whichever came first.
void TakeTaken(BookRequest& r, TakenNumber taken) {
    if (r.taken != TakenNumber::Refuse && r.taken != taken)
        throw UsageError("--renumber and --skip-existing cannot be given together");
    r.taken = taken;
}

// Makes the help's rows from the table itself, so that a new action shows up without a second list
// to keep in step. A row whose `listed` is false is left out here but stays in kBookActions.
std::string ActionRows() {
    std::string rows;
    for (const BookActionRow& action : kBookActions)
        if (action.listed)
            rows += HelpRow(std::string(action.word) + " " + std::string(action.arguments), action.help, kActionColumn);
    return rows;
}

// The options of the order's figures come first, from OrderOptionRows, then the customer's fields
// and the status. Each customer field names two places: the one in the order that add enters, and
// the one in the request that edit reads.
OptionSection<BookRequest> OptionsOfAdd() {
    // The lambda's return type is spelled out because a deduced one would drop the reference, and
    // the values would be stored in a copy of the inputs.
    OptionSection<BookRequest> add{
        "Options of add:", OrderOptionRows<BookRequest>([](BookRequest& r) -> TOrderInputs& { return r.order.inputs; },
                                                        TakenBy(BookAction::Add))};
    add.options.push_back(CustomerField("--customer", &BookOrder::customer, &BookRequest::customer, true));
    add.options.push_back(CustomerField("--phone", &BookOrder::phone, &BookRequest::phone, true));
    add.options.push_back(CustomerField("--address", &BookOrder::address, &BookRequest::address, true));
    add.options.push_back(CustomerField("--note", &BookOrder::note, &BookRequest::note, false));
    add.options.push_back({"--status", "S", StatusChoices(" or ", " (default)"), TakenBy(BookAction::Add),
                           [](BookRequest& r, Value value) { r.order.status = StatusFrom(value); }});
    return add;
}

// Each option fills its own part of r.filter, so those given together are all kept. --status adds
// to a list instead of replacing it. Ranges are two options, each storing one end, and the help of
// the second speaks for both. --overdue stores today's date when the option is read, so the filter
// keeps that day even if the command runs past midnight.
OptionSection<BookRequest> Filters() {
    // The set for the options both actions take; --spreadsheet at the end names export alone.
    const unsigned filtering = TakenBy(BookAction::List) | TakenBy(BookAction::Export);
    OptionSection<BookRequest> filters{
        "Filters of list and export:",
        {
            {"--status", "S", "orders in this status; may be given again for several", filtering,
             [](BookRequest& r, Value value) { r.filter.statuses << StatusFrom(value); }},
            {"--search", "TEXT", "any part of the number, customer or phone, in any case", filtering,
             [](BookRequest& r, Value value) { r.filter.search = Text(value); }},
            {"--from", "DATE", "", filtering,
             [](BookRequest& r, Value value) { r.filter.from = DateFrom("--from", value); }, kHelpColumn, true},
            {"--to", "DATE", "entered on these days, YYYY-MM-DD, both included", filtering,
             [](BookRequest& r, Value value) { r.filter.to = DateFrom("--to", value); }, 27},
            {"--bin", "", "the orders in the bin instead", filtering,
             [](BookRequest& r, Value) { r.filter.inBin = true; }},
            {"--unpaid", "", "orders whose balance is above zero", filtering,
             [](BookRequest& r, Value) { r.filter.unpaid = true; }},
            {"--overdue", "",
             "orders due before today and not yet Готов (nor Выдан nor\n"
             "Отменён)",
             filtering, [](BookRequest& r, Value) { r.filter.overdueOn = QDate::currentDate(); }},
            {"--due-from", "DATE", "", filtering,
             [](BookRequest& r, Value value) { r.filter.dueFrom = DateFrom("--due-from", value); }, kHelpColumn, true},
            {"--due-to", "DATE", "due on these days, both included", filtering,
             [](BookRequest& r, Value value) { r.filter.dueTo = DateFrom("--due-to", value); }, 35},
            {"--install-from", "DATE", "", filtering,
             [](BookRequest& r, Value value) { r.filter.installFrom = DateFrom("--install-from", value); }, kHelpColumn,
             true},
            {"--install-to", "DATE", "installed on these days", filtering,
             [](BookRequest& r, Value value) { r.filter.installTo = DateFrom("--install-to", value); }, 43},
            {"--sort", "COLUMN[,desc]",
             "number, created, customer, phone, status, total, paid, balance, due\n"
             "or install, ascending or with ,desc descending; default newest first",
             filtering, [](BookRequest& r, Value value) { r.filter.sort = SortFrom(value); }},
            {"--format", "F",
             "list: text (default), json (JSON Lines) or csv; export: csv (default)\n"
             "or jsonl",
             filtering,
             [](BookRequest& r, Value value) {
                 // One option has two sets of words: list takes text, json or csv, export takes
                 // csv or jsonl. Only these two actions take this row, so whatever is not list is
                 // export.
                 if (r.action == BookAction::List) {
                     const std::string format = OneOf("--format", value, {"text", "json", "csv"}, "text, json or csv");
                     // OneOf lets through only the words given to it, so what is neither json nor
                     // csv here is text. A word added to its list needs a case of its own, or it
                     // would pass for text.
                     r.format = format == "json"  ? ListFormat::Json
                                : format == "csv" ? ListFormat::Csv
                                                  : ListFormat::Text;
                 } else {
                     const std::string format = OneOf("--format", value, {"csv", "jsonl"}, "csv or jsonl");
                     // The jsonl of export is a ListFormat value of its own, apart from the Json
                     // of list.
                     r.format = format == "csv" ? ListFormat::Csv : ListFormat::JsonLines;
                 }
             }},
            {"--spreadsheet", "",
             "export: a table for a spreadsheet in a Russian locale instead (a UTF-8\n"
             "byte-order mark, ';' between fields, Russian headings, sums in\n"
             "roubles); it is not read back as an order file",
             TakenBy(BookAction::Export), [](BookRequest& r, Value) { r.spreadsheet = true; }},
        }};
    return filters;
}

// --format and --note stand in other sections too, for other actions. The action sets of rows with
// the same name must not overlap, or one option would have two meanings for one action.
OptionSection<BookRequest> OptionsOfRemnants() {
    // Adding and removing share --count and --note; --colour is for adding alone.
    const unsigned changing = TakenBy(BookAction::AddRemnant) | TakenBy(BookAction::RemoveRemnant);
    return {
        "Options of remnants, add-remnant and remove-remnant:",
        {
            {"--format", "F", "remnants: text (default), json (JSON Lines) or csv", TakenBy(BookAction::Remnants),
             [](BookRequest& r, Value value) {
                 // The same three words as for list, but in a row of its own, because the row of
                 // list and export treats every action other than list as export.
                 const std::string format = OneOf("--format", value, {"text", "json", "csv"}, "text, json or csv");
                 r.format = format == "json" ? ListFormat::Json : format == "csv" ? ListFormat::Csv : ListFormat::Text;
             }},
            {"--history", "",
             "remnants: every change of the store instead, oldest first, with\n"
             "who made it: added and removed by hand, taken and left by plans",
             TakenBy(BookAction::Remnants), [](BookRequest& r, Value) { r.remnantHistory = true; }},
            {"--colour", "C", "add-remnant: the bar's colour; default none", TakenBy(BookAction::AddRemnant),
             [](BookRequest& r, Value value) { r.remnant.colour = Text(value); }},
            {"--count", "N", "how many; default 1", changing,
             [](BookRequest& r, Value value) {
                 // Both ends are allowed, so 1 and 1000000 pass while 0 is refused.
                 r.remnantCount = WholeValue("--count", value, 1, 1000000, "a whole number from 1 to 1000000");
             }},
            {"--note", "TEXT", "why, kept in the store's history", changing,
             [](BookRequest& r, Value value) { r.remnantNote = Text(value); }},
        }};
}

// Puts the command together in the order the help shows it: the usage and actions, then the
// sections as they are pushed. The sets of actions are named just before the sections that use
// them, so an option is opened to another action by changing its set, here or in its row.
CommandOptions<BookRequest> MakeBookOptions() {
    CommandOptions<BookRequest> command;
    command.summary =
        "Usage: korvena-orders [--database DB] ACTION [ARGUMENT]... [OPTION]...\n"
        "Keep the workshop's orders in a book: on this computer, or shared by several desks.\n"
        "\n"
        "Actions:\n" +
        ActionRows();
    command.sections.push_back({"The book:",
                                {{"--database", "DB",
                                  "a SQLite file, or PostgreSQL: a libpq connection string\n"
                                  "(host=... dbname=... or postgresql://...) or a service name from\n"
                                  "pg_service.conf; default $KORVENA_DATABASE, else the user's own book\n"
                                  "in $XDG_DATA_HOME/korvena/orders.sqlite. Passwords belong in\n"
                                  "~/.pgpass, never on the command line",
                                  kAnyAction, [](BookRequest& r, Value value) {
                                      r.database = std::string(value);
                                      // An empty value, as an unset shell variable in quotes
                                      // gives, is refused here instead of going on as the name of
                                      // a book.
                                      if (r.database.empty()) throw UsageError("--database needs a value");
                                  }}}});
    command.sections.push_back(OptionsOfAdd());
    // The price list and the materials file share this set because ReadPrices checks a list's
    // codes against the request's catalogue of materials. --quote, in the same section, is for
    // show alone.
    const unsigned priced = TakenBy(BookAction::Add) | TakenBy(BookAction::Import) | TakenBy(BookAction::SetStatus) |
                            TakenBy(BookAction::Show);
    command.sections.push_back({"Options of add, import, set-status and show:",
                                {
                                    {"--prices", "FILE",
                                     "the price list each order's total is priced with, as korvena-report\n"
                                     "--quote prices it; default the one chosen in the window's settings,\n"
                                     "else the user's $XDG_CONFIG_HOME/korvena/prices.csv, else the\n"
                                     "example installed. An order without a quote (no real door, or no\n"
                                     "usable default list) is kept without a total. From Принят on an\n"
                                     "order keeps the quote it was accepted at (set-status agrees it)\n"
                                     "until its figures change",
                                     priced,
                                     [](BookRequest& r, Value value) {
                                         r.pricesFile = std::string(value);
                                         // ReadPrices takes an empty pricesFile to mean that no
                                         // list was named. Let through, an empty name would
                                         // quietly price by the default list, whose absence is
                                         // forgiven, where a named list that cannot be read ends
                                         // the command.
                                         if (r.pricesFile.empty()) throw UsageError("--prices needs a file name");
                                     }},
                                    {std::string(kMaterialsOptionHelp.name), std::string(kMaterialsOptionHelp.value),
                                     std::string(kMaterialsOptionHelp.help), priced,
                                     [](BookRequest& r, Value value) { r.materialsFile = MaterialsFileFrom(value); }},
                                    {"--quote", "",
                                     "show: print the order's quote instead of its report: the agreed one\n"
                                     "of an accepted order, else priced by --prices",
                                     TakenBy(BookAction::Show), [](BookRequest& r, Value) { r.quote = true; }},
                                }});
    command.sections.push_back(Filters());
    // These options fill the way, date and note of r.payment; the order's number and the amount
    // are arguments of the action.
    const unsigned paying = TakenBy(BookAction::Pay);
    command.sections.push_back({"Options of pay:",
                                {
                                    {"--way", "W", "наличные (default), карта or перевод", paying,
                                     [](BookRequest& r, Value value) {
                                         // An unknown word gives an empty optional and is refused
                                         // before it is dereferenced.
                                         const std::optional<PaymentWay> way = PaymentWayNamed(Text(value));
                                         if (!way) RefuseValue("--way", "наличные, карта or перевод", value);
                                         r.payment.way = *way;
                                     }},
                                    {"--date", "DATE", "the day it was paid, YYYY-MM-DD; default today", paying,
                                     [](BookRequest& r, Value value) { r.payment.date = DateFrom("--date", value); }},
                                    {"--note", "TEXT", "what the payment was for («аванс»)", paying,
                                     [](BookRequest& r, Value value) { r.payment.note = Text(value); }},
                                }});
    // An option that sets a date and the one that clears it write the same field, so the later
    // assignment stands. Clearing stores an empty optional of the date's type. --due takes a day
    // alone, while --install needs the time too and so has its own reader.
    const unsigned dating = TakenBy(BookAction::SetDate);
    command.sections.push_back({"Options of set-date (each change is kept in the order's history):",
                                {
                                    {"--due", "DATE", "the day the order is promised for, YYYY-MM-DD", dating,
                                     [](BookRequest& r, Value value) { r.due = DateFrom("--due", value); }},
                                    {"--install", "\"DATE HH:MM\"", "the fitter's visit", dating,
                                     [](BookRequest& r, Value value) { r.install = InstallFrom(value); }},
                                    {"--clear-due", "", "", dating,
                                     [](BookRequest& r, Value) { r.due = std::optional<QDate>(); }, kHelpColumn, true},
                                    {"--clear-install", "", "take the date away", dating,
                                     [](BookRequest& r, Value) { r.install = std::optional<QDateTime>(); }, 32},
                                }});
    // Used by this section and by the two input options of the next.
    const unsigned importing = TakenBy(BookAction::Import);
    // Both options go through TakeTaken, which keeps them from being combined. Under
    // TakenNumber::Refuse, ImportOrderFile enters nothing when the book already has one of the
    // file's ids.
    command.sections.push_back({"Options of import:",
                                {
                                    {"--renumber", "",
                                     "give an order whose id the book has the next free number; prints\n"
                                     "OLD → NEW for each",
                                     importing, [](BookRequest& r, Value) { TakeTaken(r, TakenNumber::Renumber); }},
                                    {"--skip-existing", "", "leave out the orders whose ids the book has", importing,
                                     [](BookRequest& r, Value) { TakeTaken(r, TakenNumber::Skip); }},
                                }});
    // The two input options pass their own names to TakeOrderFileOption, which stores into
    // r.orderFile. CheckFile later copies those options and adds the file's name from the
    // arguments, so it is not set here.
    command.sections.push_back(
        {"Options of import and show:",
         {
             {"--input-format", "F", "csv or jsonl; default from FILE's extension", importing,
              [](BookRequest& r, Value value) { TakeOrderFileOption("--input-format", value, r.orderFile); }},
             {"--input-encoding", "E", "utf-8 or windows-1251; default as korvena-report detects it", importing,
              [](BookRequest& r, Value value) { TakeOrderFileOption("--input-encoding", value, r.orderFile); }},
             {"--encoding", "E", "show: utf-8 (default) or windows-1251, the bytes of a saved report",
              TakenBy(BookAction::Show),
              [](BookRequest& r, Value value) { r.windows1251 = Windows1251Value("--encoding", value); }},
         }});
    command.sections.push_back(OptionsOfRemnants());
    // A section without a heading, open to every action. It only sets a flag; showing the help is
    // left to the reader of the request.
    command.sections.push_back(
        {"", {{"--help", "", "show this help", kAnyAction, [](BookRequest& r, Value) { r.help = true; }}}});
    command.epilogue =
        "Exit status: 0 on success, 1 when some of the work failed (each failure is reported on\n"
        "standard error; a bad row of FILE as FILE:LINE: message), 2 for a bad command line or a\n"
        "book that cannot be opened.\n";
    // These compare two options, which no storing function can do, as --spreadsheet may come
    // before --format. Each function returns true for a request to refuse: `export --spreadsheet
    // --format jsonl` has JsonLines where Csv is needed. Without --format they read the value
    // r.format started with, so that has to be Csv for export and Text for remnants.
    command.rules = {
        {0, [](const BookRequest& r, const GivenOptions&) { return r.spreadsheet && r.format != ListFormat::Csv; },
         "--spreadsheet is for --format csv"},
        {0, [](const BookRequest& r, const GivenOptions&) { return r.remnantHistory && r.format != ListFormat::Text; },
         "--history of the store is text"},
    };
    return command;
}

}  // namespace

const CommandOptions<BookRequest>& BookOptions() {
    // Built at the first call and not at start-up, because ActionRows reads kBookActions, which is
    // itself filled at start-up. A call from a static initialiser of another file could find that
    // table still empty.
    static const CommandOptions<BookRequest> options = MakeBookOptions();
    return options;
}
