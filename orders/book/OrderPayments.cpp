// The order book's payments and dates: what the customer paid, when the order is due and when it is
// installed.

#include "orders/book/OrderBook.h"
#include "orders/book/OrderColumns.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// A null or non-numeric value reads as 0, so Cash, and a number outside the enum is pulled to its
// nearest end: 7 becomes 2, Transfer. PaymentWayName indexes its list with the result, so it must
// stay in range.
PaymentWay WayFromValue(const QVariant& value) {
    return PaymentWay(std::clamp(value.toInt(), 0, kPaymentWayCount - 1));
}

// Indexed by OrderDate's value, so the order here must follow that enum: 0 is Due, 1 is Install.
const char* const kDateColumns[] = {"due", "install"};

}  // namespace

// Enters the payment and raises the order's paid sum in one transaction. The three checks come
// before the connection is used, so bad input never opens a transaction.
void OrderBook::pay(const QString& number, Payment& payment) {
    if (payment.amount <= 0)
        throw BookError(QStringLiteral("a payment must be above zero"),
                        QStringLiteral("сумма оплаты должна быть больше нуля"));
    if (!payment.date.isValid())
        throw BookError(QStringLiteral("a payment needs the day it was paid"),
                        QStringLiteral("не указана дата оплаты"));
    if (payment.note.contains(QChar(0)))
        throw BookError(QStringLiteral("the note holds a NUL character"),
                        QStringLiteral("примечание содержит символ NUL"));
    connection_.reconnectIfLost();
    // The work is done on a copy: when something below throws, the caller's payment is still as it
    // was passed in.
    Payment entered = payment;
    {
        BookTransaction writing(connection_);
        QSqlQuery current = run(QStringLiteral("SELECT id, in_bin FROM orders WHERE number = ?"), {number}, true);
        if (!current.next()) refuseUnknown(number);
        if (current.value(1).toInt() != 0)
            throw BookError(QStringLiteral("order %1 is in the bin; restore it first").arg(number),
                            QStringLiteral("заказ %1 в корзине; сначала восстановите его").arg(number));
        const QVariant orderId = current.value(0);
        // The row cannot be read after finish(), so the id is copied out first.
        current.finish();
        // One reading of the clock serves both the stored row and the payment handed back.
        const QDateTime now = QDateTime::currentDateTime();
        entered.entered = now;
        entered.user = user_;
        entered.host = host_;
        // The INSERT writes no cancellation columns, so a mark the caller left in the payment must
        // not come back as if it were stored.
        entered.cancelled.reset();
        const QVariantList values{orderId,      DueText(entered.date),   entered.amount, int(entered.way),
                                  entered.note, now.toMSecsSinceEpoch(), user_,          host_};
        static const QString insert = QStringLiteral(
            "INSERT INTO payments (order_id, paid_on, amount, way, note, at, os_user, host) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        // SQLite reports the new id through lastInsertId(); for the other engine the statement
        // itself returns it, as a row that has to be read and then finished.
        if (connection_.engine() == BookEngine::Sqlite) {
            entered.id = run(insert, values, true).lastInsertId().toLongLong();
        } else {
            QSqlQuery added = run(insert + QStringLiteral(" RETURNING id"), values, true);
            if (added.next()) entered.id = added.value(0).toLongLong();
            added.finish();
        }
        // The orders row keeps a running sum beside the payment rows, so the two must change
        // together. The database does the adding: with 5000 paid, a payment of 2000 leaves 7000.
        run(QStringLiteral("UPDATE orders SET paid = paid + ? WHERE id = ?"), {entered.amount, orderId}, true);
        writing.commit();
    }
    // Only now, after the commit, does the caller get the id, the time, the user and the host.
    payment = entered;
    emit ordersChanged();
}

// Marks the payment as cancelled, takes its amount off the order's paid sum in the same
// transaction, and returns the number of the order it belonged to.
QString OrderBook::cancelPayment(qint64 id) {
    connection_.reconnectIfLost();
    QString number;
    {
        BookTransaction writing(connection_);
        QSqlQuery current = run(QStringLiteral("SELECT p.order_id, p.amount, p.cancelled_at, o.number "
                                               "FROM payments p JOIN orders o ON o.id = p.order_id WHERE p.id = ?"),
                                {id}, true);
        if (!current.next())
            throw BookError(QStringLiteral("no payment %1 in the book").arg(id),
                            QStringLiteral("в книге нет оплаты %1").arg(id));
        // An empty cancelled_at is what makes a payment count. Without this check a second
        // cancellation would subtract the amount again: 7000 less 2000 twice would leave 3000, not
        // 5000.
        if (!current.value(2).isNull())
            throw BookError(QStringLiteral("payment %1 was cancelled already").arg(id),
                            QStringLiteral("оплата %1 уже отменена").arg(id));
        const QVariant orderId = current.value(0), amount = current.value(1);
        number = current.value(3).toString();
        current.finish();
        run(QStringLiteral("UPDATE payments SET cancelled_at = ?, cancelled_user = ?, cancelled_host = ? WHERE id = ?"),
            {QDateTime::currentMSecsSinceEpoch(), user_, host_, id}, true);
        run(QStringLiteral("UPDATE orders SET paid = paid - ? WHERE id = ?"), {amount, orderId}, true);
        writing.commit();
    }
    // Sent after the block has closed the transaction, so a slot called directly from here does
    // not run inside it.
    emit ordersChanged();
    return number;
}

QList<Payment> OrderBook::payments(const QString& number) const {
    connection_.reconnectIfLost();
    // Tells an unknown order from one without payments, which gives an empty list. It stands
    // before the schema check, so an unknown number is refused in an older book too.
    if (!run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, false).next()) refuseUnknown(number);
    if (connection_.schema() < kFirstSchemaWithPayments) return {};
    QSqlQuery query = run(QStringLiteral("SELECT p.id, p.paid_on, p.amount, p.way, p.note, p.at, p.os_user, p.host, "
                                         "p.cancelled_at, p.cancelled_user, p.cancelled_host "
                                         "FROM payments p JOIN orders o ON o.id = p.order_id "
                                         "WHERE o.number = ? ORDER BY p.id"),
                          {number}, false);
    QList<Payment> payments;
    while (query.next()) {
        Payment payment;
        payment.id = query.value(0).toLongLong();
        // A stored day that cannot be read becomes an invalid QDate; the payment is still listed.
        payment.date = DueFromText(query.value(1).toString()).value_or(QDate());
        payment.amount = query.value(2).toLongLong();
        payment.way = WayFromValue(query.value(3));
        payment.note = query.value(4).toString();
        payment.entered = FromMilliseconds(query.value(5));
        payment.user = query.value(6).toString();
        payment.host = query.value(7).toString();
        // Cancelled payments are returned with the others, so whoever sums the list must skip
        // those with `cancelled` set to get the order's paid sum.
        if (!query.value(8).isNull()) {
            payment.cancelled = FromMilliseconds(query.value(8));
            payment.cancelledBy = query.value(9).toString();
            payment.cancelledHost = query.value(10).toString();
        }
        payments << payment;
    }
    return payments;
}

// No date is passed on as text too, so setDate can compare and store both dates in one way.
void OrderBook::setDue(const QString& number, const std::optional<QDate>& due) {
    setDate(number, OrderDate::Due, DueText(due));
}

void OrderBook::setInstall(const QString& number, const std::optional<QDateTime>& install) {
    setDate(number, OrderDate::Install, InstallText(install));
}

// `text` as the book keeps the date; setting it to what it is already changes nothing.
void OrderBook::setDate(const QString& number, OrderDate which, const QString& text) {
    // A column name cannot be bound as a value, so it is put into the SQL text; it comes from the
    // fixed table above, never from the caller.
    const QString column = QLatin1String(kDateColumns[int(which)]);
    connection_.reconnectIfLost();
    bool changed = false;
    {
        BookTransaction writing(connection_);
        QSqlQuery current =
            run(QStringLiteral("SELECT id, %1 FROM orders WHERE number = ?").arg(column), {number}, true);
        if (!current.next()) refuseUnknown(number);
        const QVariant orderId = current.value(0);
        const QString before = current.value(1).toString();
        current.finish();
        // Leaves without a commit, a history row or a signal: setting "2027-01-15" over
        // "2027-01-15" must not show up as a change.
        if (before == text) return;
        run(QStringLiteral("UPDATE orders SET %1 = ? WHERE id = ?").arg(column), {text, orderId}, true);
        // The history keeps both texts and the enum's number for the date. Those numbers live on
        // in the book, so renumbering OrderDate would change the meaning of rows already written.
        run(QStringLiteral("INSERT INTO date_changes (order_id, at, which, from_value, to_value, os_user, host) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {orderId, QDateTime::currentMSecsSinceEpoch(), int(which), before, text, user_, host_}, true);
        writing.commit();
        changed = true;
    }
    if (changed) emit ordersChanged();
}

// Lists the changes setDate recorded, in the order of their ids, with the same checks for an
// unknown order and an older schema as payments().
QList<DateChange> OrderBook::dateChanges(const QString& number) const {
    connection_.reconnectIfLost();
    if (!run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, false).next()) refuseUnknown(number);
    if (connection_.schema() < kFirstSchemaWithPayments) return {};
    QSqlQuery query = run(QStringLiteral("SELECT c.at, c.which, c.from_value, c.to_value, c.os_user, c.host "
                                         "FROM date_changes c JOIN orders o ON o.id = c.order_id "
                                         "WHERE o.number = ? ORDER BY c.id"),
                          {number}, false);
    QList<DateChange> changes;
    while (query.next()) {
        DateChange change;
        change.when = FromMilliseconds(query.value(0));
        // Matches the int(which) setDate stores: 1 is Install, and any other value reads as Due.
        change.which = query.value(1).toInt() == 1 ? OrderDate::Install : OrderDate::Due;
        change.from = query.value(2).toString();
        change.to = query.value(3).toString();
        change.user = query.value(4).toString();
        change.host = query.value(5).toString();
        changes << change;
    }
    return changes;
}
