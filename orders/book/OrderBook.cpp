/*
 * Keeps the orders of one book in its database, SQLite or PostgreSQL. A call that changes the book
 * reconnects if the connection was lost, does its work inside one BookTransaction, commits, and
 * emits ordersChanged after the transaction's block has closed, so that a listener reading the
 * book again finds the finished change. Rows of history are written in the same transaction as the
 * change they tell of. Reading calls fit their columns and conditions to the schema the connection
 * reports, since a book may be older than the program. An order's version number ties the two
 * together: changes raise it, and save refuses an order read at another one.
 */
#include "orders/book/OrderBook.h"

#include "orders/book/AgreedPrice.h"
#include "orders/book/AgreedQuoteText.h"
#include "orders/book/BackupFile.h"
#include "orders/book/BookSchema.h"
#include "orders/book/ImportMark.h"
#include "orders/book/OrderColumns.h"
#include "orders/book/OrderListQuery.h"
#include "orders/book/OrderNumbering.h"
#include "orders/book/SearchText.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QSysInfo>
#include <QVariant>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace {

QString OperatingSystemUser() {
    // getpwuid gives null for a user id without an account entry, as can happen in a container;
    // the number is kept then, so that the history still tells users apart.
    if (const passwd* entry = getpwuid(geteuid())) return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(geteuid());
}

// The columns are passed as positions in the caller's SELECT. NULL is tested for before reading,
// because toLongLong would make a missing total 0, which is a price, not the lack of one.
StoredPrice StoredPriceOf(const QSqlQuery& row, int statusColumn, int agreedColumn, int totalColumn) {
    StoredPrice stored;
    stored.status = StatusFromValue(row.value(statusColumn));
    if (!row.value(totalColumn).isNull()) stored.total = row.value(totalColumn).toLongLong();
    if (!row.value(agreedColumn).isNull()) stored.agreed = AgreedQuoteFromText(row.value(agreedColumn).toString());
    return stored;
}

// PostgreSQL keeps no NUL character in a text; SQLite would, but then the two engines would differ.
void RefuseNulCharacters(const BookOrder& order) {
    const std::pair<const QString*, const char*> fields[] = {{&order.number, "number"},
                                                             {&order.customer, "customer's name"},
                                                             {&order.phone, "phone"},
                                                             {&order.address, "address"},
                                                             {&order.note, "note"}};
    // Goes by the same index as `fields`: a field added there needs its Russian word at the same
    // place here.
    const char* const russian[] = {"номер", "имя заказчика", "телефон", "адрес", "примечание"};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        if (fields[i].first->contains(QChar(0)))
            throw BookError(QStringLiteral("the %1 holds a NUL character").arg(QLatin1String(fields[i].second)),
                            QStringLiteral("%1 содержит символ NUL").arg(QString::fromUtf8(russian[i])));
}

// In the book and in the bin.
qint64 AllOrders(const OrderBook& book) {
    // A filter shows either the book or the bin, never both, so the total takes two counts.
    OrderFilter bin;
    bin.inBin = true;
    return book.count({}) + book.count(bin);
}

}  // namespace

// The connection is given a callback that emits ordersChanged, so the signal can also come from
// outside this class's own writes. The user and computer are read once and go into the history
// rows written through this object.
OrderBook::OrderBook(const BookLocation& location, BookAccess access, QObject* parent)
    : QObject(parent),
      connection_(location, access, [this] { emit ordersChanged(); }),
      user_(OperatingSystemUser()),
      host_(QSysInfo::machineHostName()) {}

OrderBook::~OrderBook() = default;

void OrderBook::checkForOtherChanges() {
    if (connection_.sqliteChangedElsewhere()) emit ordersChanged();
}

QSqlQuery OrderBook::run(const QString& statement, const QVariantList& values, bool writing) const {
    return connection_.run(statement, values, writing);
}

// Goes the way of a list of one. The caller's order is replaced only after addAll has returned, so
// a failure leaves it as it was.
void OrderBook::add(BookOrder& order) {
    QList<BookOrder> orders{order};
    addAll(orders);
    order = orders.front();
}

// The work is done on a copy, handed back only after the commit: when something throws, the
// caller's orders still have their old numbers and dates. `progress` gets the count of orders
// written so far, which are not committed yet.
void OrderBook::addAll(QList<BookOrder>& orders, const std::function<void(int)>& progress) {
    for (const BookOrder& order : orders) RefuseNulCharacters(order);
    connection_.reconnectIfLost();
    QList<BookOrder> added = orders;
    // Empty dates make addInTransaction enter the orders as of now. An import leaves them alone,
    // and so keeps the dates it brings.
    for (BookOrder& order : added) order.created = order.changed = QDateTime();
    {
        BookTransaction writing(connection_);
        OrderNumbering numbering(connection_);
        // Orders entered together are entered at one moment, so that the list keeps them in the
        // order of their numbers, as it showed them where they came from.
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 at = now.toMSecsSinceEpoch();
        for (int i = 0; i < added.size(); ++i) {
            // A number the book already has is dropped instead of refused, and addInTransaction
            // then gives the order the next one.
            if (!added[i].number.isEmpty() && numbering.taken(added[i].number)) added[i].number.clear();
            addInTransaction(added[i], now, at, numbering);
            if (progress) progress(i + 1);
        }
        writing.commit();
    }
    orders = added;
    emit ordersChanged();
}

// Orders are pulled one at a time from `next`, which fills its argument and returns false at the
// end, so they need not all be in memory. They share one transaction: a refused number or a NUL
// character in the last order leaves the function before the commit of the first. `entered` is
// told of each order before that commit, with a null order for a skipped one, so its news is final
// only when importAll returns.
void OrderBook::importAll(const std::function<bool(BookOrder&)>& next, TakenNumber taken,
                          const std::function<void(const QString& given, const BookOrder* entered)>& entered) {
    connection_.reconnectIfLost();
    // Stands outside the transaction's block, so the mark is taken before the writing begins and
    // is still held when the commit is done. It stays empty on PostgreSQL.
    std::optional<ImportMark> mark;
    if (connection_.engine() == BookEngine::Sqlite)
        mark.emplace(connection_.location().sqlitePath, connection_.waitingForImport());
    connection_.setImporting(true);
    // Clears the flag on every way out, also when `next`, `entered` or a statement throws;
    // otherwise the connection would go on as if importing.
    const auto notImporting = qScopeGuard([this] { connection_.setImporting(false); });
    {
        BookTransaction writing(connection_);
        OrderNumbering numbering(connection_);
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 at = now.toMSecsSinceEpoch();
        // The order is reset in the loop's header, which also runs after `continue`, so no field
        // of one order slips into the next where `next` sets nothing.
        for (BookOrder order; next(order); order = {}) {
            RefuseNulCharacters(order);
            // Kept before the number is cleared or given, so that `entered` can match the number
            // in the source with the one in the book.
            const QString given = order.number;
            if (!given.isEmpty() && numbering.taken(given)) {
                if (taken == TakenNumber::Refuse)
                    throw BookError(
                        QStringLiteral("an order numbered %1 is in the book already, or twice in the import")
                            .arg(given),
                        QStringLiteral("заказ с номером %1 уже есть в книге или дважды в импорте").arg(given));
                if (taken == TakenNumber::Skip) {
                    entered(given, nullptr);
                    continue;
                }
                // TakenNumber::Renumber is the case left: with an empty number the order gets the
                // next one below.
                order.number.clear();
            }
            addInTransaction(order, now, at, numbering);
            entered(given, &order);
        }
        writing.commit();
    }
    emit ordersChanged();
}

// A few hundred at a time: one statement each, few round trips, and no limit on its values passed.
QStringList OrderBook::takenNumbers(const QStringList& numbers) const {
    connection_.reconnectIfLost();
    constexpr int kAtOnce = 500;
    QStringList found;
    // 1200 numbers make three queries, of 500, 500 and 200 values, and an empty list makes none.
    // The numbers found come in the database's order, not in that of the argument.
    for (qsizetype first = 0; first < numbers.size(); first += kAtOnce) {
        const QStringList some = numbers.mid(first, kAtOnce);
        QVariantList values;
        for (const QString& number : some) values << number;
        QSqlQuery query = run(QStringLiteral("SELECT number FROM orders WHERE number IN (%1)")
                                  .arg(QStringList(some.size(), QStringLiteral("?")).join(u',')),
                              values, false);
        while (query.next()) found << query.value(0).toString();
    }
    return found;
}

// The order's number is free or empty (then it gets the next one); its times are kept when set.
// An order entered accepted is accepted at the quote it is entered with. `at` is `now` in
// milliseconds. Each conversion of a local time looks up the time zone (a stat of its file), so
// a time that is `now` or the order's creation is taken as it is.
void OrderBook::addInTransaction(BookOrder& order, const QDateTime& now, qint64 at, OrderNumbering& numbering) {
    if (order.number.isEmpty()) order.number = numbering.next(now);
    const std::optional<MonthAndSerial> monthAndSerial = MonthAndSerialOf(order.number);
    // Done for a number just given and for one the order brought alike; one that is not of the
    // book's own form passes nullopt.
    numbering.countOn(monthAndSerial);
    // A missing creation time becomes now, and a missing time of change becomes the creation: an
    // order that brings only a creation on 1 May is also changed on 1 May.
    const qint64 created = order.created.isValid() ? order.created.toMSecsSinceEpoch() : at;
    const qint64 changed = order.changed.isValid() ? order.changed.toMSecsSinceEpoch() : created;
    order.created = created == at ? now : QDateTime::fromMSecsSinceEpoch(created);
    order.changed = changed == created ? order.created : QDateTime::fromMSecsSinceEpoch(changed);
    order.version = 1;
    order.inBin = false;
    std::optional<AgreedQuote> agreed;
    // Agreed at the order's creation, which for an imported order may lie long before now.
    if (order.quote && AgreesQuote(order.status)) agreed = AgreedQuote{*order.quote, order.created};
    order.quote.reset();
    if (agreed) order.agreed = agreed;
    // The three values added stand in the order of the INSERT below, after EnteredColumns: month,
    // serial, search_text. A number not of the book's form leaves month and serial NULL, written
    // as nulls that carry their type.
    QVariantList values = EnteredValues({order, created, changed, agreed});
    values << (monthAndSerial ? QVariant(monthAndSerial->month) : QVariant(QMetaType(QMetaType::QString)))
           << (monthAndSerial ? QVariant(monthAndSerial->serial) : QVariant(QMetaType(QMetaType::LongLong)))
           << SearchColumn(order.number, order.customer, order.phone);
    const QVariantList versionValues = VersionValues(order);
    // Built once, on the first call, with as many placeholders as that order had values. The
    // number of values must therefore never depend on the order.
    static const QString insert = QStringLiteral("INSERT INTO orders (%1, month, serial, search_text) VALUES (%2)")
                                      .arg(EnteredColumns(), Placeholders(values.size()));
    if (connection_.engine() == BookEngine::Sqlite) {
        // The start of its history goes by the id just given, not by looking the number up again.
        const QVariant id = run(insert, values, true).lastInsertId();
        run(QStringLiteral("INSERT INTO status_changes (order_id, at, from_status, to_status, os_user, host) "
                           "VALUES (?, ?, NULL, ?, ?, ?)"),
            {id, at, int(order.status), user_, host_}, true);
        static const QString version = QStringLiteral(
                                           "INSERT INTO order_versions (order_id, at, os_user, host, %1) "
                                           "VALUES (?, ?, ?, ?, %2)")
                                           .arg(VersionColumns(), Placeholders(versionValues.size()));
        run(version, QVariantList{id, at, user_, host_} + versionValues, true);
        return;
    }
    // On PostgreSQL the order and the start of its history go in one statement: a round trip to
    // the server costs more than the work of either.
    values << at << int(order.status) << user_ << host_ << at << user_ << host_ << versionValues;
    // `added` hands the new id to both history rows. PostgreSQL carries out a writing part of WITH
    // even when nothing reads from it, which `started` relies on.
    static const QString withHistory =
        QStringLiteral(
            "WITH added AS (%1 RETURNING id), "
            "started AS (INSERT INTO status_changes (order_id, at, from_status, to_status, os_user, host) "
            "SELECT id, ?, NULL, ?, ?, ? FROM added) "
            "INSERT INTO order_versions (order_id, at, os_user, host, %2) "
            "SELECT id, ?, ?, ?, %3 FROM added")
            .arg(insert, VersionColumns(), Placeholders(versionValues.size()));
    run(withHistory, values, true);
}

// The id is looked up inside the INSERT, so a number the book does not have adds no row and raises
// no error. The callers here have found the order earlier in the same transaction.
void OrderBook::recordStatus(const QString& number, std::optional<OrderStatus> from, OrderStatus to, qint64 at) {
    run(QStringLiteral("INSERT INTO status_changes (order_id, at, from_status, to_status, os_user, host) "
                       "SELECT id, ?, ?, ?, ?, ? FROM orders WHERE number = ?"),
        {at, from ? QVariant(int(*from)) : QVariant(QMetaType(QMetaType::Int)), int(to), user_, host_, number}, true);
}

// Stores the full set of version fields, not what differs from the version before, so each row can
// be read by itself. As in recordStatus, an unknown number adds nothing.
void OrderBook::recordVersion(const BookOrder& order, qint64 at) {
    const QVariantList values = VersionValues(order);
    static const QString statement = QStringLiteral(
                                         "INSERT INTO order_versions (order_id, at, os_user, host, %1) "
                                         "SELECT id, ?, ?, ?, %2 FROM orders WHERE number = ?")
                                         .arg(VersionColumns(), Placeholders(values.size()));
    run(statement, QVariantList{at, user_, host_} + values + QVariantList{order.number}, true);
}

// Writes back an order that was read earlier, provided nobody has changed it since. The work goes
// into `saved`, and `order` takes it over only after the commit, so a refused or failed save
// leaves the caller's order with its old version. What is returned is PriceKept's word on the
// price.
std::optional<PriceChange> OrderBook::save(BookOrder& order) {
    RefuseNulCharacters(order);
    connection_.reconnectIfLost();
    BookOrder saved = order;
    std::optional<PriceChange> change;
    {
        BookTransaction writing(connection_);
        // Its columns are used by position below: 0 version, 1 status, 2 in_bin, 3 agreed_quote,
        // and the version's columns from 4 on. A column put in front of those shifts every number
        // passed on.
        QSqlQuery current =
            run(QStringLiteral("SELECT version, status, in_bin, agreed_quote, %1 FROM orders WHERE number = ?")
                    .arg(VersionColumns()),
                {order.number}, true);
        // Refused when the row is gone, has another version or lies in the bin. Two desks open an
        // order at version 4 and the first saves it as 5; the second still brings 4, finds 5 and
        // is stopped before it overwrites the first one's work.
        if (!current.next() || current.value(0).toLongLong() != order.version || current.value(2).toInt() != 0)
            throw OrderChangedError(
                QStringLiteral("order %1 was changed or deleted by someone else since it was opened; reload it")
                    .arg(order.number),
                QStringLiteral("Заказ %1 изменён или удалён на другом рабочем месте, пока он был открыт. "
                               "Загрузите его заново.")
                    .arg(order.number));
        const auto before = OrderStatus(current.value(1).toInt());
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 at = now.toMSecsSinceEpoch();
        const KeptPrice kept = PriceKept(StoredPriceOf(current, 1, 3, 4 + TotalAmongVersionColumns()),
                                         SameInputs(current, 4, order), order, now);
        // Total and agreed quote come from PriceKept, not from the order passed in, so an agreed
        // price is not replaced just because the caller holds another total.
        saved.total = kept.total;
        saved.agreed = kept.agreed;
        saved.quote.reset();
        change = kept.change;
        // Compared only now that the total is settled, so a save that changes nothing but the
        // total leaves a version too. A change of status alone leaves none; it has its own
        // history.
        const bool newVersion = !HoldsValues(current, 4, VersionValues(saved));
        // The version read above is the stored one, which the write transaction keeps as it is.
        saved.version = order.version + 1;
        static const QString update =
            QStringLiteral("UPDATE orders SET %1, search_text = ? WHERE number = ?").arg(SavedAssignments());
        // SavedValues fills the placeholders of SavedAssignments, and the two values after it are
        // the search text and the number. The search text is made anew on each save, or a search
        // would go on finding the old customer or phone.
        run(update,
            SavedValues({saved, 0, at, saved.agreed}) +
                QVariantList{SearchColumn(order.number, order.customer, order.phone), order.number},
            true);
        // `before` was read in this transaction, so the history row starts from the stored status,
        // not from what the caller remembers.
        if (before != order.status) recordStatus(order.number, before, order.status, at);
        if (newVersion) recordVersion(saved, at);
        writing.commit();
        saved.changed = now;
    }
    // With the new version taken over, the caller can save the same order again without loading
    // it.
    order = saved;
    emit ordersChanged();
    return change;
}

// Asks by the number alone, so an order in the bin is found as well; its inBin tells.
BookOrder OrderBook::order(const QString& number) const {
    connection_.reconnectIfLost();
    QSqlQuery query =
        run(QStringLiteral("SELECT %1 FROM orders WHERE number = ?").arg(ReadColumns(connection_.schema())), {number},
            false);
    if (!query.next()) refuseUnknown(number);
    return OrderFromRow(query);
}

// Always throws, so the code after a call may count on the order being there.
void OrderBook::refuseUnknown(const QString& number) const {
    throw OrderNotFoundError(QStringLiteral("no order numbered %1 in the book").arg(number),
                             QStringLiteral("в книге нет заказа с номером %1").arg(number));
}

// Changes one order in its own transaction; `change` runs once the order is known to be there.
void OrderBook::changeOne(const QString& number, const std::function<void(qint64 at, OrderStatus status)>& change) {
    connection_.reconnectIfLost();
    {
        BookTransaction writing(connection_);
        QSqlQuery current = run(QStringLiteral("SELECT status FROM orders WHERE number = ?"), {number}, true);
        if (!current.next()) refuseUnknown(number);
        // The time is taken once and handed on, so that the order's row and its history carry the
        // same moment. No version is compared, unlike in save: the change applies to the order as
        // it stands.
        change(QDateTime::currentMSecsSinceEpoch(), OrderStatus(current.value(0).toInt()));
        writing.commit();
    }
    emit ordersChanged();
}

void OrderBook::setStatus(const QString& number, OrderStatus status, const Pricing& pricing) {
    changeOne(number, [&](qint64 at, OrderStatus before) { moveStatus(number, before, status, pricing, at); });
}

// Within the caller's transaction.
void OrderBook::moveStatus(const QString& number, OrderStatus before, OrderStatus status, const Pricing& pricing,
                           qint64 at) {
    // Setting the status an order already has writes nothing: no new version and no row of
    // history.
    if (before == status) return;
    // The raised version makes a save from a window that opened the order earlier fail, instead of
    // putting the old status back.
    run(QStringLiteral("UPDATE orders SET status = ?, changed = ?, version = version + 1 WHERE number = ?"),
        {int(status), at, number}, true);
    recordStatus(number, before, status, at);
    // Back in Calculation the order loses its agreed quote, so that a later acceptance agrees a
    // new one instead of finding the old; the total stays as it is. With an empty `pricing` the
    // status still changes, but no quote is agreed.
    if (status == OrderStatus::Calculation)
        run(QStringLiteral("UPDATE orders SET agreed_quote = NULL WHERE number = ?"), {number}, true);
    else if (AgreesQuote(status) && pricing) agreeQuote(number, pricing, at);
}

// The quote of the order as it stands, agreed now, unless it has one already.
void OrderBook::agreeQuote(const QString& number, const Pricing& pricing, qint64 at) {
    QSqlQuery current = run(
        QStringLiteral("SELECT agreed_quote, %1 FROM orders WHERE number = ?").arg(ReadColumns(connection_.schema())),
        {number}, true);
    if (!current.next() || !current.value(0).isNull()) return;
    // Position 1, because agreed_quote stands before the columns OrderFromRow reads.
    const BookOrder order = OrderFromRow(current, 1);
    // The row has been copied; the query is closed before the same row is updated.
    current.finish();
    const std::optional<Quote> quote = pricing(order.inputs);
    // An order that cannot be priced stays accepted without an agreed quote and keeps its total.
    if (!quote) return;
    const AgreedQuote agreed{*quote, QDateTime::fromMSecsSinceEpoch(at)};
    // The version is not raised here, as moveStatus has just done so in the same transaction.
    run(QStringLiteral("UPDATE orders SET agreed_quote = ?, total = ? WHERE number = ?"),
        {AgreedQuoteText(agreed), qint64(quote->total), number}, true);
    // A total agreed by another list than the one it was saved with is a version of its own.
    if (order.total != quote->total) {
        // Saved at 5000000 kopecks and agreed at 5200000, the order gets one more version with the
        // same inputs and the new total.
        BookOrder priced = order;
        priced.total = quote->total;
        recordVersion(priced, at);
    }
}

// Only marks the row: the order, its history and its number stay in the book until emptyBin. With
// the mark and the raised version, a window that still has the order open can no longer save it.
void OrderBook::moveToBin(const QString& number) {
    changeOne(number, [&](qint64 at, OrderStatus) {
        run(QStringLiteral("UPDATE orders SET in_bin = 1, changed = ?, version = version + 1 WHERE number = ?"),
            {at, number}, true);
    });
}

// Takes back the mark alone, so the order returns with the status, price and history it had.
// Restoring one that is not in the bin still raises its version.
void OrderBook::restore(const QString& number) {
    changeOne(number, [&](qint64 at, OrderStatus) {
        run(QStringLiteral("UPDATE orders SET in_bin = 0, changed = ?, version = version + 1 WHERE number = ?"),
            {at, number}, true);
    });
}

int OrderBook::emptyBin() {
    connection_.reconnectIfLost();
    int emptied = 0;
    {
        BookTransaction writing(connection_);
        // These rows go before their orders, because they refer to them and the subquery finds
        // them through orders still marked in the bin. A new table with an order_id has to be
        // added here.
        for (const char* table : {"status_changes", "order_versions", "payments", "date_changes"})
            run(QStringLiteral("DELETE FROM %1 WHERE order_id IN (SELECT id FROM orders WHERE in_bin = 1)")
                    .arg(QLatin1String(table)),
                {}, true);
        // The result counts orders only, not the rows of history removed with them.
        emptied = run(QStringLiteral("DELETE FROM orders WHERE in_bin = 1"), {}, true).numRowsAffected();
        writing.commit();
    }
    emit ordersChanged();
    return emptied;
}

QList<StatusChange> OrderBook::history(const QString& number) const {
    connection_.reconnectIfLost();
    // Asked separately, since an empty answer from the join below could not tell an unknown number
    // from an order without rows.
    if (!run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, false).next()) refuseUnknown(number);
    // Sorted by id, the order in which the changes were entered; times may be equal, or run
    // backwards when the clocks of two computers differ.
    QSqlQuery query = run(QStringLiteral("SELECT c.at, c.from_status, c.to_status, c.os_user, c.host "
                                         "FROM status_changes c JOIN orders o ON o.id = c.order_id "
                                         "WHERE o.number = ? ORDER BY c.id"),
                          {number}, false);
    QList<StatusChange> changes;
    while (query.next()) {
        StatusChange change;
        change.when = FromMilliseconds(query.value(0));
        if (!query.value(1).isNull()) change.from = OrderStatus(query.value(1).toInt());
        change.to = OrderStatus(query.value(2).toInt());
        change.user = query.value(3).toString();
        change.host = query.value(4).toString();
        changes << change;
    }
    return changes;
}

QList<OrderVersion> OrderBook::versions(const QString& number) const {
    connection_.reconnectIfLost();
    if (!run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, false).next()) refuseUnknown(number);
    // Checked after the number, so an unknown order is refused in an older book as well. Such a
    // book has no order_versions table to ask.
    if (connection_.schema() < kFirstSchemaWithVersions) return {};
    const QString statement = QStringLiteral(
                                  "SELECT v.at, v.os_user, v.host, %1 "
                                  "FROM order_versions v JOIN orders o ON o.id = v.order_id "
                                  "WHERE o.number = ? ORDER BY v.id")
                                  .arg(VersionReadColumns(connection_.schema(), QStringLiteral("v.")));
    QSqlQuery query = run(statement, {number}, false);
    QList<OrderVersion> versions;
    while (query.next()) {
        // The version's columns start at 3, after the time, user and host read below.
        OrderVersion version = VersionFromRow(query, 3);
        version.when = FromMilliseconds(query.value(0));
        version.user = query.value(1).toString();
        version.host = query.value(2).toString();
        versions << version;
    }
    return versions;
}

// The condition that an order's search column holds `folded`, its value appended to `values`. Nothing in
// the text is taken for a wildcard or an operator. A text of three characters or more is found through the
// trigram index; a shorter one, which has no trigram, and a book of an older schema are searched order by order.
QString OrderBook::searchCondition(const QString& folded, QVariantList& values) const {
    // Counted in whole characters, not in QChars: two emoji are four QChars but only two
    // characters, too few for a trigram, and so are searched order by order.
    const bool indexed = connection_.schema() >= kFirstSchemaWithSearchIndex && folded.toUcs4().size() >= 3;
    const bool sqlite = connection_.engine() == BookEngine::Sqlite;
    if (!indexed) {
        values << folded;
        return sqlite ? QStringLiteral("instr(search_text, ?) > 0") : QStringLiteral("strpos(search_text, ?) > 0");
    }
    // A quote in the text is doubled, or it would end the phrase: 5"x is passed as "5""x".
    if (sqlite) {
        // One quoted phrase: the trigram table finds the rows holding it as a substring.
        values << u'"' + QString(folded).replace(u'"', QStringLiteral("\"\"")) + u'"';
        return QStringLiteral("id IN (SELECT rowid FROM orders_search WHERE orders_search MATCH ?)");
    }
    // The backslash has to be doubled first; done last, it would also double those set before "%"
    // and "_". The text 50%_a becomes 50\%\_a, and the "%" put on each side lets it stand anywhere
    // in the column.
    QString pattern = folded;
    pattern.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    values << u'%' + pattern + u'%';
    // OFFSET 0 keeps the search apart from the list's order: planned for any text, as a prepared statement is,
    // the list would otherwise be walked in its order with every order's text compared.
    return QStringLiteral("id IN (SELECT id FROM orders WHERE search_text LIKE ? ESCAPE '\\' OFFSET 0)");
}

// The WHERE clause of a filter, its values appended to `values`.
QString OrderBook::whereClause(const OrderFilter& filter, QVariantList& values) const {
    // Placeholders are filled by position, so each condition must append its values in the same
    // step, and a caller's own conditions and values come after these.
    QStringList conditions{QStringLiteral("in_bin = ?")};
    values << (filter.inBin ? 1 : 0);
    if (!filter.search.isEmpty()) conditions << searchCondition(FoldedForSearch(filter.search), values);
    if (!filter.statuses.isEmpty()) {
        QStringList marks;
        for (const OrderStatus status : filter.statuses) {
            marks << QStringLiteral("?");
            values << int(status);
        }
        conditions << QStringLiteral("status IN (%1)").arg(marks.join(u','));
    }
    if (filter.from) {
        conditions << QStringLiteral("created >= ?");
        values << filter.from->startOfDay().toMSecsSinceEpoch();
    }
    // The last day counts in full, so the bound is the start of the next one, left out itself: up
    // to 5 March means before 6 March 00:00. The next day is asked for instead of adding 24 hours,
    // as a day on which the clocks change is shorter or longer.
    if (filter.to) {
        conditions << QStringLiteral("created < ?");
        values << filter.to->addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    AppendMoneyAndDateConditions(filter, connection_.schema(), conditions, values);
    return conditions.join(QStringLiteral(" AND "));
}

// Returns one page of the list. `after` is the last order of the page before, and the condition
// made from it goes on behind that order; it fits only when the filter's sort is the same for both
// pages.
QList<BookOrder> OrderBook::orders(const OrderFilter& filter, int limit, const BookOrder* after) const {
    connection_.reconnectIfLost();
    QVariantList values;
    QString where = whereClause(filter, values);
    if (after) where += QStringLiteral(" AND ") + AfterCondition(filter.sort, connection_.schema(), *after, values);
    QString statement =
        QStringLiteral("SELECT %1 FROM orders WHERE %2 ORDER BY %3")
            .arg(ReadColumns(connection_.schema()), where, OrderByClause(filter.sort, connection_.schema()));
    // A negative limit means the whole list. The placeholder is the last in the statement, so its
    // value has to be appended last too.
    if (limit >= 0) {
        statement += QStringLiteral(" LIMIT ?");
        values << limit;
    }
    QSqlQuery query = run(statement, values, false);
    QList<BookOrder> found;
    while (query.next()) found << OrderFromRow(query);
    return found;
}

// Uses the same conditions as the list, so the number agrees with what orders would return without
// a limit; the filter's sort has no effect.
qint64 OrderBook::count(const OrderFilter& filter) const {
    connection_.reconnectIfLost();
    QVariantList values;
    const QString where = whereClause(filter, values);
    QSqlQuery query = run(QStringLiteral("SELECT count(*) FROM orders WHERE %1").arg(where), values, false);
    return query.next() ? query.value(0).toLongLong() : 0;
}

// A colour alone is enough for true, even without a design. A book older than these columns
// answers false without a query, as naming them would fail, and LIMIT 1 ends the search at the
// first order found.
bool OrderBook::holdsDesigns(const OrderFilter& filter) const {
    if (connection_.schema() < kFirstSchemaWithDesign) return false;
    connection_.reconnectIfLost();
    QVariantList values;
    const QString where = whereClause(filter, values);
    return run(QStringLiteral("SELECT 1 FROM orders WHERE %1 AND (colour <> '' OR design <> '') LIMIT 1").arg(where),
               values, false)
        .next();
}

// The copy is kept only when it opens as an order book with the book's orders. Other desks may add
// or delete orders while it is made, so it holds as many as the book did at some moment between the
// counts before and after.
void OrderBook::backup(const QString& path) const {
    if (connection_.engine() != BookEngine::Sqlite)
        throw BookError(QStringLiteral("a PostgreSQL book is backed up with pg_dump"),
                        QStringLiteral("книгу заказов на сервере PostgreSQL сохраняет pg_dump"));
    // The copy is made under a temporary path and gets its own name only in publish, so leaving
    // early by an exception keeps a doubtful copy from being published.
    BackupFile file(path);
    const qint64 before = AllOrders(*this);
    connection_.copyInto(file.temporaryPath());
    const qint64 after = AllOrders(*this);
    BookLocation copy;
    copy.sqlitePath = file.temporaryPath();
    copy.shownConnection = path;
    // The copy is opened as a book of its own, and as a temporary it is closed again at the end of
    // this line, before the file is published.
    const qint64 copied = AllOrders(OrderBook(copy, BookAccess::Inspect));
    // With 120 orders before and 123 after, a copy of 121 is kept and one of 119 is refused.
    // Orders may also have been deleted meanwhile, so either count can be the smaller.
    if (copied < std::min(before, after) || copied > std::max(before, after))
        throw BookError(
            QStringLiteral("the copy %1 holds %2 orders and the book %3; it was not kept")
                .arg(path)
                .arg(copied)
                .arg(after),
            QStringLiteral("в копии %1 заказов: %2, в книге: %3; копия не сохранена").arg(path).arg(copied).arg(after));
    file.publish();
}
