#pragma once
// The actions of korvena-orders, each with the class that does it, and the options each takes: its
// parser, its --help and the action run are all made from them.

#include "cli/common/OptionTable.h"
#include "cli/orders/BookRequest.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class OrdersAction;

// An action: its word, what does it, the arguments --help names and how many of them it takes.
struct BookActionRow {
    std::string_view word;
    BookAction action;
    std::unique_ptr<OrdersAction> (*make)();
    std::string_view arguments;
    std::string_view help;
    std::size_t least = 0, most = 0;
    bool listed = true;  // shown in --help
};

extern const std::vector<BookActionRow> kBookActions;

// The group of an option that `action` takes; an option's groups are the actions that take it.
constexpr unsigned TakenBy(BookAction action) {
    return 1u << unsigned(action);
}

// --help and --database, taken before or after the action.
inline constexpr unsigned kAnyAction = 1u << 31;

// The status named, as --status and set-status take it; refused with UsageError when none is.
OrderStatus StatusFrom(std::string_view value);

// The options of every action, with the help around them.
const CommandOptions<BookRequest>& BookOptions();
