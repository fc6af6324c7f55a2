#pragma once
// What price an order keeps when it is saved: from «Принят» on the quote it was accepted at, until
// its inputs change.

#include "orders/book/BookOrder.h"

#include <QDateTime>

#include <optional>

// The statuses at which an order's quote is agreed; «Отменён» keeps an agreed quote but agrees none.
bool AgreesQuote(OrderStatus status);

struct StoredPrice {
    OrderStatus status = OrderStatus::Calculation;
    std::optional<qint64> total;
    std::optional<AgreedQuote> agreed;
};

struct KeptPrice {
    std::optional<qint64> total;
    std::optional<AgreedQuote> agreed;
    std::optional<PriceChange> change;  // when the price of an accepted order was recomputed
};

// `order` is what is saved, priced now (its total and quote); `stored` the order as the book has it.
KeptPrice PriceKept(const StoredPrice& stored, bool sameInputs, const BookOrder& order, const QDateTime& now);
