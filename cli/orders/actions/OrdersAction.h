#pragma once
// One action of korvena-orders. The command opens the book once, as the action asks, reads the
// price list when the action needs one, and then runs the action on them.

#include "cli/orders/BookRequest.h"
#include "orders/book/OrderBook.h"
#include "quote/WorkshopPrices.h"

#include <memory>

class OrdersAction {
public:
    virtual ~OrdersAction() = default;

    // How the book is opened: only entering orders makes a book, so that a mistyped path read or
    // backed up is refused, not made empty.
    virtual BookAccess access() const { return BookAccess::Change; }
    // Whether the price list is read for the action; entering orders, accepting them and showing a
    // quote price them.
    virtual bool needsPrices(const BookRequest&) const { return false; }
    // False, with the reason on standard error, when the request is refused before any book is
    // opened or made for it.
    virtual bool acceptable(const BookRequest&) const { return true; }
    // Returns the exit status; `prices` is null when none were read.
    virtual int run(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) const = 0;
};

// The action the request names; null for help, which needs no book.
std::unique_ptr<OrdersAction> ActionFor(BookAction action);
