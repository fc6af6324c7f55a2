#pragma once
// An order as the book keeps it, the filters of its list and its history: its statuses and the
// versions of its inputs and customer fields.

#include "calc/OrderInputs.h"
#include "orders/book/OrderStatus.h"
#include "quote/Quote.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The quote an order was accepted at: its lines and total as they were then.
struct AgreedQuote {
    Quote quote;
    QDateTime when;
};

struct BookOrder {
    QString number;     // "2612-0001"; empty for an order not yet in the book
    QDateTime created;  // when it was entered
    QDateTime changed;  // when it was last saved
    QString customer;
    QString phone;
    QString address;
    QString note;
    OrderStatus status = OrderStatus::Calculation;
    TOrderInputs inputs;  // as the window holds them: Windows-1251 texts, sizes as typed
    // The total of the order's quote in kopecks when it was last saved; nullopt when it had none
    // (no usable price list, no real door) or was saved before the book kept totals.
    std::optional<qint64> total;
    // Given to add and save: the order's quote priced now, as `total` is, which the book takes as
    // the agreed one when the order is accepted (OrderBook::save). Never read back.
    std::optional<Quote> quote;
    // Read back: from «Принят» on, the quote the order was accepted at, which later saves keep
    // (and `total` with it) unless the order's inputs change. nullopt before, and for an order
    // accepted before the book kept quotes or without a quote.
    std::optional<AgreedQuote> agreed;
    qint64 version = 0;  // raised by every save; a save of an older version is refused
    bool inBin = false;
    // Read back: the sum of the payments not cancelled, in kopecks; the book keeps it with every
    // payment entered or cancelled (OrderBook::pay).
    qint64 paid = 0;
    std::optional<QDate> due;          // «срок»: the day it is promised for
    std::optional<QDateTime> install;  // «монтаж»: the day and time of the fitter's visit (minutes)

    // What the customer still owes: the total less what was paid, below zero when overpaid;
    // nullopt for an order without a total.
    std::optional<qint64> balance() const {
        if (!total) return std::nullopt;
        return *total - paid;
    }
};

// What an import does with an order whose number the book already has.
enum class TakenNumber { Refuse, Renumber, Skip };

// What a list is sorted by. Orders of the same key follow in the order of their numbers, the
// same way round.
enum class OrderSortKey { Number, Created, Customer, Phone, Status, Total, Paid, Balance, Due, Install };

struct OrderSort {
    OrderSortKey key = OrderSortKey::Created;
    bool descending = true;
};

// Which orders a list shows, and in which order. Empty members do not filter.
struct OrderFilter {
    QString search;                 // any part of the number, customer or phone, in any case
    QList<OrderStatus> statuses;    // any of these
    std::optional<QDate> from, to;  // entered on these days (local time), both included
    bool inBin = false;             // the bin instead of the book
    bool unpaid = false;            // a balance above zero
    // Due before this day and not yet «Готов» (nor «Выдан» or «Отменён»): the list asks with today.
    std::optional<QDate> overdueOn;
    std::optional<QDate> dueFrom, dueTo;          // due on these days, both included
    std::optional<QDate> installFrom, installTo;  // installed on these days, both included
    OrderSort sort;                               // newest first unless told otherwise
};

struct StatusChange {
    QDateTime when;
    std::optional<OrderStatus> from;  // nullopt when the order was entered
    OrderStatus to = OrderStatus::Calculation;
    QString user;  // the operating-system user
    QString host;  // the computer's name
};

// An order's inputs and customer fields as one save left them.
struct OrderVersion {
    QDateTime when;
    QString user;  // the operating-system user; empty for a version kept before the book kept versions
    QString host;
    QString customer;
    QString phone;
    QString address;
    QString note;
    TOrderInputs inputs;
    std::optional<qint64> total;
};

// What a save did to the price of an order that was already accepted: recomputed (its inputs
// changed, or it was accepted before the book kept quotes) from one total to another.
struct PriceChange {
    std::optional<qint64> before;
    std::optional<qint64> after;
};
