#include "orders/book/OrderNumbering.h"

#include "orders/book/BookError.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The last serial the book gives in a month; past it, it looks for a gap. Larger serials an import
// brings are kept as any other number: the book never gives them, so they cannot clash.
constexpr qint64 kLastSerial = Q_INT64_C(999999999999999999);

// A serial as the book writes it: at least four digits.
QString SerialText(qint64 serial) {
    return QStringLiteral("%1").arg(serial, 4, 10, QChar(u'0'));
}

// nextSerials_' mark for a month whose serials reached kLastSerial.
constexpr qint64 kSearchGaps = 0;

}  // namespace

std::optional<MonthAndSerial> MonthAndSerialOf(const QString& number) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{4,18})$"));
    const QRegularExpressionMatch match = pattern.match(number);
    if (!match.hasMatch()) return std::nullopt;
    const qint64 serial = match.captured(2).toLongLong();
    // "2612-00042" is not the book's way of writing 42, so it can never clash with "2612-0042".
    if (SerialText(serial) != match.captured(2)) return std::nullopt;
    return MonthAndSerial{match.captured(1), serial};
}

OrderNumbering::OrderNumbering(const BookConnection& connection) : connection_(connection) {}

// The write transaction keeps others from entering orders meanwhile, so the month's next serial,
// once read, is counted on in `nextSerials_` for the rest of the transaction.
QString OrderNumbering::next(const QDateTime& when) {
    const QString month = when.toString(QStringLiteral("yyMM"));
    auto next = nextSerials_.find(month);
    if (next == nextSerials_.end()) {
        QSqlQuery query =
            connection_.run(QStringLiteral("SELECT MAX(serial) FROM orders WHERE month = ?"), {month}, true);
        const qint64 last = query.next() ? query.value(0).toLongLong() : 0;
        next = nextSerials_.insert(month, last < kLastSerial ? freeSerialFrom(month, last + 1) : kSearchGaps);
    }
    if (*next == kSearchGaps) return month + u'-' + SerialText(freeSerialFrom(month, gapSerial(month)));
    return month + u'-' + SerialText(*next);
}

// A book written before serials of any length were counted may hold a number of the book's form
// without its serial, so the first number of a month in each transaction is looked up, and stepped
// past while it is taken.
qint64 OrderNumbering::freeSerialFrom(const QString& month, qint64 serial) const {
    while (serial < kLastSerial &&
           connection_
               .run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {month + u'-' + SerialText(serial)}, true)
               .next())
        ++serial;
    return serial;
}

// The first free serial after a taken one: only once the month's serials reached the last.
qint64 OrderNumbering::gapSerial(const QString& month) const {
    if (!connection_.run(QStringLiteral("SELECT 1 FROM orders WHERE month = ? AND serial = 1"), {month}, true).next())
        return 1;
    QSqlQuery query =
        connection_.run(QStringLiteral("SELECT MIN(serial) + 1 FROM orders o WHERE month = ? AND serial < ? AND "
                                       "NOT EXISTS (SELECT 1 FROM orders n WHERE n.month = o.month AND "
                                       "n.serial = o.serial + 1)"),
                        {month, kLastSerial}, true);
    if (!query.next() || query.value(0).isNull())
        throw BookError(QStringLiteral("no number is left in month %1").arg(month),
                        QStringLiteral("в месяце %1 не осталось свободных номеров").arg(month));
    return query.value(0).toLongLong();
}

bool OrderNumbering::taken(const QString& number) const {
    return connection_.run(QStringLiteral("SELECT 1 FROM orders WHERE number = ?"), {number}, true).next();
}

void OrderNumbering::countOn(const std::optional<MonthAndSerial>& monthAndSerial) {
    if (!monthAndSerial) return;
    const auto next = nextSerials_.find(monthAndSerial->month);
    if (next == nextSerials_.end() || *next == kSearchGaps) return;
    *next = monthAndSerial->serial < kLastSerial ? std::max(*next, monthAndSerial->serial + 1) : kSearchGaps;
}
