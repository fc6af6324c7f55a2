#pragma once
// The book's order the main window holds, kept as a document is: which order it is, what the main
// window showed when it was opened or last saved (so that a change can be told), and whether the
// user has agreed to save changed figures over it. A colour or design the main window shows as the
// order was opened with is saved as the order has it.

#include "calc/OrderInputs.h"
#include "orders/book/BookOrder.h"

#include <QString>

#include <optional>

class OrderBook;

class OpenedOrder {
public:
    bool isOpen() const { return order_.has_value(); }
    // As the book held it when opened or last saved; nullopt when none is open.
    const std::optional<BookOrder>& order() const { return order_; }
    // The book it came from, as messages show it.
    const QString& book() const { return book_; }

    // `shown`: the main window's inputs once the order is put there, which may differ from the
    // stored texts (a size cut to the field's length).
    void open(const BookOrder& order, const TOrderInputs& shown, const QString& book);
    // The main window's order is no book's order any more.
    void leave();
    // The opened order as the book holds it after a change made elsewhere (its status, its
    // customer's fields); what the main window shows is left as it is.
    void update(const BookOrder& order) { order_ = order; }

    // Whether the main window's inputs differ from those of the opened order.
    bool modified(const TOrderInputs& current) const;
    // A save of changed inputs over the opened order asks the user first, once for each order opened.
    bool asksBeforeSaving(const TOrderInputs& current) const;
    void agreeToOverwrite() { overwriteAgreed_ = true; }

    // What a save of the main window's `current` inputs stores: them, but the opened order's own
    // colour while the main window's is as it was opened, and its own design, doors, middle frames
    // and fill texts while the main window's design and those fields are: its texts as they were
    // typed, and a design the main window could not read (a material its catalogue lacks) whole.
    TOrderInputs inputsToSave(const TOrderInputs& current) const;

    // Stores the main window's inputs as inputsToSave gives them, with their quote priced now, over
    // the opened order; says how its agreed price changed, if it did (OrderBook::save). Throws
    // OrderChangedError (the opened order stays as it was, so that nothing is lost) or BookError.
    std::optional<PriceChange> save(OrderBook& book, const TOrderInputs& current, const std::optional<Quote>& quote);
    // Enters `order` (its customer fields) with the main window's inputs as inputsToSave gives them as
    // a new order, which becomes the one open.
    void saveAsNew(OrderBook& book, BookOrder& order, const TOrderInputs& current, const std::optional<Quote>& quote);

private:
    std::optional<BookOrder> order_;
    TOrderInputs shown_;
    QString book_;
    bool overwriteAgreed_ = false;
};
