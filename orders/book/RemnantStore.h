#pragma once
// The book's store of remnants: listing it, changing it by hand with every change kept, and accepting a
// cutting plan, which takes the remnants it cuts and adds those it leaves in the one transaction that
// moves its orders on. Every method throws BookError (or one of its kinds); nothing is half done then.
// Two desks that accept plans taking the same remnants are served one after the other: the second finds
// them gone and is refused with StoreChangedError, so that no remnant is ever cut twice.

#include "orders/book/OrderBook.h"
#include "orders/book/Remnants.h"

#include <QList>

class RemnantStore {
public:
    explicit RemnantStore(OrderBook& book) : book_(book) {}

    // Every remnant the store holds (count above 0): bars first, then sheets, each by kind, colour and size,
    // oldest first. Empty for a book read at a schema without a store.
    QList<StoredRemnant> remnants() const;
    // Every change of the store, oldest first.
    QList<RemnantChange> history() const;

    // Puts `count` remnants of the size on the store, as counted by hand; returns the new row's id.
    qint64 add(const RemnantSize& size, qint64 count, const QString& note);
    // Takes `count` of the remnant `id` off the store. Throws BookError when it has fewer, or there is none.
    void remove(qint64 id, qint64 count, const QString& note);

    // Records the plan; returns its number. Its orders must be in the book (OrderNotFoundError), neither in
    // the bin nor cancelled; those before «В работе» move to it, an accepted one agreeing the quote `pricing`
    // gives where it has none. Throws StoreChangedError when the store lacks a remnant the plan takes.
    qint64 accept(const PlanToAccept& plan, const OrderBook::Pricing& pricing = {});

private:
    OrderStatus checkedStatus(const QString& number) const;
    void take(const RemnantCount& used, qint64 plan, qint64 at) const;
    qint64 insert(const RemnantCount& remnant, std::optional<qint64> plan, qint64 at, const QString& note) const;
    void recordChange(qint64 remnant, RemnantChangeKind kind, qint64 count, std::optional<qint64> plan, qint64 at,
                      const QString& note) const;
    QSqlQuery run(const QString& statement, const QVariantList& values, bool writing) const;
    bool hasStore() const;

    OrderBook& book_;
};
