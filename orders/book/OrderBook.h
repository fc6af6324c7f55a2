#pragma once
// The order book: every order kept in a SQL database, SQLite on this computer or PostgreSQL shared
// by several desks. Every method throws BookError (or one of its kinds) when the book cannot do
// what it was asked; nothing is half done then. An order's total is stored as it is given:
// whoever enters or saves an order prices it (OrderTotal), as the book has no price list. The
// book works through its BookConnection; how an order lies in its tables is OrderColumns'.

#include "orders/book/BookAccess.h"
#include "orders/book/BookConnection.h"
#include "orders/book/BookError.h"
#include "orders/book/BookLocation.h"
#include "orders/book/BookOrder.h"
#include "orders/book/BookSchema.h"
#include "orders/book/Payment.h"

#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class OrderNumbering;

class OrderBook : public QObject {
    Q_OBJECT
public:
    // Opens the book, bringing its schema up to date, and making it (the SQLite file, the tables)
    // when `access` is Enter. A book that is only read where it cannot be brought up to date is
    // read as it is: without totals, saved versions or agreed quotes where its schema has none. A
    // book made by a newer version, and a database or file that is none of an order book's, are
    // refused untouched. Throws BookUnavailableError.
    explicit OrderBook(const BookLocation& location, BookAccess access = BookAccess::Enter, QObject* parent = nullptr);
    ~OrderBook() override;
    OrderBook(const OrderBook&) = delete;
    OrderBook& operator=(const OrderBook&) = delete;

    const BookLocation& location() const { return connection_.location(); }
    // This opening made the book: it was not there before.
    bool created() const { return connection_.created(); }

    // Enters a new order. Its number is kept when it has one and no other order has it; otherwise
    // it gets the next free number of the month ("2612-0001"). Sets number, created, changed and
    // version; the status history starts with the order's status.
    void add(BookOrder& order);
    // Enters all the orders or, when any fails, none of them. `progress` is told after each one.
    void addAll(QList<BookOrder>& orders, const std::function<void(int done)>& progress = {});

    // Enters the orders `next` gives, one at a time until it returns false, in one transaction: all
    // of them or, when any fails, none, without holding them all. Each keeps its created and
    // changed when set. `entered` is told of each with the number it came with and the order as
    // entered, or null when it was skipped. With TakenNumber::Refuse a number the book has throws.
    // A SQLite book is marked for the import's time, so that other programs wait for it.
    void importAll(const std::function<bool(BookOrder&)>& next, TakenNumber taken,
                   const std::function<void(const QString& given, const BookOrder* entered)>& entered);
    // Those of `numbers` that orders of the book (or of its bin) have.
    QStringList takenNumbers(const QStringList& numbers) const;
    // A writer on a SQLite book that another program's import holds waits for it as long as it
    // runs, after telling `waiting`; without it, the writer is refused at once with a message.
    void setWaitingForImport(const std::function<void()>& waiting) { connection_.setWaitingForImport(waiting); }
    // Tells `seen` of every statement the book runs from now on, with its values.
    void setStatementSeen(std::function<void(const QString&, const QVariantList&)> seen) {
        connection_.setStatementSeen(std::move(seen));
    }

    // Stores the order over the one with its number. Throws OrderChangedError when someone saved or
    // deleted it since `order.version` was read; `order` is left as it was then. From «Принят» on
    // the order keeps the quote it was accepted at (and its total) while its inputs stay the same;
    // otherwise it takes the total and quote it is given, which become the agreed ones when it is
    // accepted. Returns the recomputed price of an accepted order, for the user to be told.
    std::optional<PriceChange> save(BookOrder& order);

    // The order with this number, in the book or in the bin. Throws OrderNotFoundError.
    BookOrder order(const QString& number) const;

    // The quote of an order's inputs by the price list in use; nullopt when there is none.
    using Pricing = std::function<std::optional<Quote>(const TOrderInputs& inputs)>;

    // Each throws OrderNotFoundError for a number the book does not have. An order accepted
    // without an agreed quote agrees the one `pricing` gives; back to «Расчёт» it has none.
    void setStatus(const QString& number, OrderStatus status, const Pricing& pricing = {});
    void moveToBin(const QString& number);
    void restore(const QString& number);
    // Deletes every order in the bin for good; returns how many there were.
    int emptyBin();

    // Enters a payment of the order, setting its id, when it was entered and by whom; the order's
    // paid sum goes up with it, nothing else of the order changes. Throws OrderNotFoundError, and
    // BookError for an order in the bin, an amount not above zero or a date that is none.
    void pay(const QString& number, Payment& payment);
    // Marks the payment cancelled, keeping it, and takes it off its order's paid sum; returns the
    // order's number. Throws BookError for a payment the book does not have or cancelled already.
    QString cancelPayment(qint64 id);
    // The order's payments, cancelled ones included, in the order they were entered. Throws
    // OrderNotFoundError.
    QList<Payment> payments(const QString& number) const;
    // Sets («срок», «монтаж») or clears (nullopt) one of the order's dates; a change is kept in
    // dateChanges as a status change is in history. Throws OrderNotFoundError.
    void setDue(const QString& number, const std::optional<QDate>& due);
    void setInstall(const QString& number, const std::optional<QDateTime>& install);
    QList<DateChange> dateChanges(const QString& number) const;

    QList<StatusChange> history(const QString& number) const;
    // Every version of the order's inputs and customer fields that was saved, oldest first: one
    // for each add and each save that changed them (or the total). Throws OrderNotFoundError.
    QList<OrderVersion> versions(const QString& number) const;

    // The orders the filter lets through, newest first: `limit` of them (all for -1) after
    // `after` when given, so that a list can fetch them page by page.
    QList<BookOrder> orders(const OrderFilter& filter, int limit = -1, const BookOrder* after = nullptr) const;
    qint64 count(const OrderFilter& filter) const;
    // Whether any of the orders the filter lets through has a colour or a design.
    bool holdsDesigns(const OrderFilter& filter) const;

    // A consistent copy of a SQLite book into a new file, while others use it. Throws BookError
    // for PostgreSQL (pg_dump does that) or when the file cannot be written.
    void backup(const QString& path) const;

    // Emits ordersChanged when another program has written to a SQLite book since it was opened
    // or last checked; cheap enough to call every second. PostgreSQL tells of other desks' changes
    // itself.
    void checkForOtherChanges();

signals:
    // Orders were added or changed, by this book or by another desk (PostgreSQL) or program
    // (SQLite, once checkForOtherChanges is called).
    void ordersChanged();

private:
    friend class RemnantStore;

    void addInTransaction(BookOrder& order, const QDateTime& now, qint64 at, OrderNumbering& numbering);
    void agreeQuote(const QString& number, const Pricing& pricing, qint64 at);
    void moveStatus(const QString& number, OrderStatus before, OrderStatus status, const Pricing& pricing, qint64 at);
    void recordStatus(const QString& number, std::optional<OrderStatus> from, OrderStatus to, qint64 at);
    void recordVersion(const BookOrder& order, qint64 at);
    void changeOne(const QString& number, const std::function<void(qint64 at, OrderStatus status)>& change);
    void setDate(const QString& number, OrderDate which, const QString& text);
    QString whereClause(const OrderFilter& filter, QVariantList& values) const;
    QString searchCondition(const QString& folded, QVariantList& values) const;
    QSqlQuery run(const QString& statement, const QVariantList& values, bool writing) const;
    [[noreturn]] void refuseUnknown(const QString& number) const;

    BookConnection connection_;
    QString user_;
    QString host_;
};
