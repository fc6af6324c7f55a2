#pragma once
// What one run of korvena-orders was asked to do.

#include "calc/OrderInputs.h"
#include "cli/common/OrderOptions.h"
#include "orders/OrderFile.h"
#include "orders/book/BookOrder.h"
#include "orders/book/Payment.h"
#include "orders/book/Remnants.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class BookAction {
    Help,
    Add,
    Import,
    List,
    Show,
    History,
    SetStatus,
    Edit,
    Delete,
    Restore,
    Export,
    Backup,
    Remnants,
    AddRemnant,
    RemoveRemnant,
    Pay,
    Payments,
    CancelPayment,
    SetDate
};
enum class ListFormat { Text, Json, Csv, JsonLines, Spreadsheet };

struct BookRequest {
    BookAction action = BookAction::Help;
    bool help = false;                   // --help: the action becomes Help once all is read
    std::string database;                // --database; empty for KORVENA_DATABASE or the user's own book
    std::vector<std::string> arguments;  // the action's own: numbers, a file
    BookOrder order;                     // add: the order and its customer
    OrderFilter filter;                  // list, export
    ListFormat format = ListFormat::Text;
    bool spreadsheet = false;  // export --spreadsheet: ListFormat::Spreadsheet once read
    bool windows1251 = false;  // show: the bytes of a saved report file
    bool quote = false;        // show --quote: the order's quote instead of its report
    // edit: the customer's fields given, each replacing the order's
    std::optional<QString> customer, phone, address, note;
    // import's --input-format and --input-encoding, the file being its argument; and the materials
    // catalogue (--materials) every action's orders are calculated with
    OrderFileOptions orderFile;
    OrderStatus status = OrderStatus::Calculation;  // set-status
    TakenNumber taken = TakenNumber::Refuse;        // import: --renumber, --skip-existing
    std::string materialsFile;                      // --materials; empty for the user's own catalogue, else the example
    std::string pricesFile;  // add, import, set-status, show --quote: --prices; empty for the user's own list,
                             // else the example
    // add-remnant and remove-remnant: the remnant given by the arguments, --colour, --count and --note
    RemnantSize remnant;
    bool remnantHistory = false;  // remnants --history: every change of the store instead
    qint64 remnantCount = 1;
    QString remnantNote;
    Payment payment;  // pay: its amount, --way, --date (today when not given) and --note
    // set-date: --due or --clear-due, --install or --clear-install; nullopt for a date left as it is
    std::optional<std::optional<QDate>> due;
    std::optional<std::optional<QDateTime>> install;
};

// Reads the arguments after the program name (UTF-8). Throws UsageError.
BookRequest ParseBookCommand(const std::vector<std::string>& arguments);

// "Расчёт, Принят, В работе, Готов, Выдан or Отменён": every status in its order, for messages,
// `firstNote` after the first.
std::string StatusChoices(std::string_view lastJoin = " or ", std::string_view firstNote = {});
