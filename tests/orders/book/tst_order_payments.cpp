// An order book's payments, balances and dates, and its list sorted and filtered by them a page at
// a time, on SQLite and on PostgreSQL.

#include "BookEngines.h"
#include "PrivatePostgres.h"
#include "calc/OrderChoices.h"
#include "orders/book/BookSchema.h"
#include "orders/book/OrderBook.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace {

// The names NewBook is given, and the first column of each data row; the index test compares
// against "sqlite" to tell the two plan formats apart, so the spelling matters.
const QStringList kEngines{QStringLiteral("sqlite"), QStringLiteral("postgresql")};

// For tests whose one datum is the engine. The column has to be added before a row is made, since
// Qt Test checks each value of a row against the columns declared so far.
void EngineRows() {
    AddEngineColumn();
    for (const QString& engine : kEngines) NewEngineRow(engine, "book");
}

// Leaving `total` out makes an order without a total, which has no balance either. The status is
// left as BookOrder sets it, and the number is filled in by add().
BookOrder NewOrder(const QString& customer, std::optional<qint64> total = std::nullopt) {
    BookOrder order;
    order.customer = customer;
    order.inputs = DefaultOrderInputs();
    order.total = total;
    return order;
}

// The date is fixed so that a payment read back can be compared with a known one. The id is left
// for pay() to fill in through the reference it takes.
Payment PaymentOf(qint64 amount, PaymentWay way = PaymentWay::Cash, const QString& note = {}) {
    Payment payment;
    payment.date = QDate(2027, 1, 3);
    payment.amount = amount;
    payment.way = way;
    payment.note = note;
    return payment;
}

// Names in list order, duplicates kept, so that one comparison shows a wrong order as well as an
// order missed or repeated.
QStringList Customers(const QList<BookOrder>& orders) {
    QStringList customers;
    for (const BookOrder& order : orders) customers << order.customer;
    return customers;
}

// Every order the filter finds, fetched `page` at a time as a list fetches them.
QList<BookOrder> InPages(const OrderBook& book, const OrderFilter& filter, int page) {
    QList<BookOrder> all;
    for (;;) {
        // The last order fetched so far tells the book where the next page starts; null asks for
        // the first page. The pointer leads into `all`, so the call has to be over before `all`
        // grows on the next line.
        const QList<BookOrder> next = book.orders(filter, page, all.isEmpty() ? nullptr : &all.back());
        all += next;
        // A page not filled is the last. Five orders two at a time come as 2, 2 and 1; four come
        // as 2, 2 and an empty page. `page` has to be at least 1: no size is below 0, so the loop
        // would not end.
        if (next.size() < page) return all;
    }
}

// Whether every order's paid sum is that of its payments not cancelled; `payments` is how many
// the book holds.
bool PaidSumsAddUp(const QString& database, int& payments) {
    // Stays false until both figures have been read. A QVERIFY failing inside the lambda returns
    // from the lambda alone, so the caller sees false, not a leftover true.
    bool addUp = false;
    WithOwnConnection(database, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        // One row with two figures: all payments, cancelled ones included, and the orders whose
        // paid sum is off. COALESCE is needed for an order without payments: its sum is NULL, and
        // `paid <> NULL` is never true, so a wrong paid sum there would go uncounted.
        QVERIFY(query.exec(
            QStringLiteral("SELECT (SELECT count(*) FROM payments), (SELECT count(*) FROM orders o WHERE o.paid <> "
                           "(SELECT COALESCE(sum(p.amount), 0) FROM payments p WHERE p.order_id = o.id AND "
                           "p.cancelled_at IS NULL))")));
        QVERIFY(query.next());
        payments = query.value(0).toInt();
        addUp = query.value(1).toInt() == 0;
    });
    return addUp;
}

// Runs the helper to its end and returns its exit code; `out`, if given, receives all it printed
// to standard output, read as UTF-8.
int RunHelper(const QStringList& arguments, QString* out = nullptr) {
    QProcess helper;
    helper.start(QStringLiteral(BOOK_HELPER), arguments);
    // The helper meets the end of its input at once, so a read from it cannot keep it waiting.
    helper.closeWriteChannel();
    // After two minutes the whole test program is ended: there is no exit code to return, and
    // going on would compare against nothing.
    if (!helper.waitForFinished(120000)) qFatal("order_book_helper did not finish");
    if (out) *out = QString::fromUtf8(helper.readAllStandardOutput());
    return helper.exitCode();
}

// A book of `count` orders written straight into its table, as a book kept for years holds them:
// every tenth without a total, a third of them paid in part or in full, every fifth due in the past.
void FillBigBook(const QString& database, int count) {
    // The temporary book is destroyed at the end of this statement, before the direct connection
    // starts to write.
    OrderBook(BookLocationFrom(database)).count({});  // made at this program's schema
    WithOwnConnection(database, [count](QSqlDatabase& db) {
        // All rows go in as one transaction. Otherwise each insert would be a transaction of its
        // own, and a hundred thousand commits would take far longer.
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        // Prepared once and run for each order. The eight question marks take, in this order,
        // number, created, changed, customer, status, total, paid and due, which is the order of
        // the bindings below. The installation time is the same in every row, so a sort by it runs
        // over equal keys throughout.
        QVERIFY(insert.prepare(
            "INSERT INTO orders (number, created, changed, customer, phone, address, note, status, profile, schlegel, "
            "width_text, height_text, doors, middle_frames, fill, version, search_text, total, paid, due, install) "
            "VALUES (?, ?, ?, ?, '', '', '', ?, 'H', 0, '1200', '2500', '2', '0', 4, 1, '', ?, ?, ?, '')"));
        for (int i = 0; i < count; ++i) {
            // Scatters the totals over 1000000 to 1499999: i = 1 gives 1007919, i = 64 gives
            // 1006816. As 7919 shares no factor with 500000, no total repeats within 500000
            // orders. The product is an int, 791892081 at most for 100000 orders; it stops fitting
            // into 32 bits a little above 271000.
            const qint64 total = 1000000 + (i * 7919) % 500000;
            // Padded to six digits, as in 2401-000042, so the numbers sort as text in the order
            // they were made.
            insert.addBindValue(QStringLiteral("2401-%1").arg(i, 6, 10, QChar(u'0')));
            insert.addBindValue(qint64(i) * 1000);
            insert.addBindValue(qint64(i) * 1000);
            insert.addBindValue(QStringLiteral("Заказчик %1").arg(i));
            insert.addBindValue(i % 6);
            // The null still carries an integer type, that of the values bound in the other rows.
            insert.addBindValue(i % 10 == 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(total));
            // An even multiple of three is paid in full, an odd one by half, rounded down: i = 6
            // has 1047514 of 1047514 paid, i = 3 has 511878 of 1023757. Multiples of 30 have money
            // paid and no total.
            insert.addBindValue(i % 3 == 0 ? total / (1 + i % 2) : 0);
            // The month runs with i and is padded to two digits, so the text sorts as the date
            // does: i = 5 gives 2026-06-15. Many orders share a date, which makes the sort by due
            // date depend on its tie-break.
            insert.addBindValue(i % 5 == 0 ? QStringLiteral("2026-%1-15").arg(1 + i % 12, 2, 10, QChar(u'0'))
                                           : QStringLiteral(""));
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
        QVERIFY(db.commit());
        // Gathers the statistics the planners choose indexes by. It runs after the commit, over
        // the finished table; without it the plans would rest on default guesses about the rows.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("ANALYZE")));
    });
}

// The statement with its values written in: PostgreSQL prepares no EXPLAIN, and plans a statement
// prepared once for the values it is given.
QString WithValuesWrittenIn(const QString& statement, const QVariantList& values) {
    QString written;
    qsizetype next = 0;
    for (const QChar c : statement) {
        if (c != u'?') {
            written += c;
            continue;
        }
        // The nth question mark takes the nth value, as binding by position would.
        const QVariant& value = values.at(next++);
        // A text goes in between quotes with each quote inside it doubled, so O'Neil becomes
        // 'O''Neil'. Other values are written bare, as numbers are.
        written += value.typeId() == QMetaType::QString
                       ? u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\''
                       : value.toString();
    }
    return written;
}

// The engine's plan of a statement, a line per step.
QStringList PlanOf(const QString& database, const QString& statement, const QVariantList& values) {
    QStringList plan;
    WithOwnConnection(database, [&](QSqlDatabase& db) {
        // Picks both the way to ask and the column to read: SQLite gives a row per step with its
        // description in column 3, after three numbers, while PostgreSQL gives one column of text.
        const bool sqlite = BookLocationFrom(database).engine == BookEngine::Sqlite;
        QSqlQuery query(db);
        if (sqlite) {
            QVERIFY(query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement));
            // Bound by position, from 0, so `values` has to be in the order of the statement's
            // question marks.
            for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        } else {
            QVERIFY2(query.exec(QStringLiteral("EXPLAIN ") + WithValuesWrittenIn(statement, values)),
                     qPrintable(query.lastError().text()));
        }
        while (query.next()) plan << query.value(sqlite ? 3 : 0).toString();
    });
    return plan;
}

}  // namespace

// Each test makes a new book with NewBook, so none depends on what another left. Qt Test runs a
// slot once for each row of the slot named the same with _data added, here at least once per
// engine. Many checks read through a second OrderBook or plain SQL, to see what was stored and not
// what the writing object remembers.
class TestOrderPayments : public QObject {
    Q_OBJECT

private slots:
    // Run once, after the last test.
    void cleanupTestCase() { RemoveBooks(); }

    // Payments in kopecks against the total (-1: an order without one); "~N" cancels the payment
    // entered Nth, from 0; "total=N" saves the order again with a new total.
    void paymentsMakeThePaidSumAndTheBalance_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<qint64>("balance");  // -1 for none
        QTest::addColumn<bool>("unpaid");
        // Adds the whole table for one engine, so both engines go through the same cases with the
        // same expected figures.
        const auto rows = [](const QString& engine) {
            // Starts a row with the engine already in its first column; what follows at the call
            // is streamed in the order of the other columns: total, steps, paid, balance, unpaid.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(engine), name) << engine;
            };
            row("no payment") << qint64(100000) << QStringList{} << qint64(0) << qint64(100000) << true;
            // 30000 + 20050 = 50050 paid, and 100000 - 50050 = 49950 still owed.
            row("several payments") << qint64(100000) << QStringList{"30000", "20050"} << qint64(50050) << qint64(49950)
                                    << true;
            row("paid in full") << qint64(100000) << QStringList{"60000", "40000"} << qint64(100000) << qint64(0)
                                << false;
            // "~0" cancels the 30000, so just the 20000 counts: 100000 - 20000 = 80000.
            row("a cancelled one") << qint64(100000) << QStringList{"30000", "20000", "~0"} << qint64(20000)
                                   << qint64(80000) << true;
            // Paid in full at first, the order owes again once its total grows: 130000 - 100000 =
            // 30000.
            row("the total changed after payment")
                << qint64(100000) << QStringList{"100000", "total=130000"} << qint64(100000) << qint64(30000) << true;
            // The balance goes below zero, 100000 - 120000 = -20000, and is kept as it is. Such an
            // order is not among the unpaid, which are those with a balance above zero.
            row("an overpayment") << qint64(100000) << QStringList{"70000", "50000"} << qint64(120000) << qint64(-20000)
                                  << false;
            row("a total lowered below what was paid")
                << qint64(100000) << QStringList{"90000", "total=80000"} << qint64(90000) << qint64(-10000) << false;
            // Money can be taken before there is a total. With no total there is no balance, and
            // the order is not listed as unpaid.
            row("no total") << qint64(-1) << QStringList{"5000"} << qint64(5000) << qint64(-1) << false;
        };
        for (const QString& engine : kEngines) rows(engine);
    }
    // Plays the steps through the book, then checks the sum, the balance, each payment and the
    // unpaid filter against the row.
    void paymentsMakeThePaidSumAndTheBalance() {
        QFETCH(QString, engine);
        QFETCH(qint64, total);
        QFETCH(QStringList, steps);
        QFETCH(qint64, paid);
        QFETCH(qint64, balance);
        QFETCH(bool, unpaid);
        const QString database = NewBook(engine);
        OrderBook book(BookLocationFrom(database));
        BookOrder order = NewOrder(QStringLiteral("Плательщик"), total < 0 ? std::nullopt : std::optional(total));
        book.add(order);
        // An order that is never paid. Its paid sum has to stay 0 whatever happens to the first,
        // and it always adds one to the count of the unpaid.
        BookOrder other = NewOrder(QStringLiteral("Другой"), 500);
        book.add(other);
        QList<Payment> entered;
        for (const QString& step : steps) {
            if (step.startsWith(u'~')) {
                // The number after "~" is an index into the payments entered so far, so a cancel
                // has to come after its payment in the steps. cancelPayment returns the number of
                // the order the payment belonged to.
                QCOMPARE(book.cancelPayment(entered.at(step.mid(1).toInt()).id), order.number);
            } else if (step.startsWith(QStringLiteral("total="))) {
                // Taken from the book and not from `order`, which was filled in before the
                // payments, so that the save goes on top of what the book holds now.
                BookOrder changed = book.order(order.number);
                changed.total = step.mid(6).toLongLong();
                book.save(changed);
            } else {
                // A card and a note, unlike the defaults of PaymentOf, so that reading them back
                // shows they were really stored.
                Payment payment = PaymentOf(step.toLongLong(), PaymentWay::Card, QStringLiteral("аванс"));
                book.pay(order.number, payment);
                // pay() gives the payment its id through the reference; a later "~N" cancels by
                // it.
                QVERIFY(payment.id > 0);
                entered << payment;
            }
        }

        // A second, read-only book on the same database: the figures come from the tables and not
        // from anything `book` may hold in memory.
        const BookOrder read = OrderBook(BookLocationFrom(database), BookAccess::Read).order(order.number);
        QCOMPARE(read.paid, paid);
        // No balance is expected just when the total is missing too. A balance below zero with a
        // total, such as -20000, is a real value and is compared as one.
        QCOMPARE(read.balance(), balance < 0 && total < 0 ? std::nullopt : std::optional(balance));
        QCOMPARE(book.order(other.number).paid, 0);
        const QList<Payment> kept = book.payments(order.number);
        // A cancelled payment stays in the list, so there are as many as were entered, in the
        // order of entry.
        QCOMPARE(kept.size(), entered.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            QCOMPARE(kept[i].id, entered[i].id);
            QCOMPARE(kept[i].amount, entered[i].amount);
            QCOMPARE(kept[i].date, QDate(2027, 1, 3));
            QCOMPARE(kept[i].way, PaymentWay::Card);
            QCOMPARE(kept[i].note, QStringLiteral("аванс"));
            QVERIFY(!kept[i].user.isEmpty());
            // Payment i is marked cancelled exactly when the steps have "~i"; the others must not
            // carry the mark.
            QCOMPARE(kept[i].cancelled.has_value(), steps.contains(QStringLiteral("~%1").arg(i)));
        }
        OrderFilter owing;
        owing.unpaid = true;
        QCOMPARE(Customers(book.orders(owing)).contains(order.customer), unpaid);
        // The other order is one of them in every case, so 2 when this one owes and 1 when it does
        // not.
        QCOMPARE(book.count(owing), unpaid ? 2 : 1);
    }

    // Nothing about a payment is changed once it is in: a second cancel, a payment the book does not
    // have, no amount, an order in the bin or not in the book are refused, and leave the sums as they were.
    void wrongPaymentsAreRefusedLeavingTheSums_data() { EngineRows(); }
    void wrongPaymentsAreRefusedLeavingTheSums() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        OrderBook book(BookLocationFrom(database));
        BookOrder order = NewOrder(QStringLiteral("Плательщик"), 1000);
        book.add(order);
        // One payment, entered and cancelled, is all that gets in before the refusals: a paid sum
        // of 0 with one row in the table.
        Payment first = PaymentOf(300);
        book.pay(order.number, first);
        book.cancelPayment(first.id);

        QVERIFY_THROWS_EXCEPTION(BookError, book.cancelPayment(first.id));
        // No payment has this id: the book is new and holds a single one.
        QVERIFY_THROWS_EXCEPTION(BookError, book.cancelPayment(first.id + 1000));
        Payment none = PaymentOf(0);
        QVERIFY_THROWS_EXCEPTION(BookError, book.pay(order.number, none));
        Payment undated = PaymentOf(100);
        undated.date = QDate();
        QVERIFY_THROWS_EXCEPTION(BookError, book.pay(order.number, undated));
        Payment elsewhere = PaymentOf(100);
        // An order the book does not know has an error type of its own; the refusals around it are
        // checked as BookError.
        QVERIFY_THROWS_EXCEPTION(OrderNotFoundError, book.pay(QStringLiteral("9999-0001"), elsewhere));
        BookOrder binned = NewOrder(QStringLiteral("В корзине"), 1000);
        book.add(binned);
        book.moveToBin(binned.number);
        // The order still exists, so this is a refusal to take money for a binned order and not a
        // failed search. `elsewhere` can be given again because the first attempt did not enter
        // it.
        QVERIFY_THROWS_EXCEPTION(BookError, book.pay(binned.number, elsewhere));

        int payments = 0;
        QVERIFY(PaidSumsAddUp(database, payments));
        // The cancelled payment alone: none of the refused calls left a row behind.
        QCOMPARE(payments, 1);
        QCOMPARE(book.order(order.number).paid, 0);
        QCOMPARE(book.payments(order.number).front().cancelled.has_value(), true);
        // Emptying the bin takes an order's payments with it.
        Payment kept = PaymentOf(100);
        // A binned order takes no payment, so it comes out of the bin to be paid and goes back in
        // before the bin is emptied.
        book.restore(binned.number);
        book.pay(binned.number, kept);
        book.moveToBin(binned.number);
        QCOMPARE(book.emptyBin(), 1);
        QVERIFY(PaidSumsAddUp(database, payments));
        // Had the payment of 100 stayed behind its deleted order, this would be 2. PaidSumsAddUp
        // alone would not notice, as it goes by the orders there are.
        QCOMPARE(payments, 1);
    }

    // The due date and the installation time are set, changed and cleared, each change kept with who
    // made it; setting what is there already keeps nothing.
    void theDatesAreKeptWithTheirChanges_data() { EngineRows(); }
    void theDatesAreKeptWithTheirChanges() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        OrderBook book(BookLocationFrom(database));
        BookOrder order = NewOrder(QStringLiteral("С монтажом"), 1000);
        book.add(order);
        QCOMPARE(book.order(order.number).due, std::nullopt);
        QCOMPARE(book.order(order.number).install, std::nullopt);

        book.setDue(order.number, QDate(2027, 1, 20));
        // The same date again: it must not show in the history, which below has four entries for
        // the five dates set, the clearing included.
        book.setDue(order.number, QDate(2027, 1, 20));
        book.setInstall(order.number, QDateTime(QDate(2027, 1, 22), QTime(10, 30)));
        book.setDue(order.number, QDate(2027, 1, 25));
        BookOrder read = OrderBook(BookLocationFrom(database), BookAccess::Read).order(order.number);
        QCOMPARE(read.due, QDate(2027, 1, 25));
        QCOMPARE(read.install, QDateTime(QDate(2027, 1, 22), QTime(10, 30)));
        // A save of the order's figures leaves its dates and payments as they are.
        read.customer = QStringLiteral("Переименован");
        book.save(read);
        QCOMPARE(book.order(order.number).due, QDate(2027, 1, 25));
        // An empty value clears the time, and this counts as a change: it is the last entry of the
        // history.
        book.setInstall(order.number, std::nullopt);
        QCOMPARE(book.order(order.number).install, std::nullopt);

        const QList<DateChange> changes = book.dateChanges(order.number);
        QStringList seen;
        // Each change becomes "which from→to", in the order made, with nothing on the side where
        // there was no date. A due date is written as 2027-01-20, an installation time with hours
        // and minutes.
        for (const DateChange& change : changes)
            seen << QStringLiteral("%1 %2→%3")
                        .arg(change.which == OrderDate::Due ? "срок" : "монтаж", change.from, change.to);
        QCOMPARE(seen, (QStringList{"срок →2027-01-20", "монтаж →2027-01-22 10:30", "срок 2027-01-20→2027-01-25",
                                    "монтаж 2027-01-22 10:30→"}));
        QVERIFY(!changes.front().user.isEmpty());
        QVERIFY_THROWS_EXCEPTION(OrderNotFoundError, book.setDue(QStringLiteral("9999-0001"), QDate(2027, 1, 1)));
    }

    // Each sort, both ways, fetched two at a time, gives the orders in one order with none missed or
    // repeated, orders of no total or date and orders of equal keys included; the filters find theirs.
    void theListSortsAndFiltersByMoneyAndDates_data() {
        // The sort key goes as a number, since the table holds it in an int column; the filter
        // goes as a word that the test turns into fields of OrderFilter.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        const auto rows = [](const QString& engine) {
            const auto row = [&](const char* name, OrderSortKey key, bool descending,
                                 const char* filter) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(engine), name)
                       << engine << int(key) << descending << QString::fromUtf8(filter);
            };
            // The balances are D -500, C 200, A 1000 and B 1500, and E has none. An order with no
            // value comes first going up and last going down.
            row("balance", OrderSortKey::Balance, false, "") << QStringList{"E", "D", "C", "A", "B"};
            row("balance, descending", OrderSortKey::Balance, true, "") << QStringList{"B", "A", "C", "D", "E"};
            row("paid", OrderSortKey::Paid, false, "") << QStringList{"A", "E", "B", "C", "D"};
            row("total", OrderSortKey::Total, true, "") << QStringList{"D", "C", "B", "A", "E"};
            // A and E both have no due date and stand in the order of their numbers, ahead of C on
            // 2 January, B on the 10th and D in February.
            row("due", OrderSortKey::Due, false, "") << QStringList{"A", "E", "C", "B", "D"};
            row("install, descending", OrderSortKey::Install, true, "") << QStringList{"D", "B", "C", "E", "A"};
            row("customer", OrderSortKey::Customer, true, "") << QStringList{"E", "D", "C", "B", "A"};
            row("number", OrderSortKey::Number, false, "") << QStringList{"A", "B", "C", "D", "E"};
            // Two pairs share a status, A with E and C with D. Within each the number decides,
            // without which a page could begin in the middle of a pair and miss or repeat one.
            row("status", OrderSortKey::Status, false, "") << QStringList{"A", "E", "B", "C", "D"};
            row("created", OrderSortKey::Created, true, "") << QStringList{"E", "D", "C", "B", "A"};
            // Those owing more than nothing: B 1500, A 1000 and C 200. D is overpaid and E has no
            // total, so neither is listed.
            row("unpaid", OrderSortKey::Balance, true, "unpaid") << QStringList{"B", "A", "C"};
            row("overdue", OrderSortKey::Number, false, "overdue") << QStringList{"B"};
            // Both bounds include their own day: B, due on 10 January, is found from that day and
            // also up to it. Orders without a due date match neither filter.
            row("due from", OrderSortKey::Due, false, "due-from") << QStringList{"B", "D"};
            row("due to", OrderSortKey::Due, false, "due-to") << QStringList{"C", "B"};
            // The day runs from midnight to midnight. B at 23:59 on the 12th is in; D at 00:00 on
            // the 13th, a minute later, is out, and so is C at 00:00 on the 11th.
            row("installed on a day", OrderSortKey::Number, false, "install-day") << QStringList{"B"};
        };
        for (const QString& engine : kEngines) rows(engine);
    }
    void theListSortsAndFiltersByMoneyAndDates() {
        QFETCH(QString, engine);
        QFETCH(int, key);
        QFETCH(bool, descending);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        // name, total (-1 none), paid, status, due, install
        struct Fixture {
            const char* customer;
            qint64 total;
            qint64 paid;
            OrderStatus status;
            QDate due;
            QDateTime install;
        };
        const Fixture fixture[] = {
            {"A", 1000, 0, OrderStatus::Calculation, {}, {}},
            {"B", 2000, 500, OrderStatus::InWork, QDate(2027, 1, 10), QDateTime(QDate(2027, 1, 12), QTime(23, 59))},
            {"C", 3000, 2800, OrderStatus::Ready, QDate(2027, 1, 2),
             QDateTime(QDate(2027, 1, 12), QTime(0, 0)).addDays(-1)},
            {"D", 4000, 4500, OrderStatus::Ready, QDate(2027, 2, 1), QDateTime(QDate(2027, 1, 13), QTime(0, 0))},
            {"E", -1, 300, OrderStatus::Calculation, {}, QDateTime(QDate(2027, 1, 5), QTime(9, 0))},
        };
        // Orders are added from A to E, so their numbers and creation run the same way, which the
        // rows for number and created rely on.
        for (const Fixture& row : fixture) {
            BookOrder order =
                NewOrder(QString::fromUtf8(row.customer), row.total < 0 ? std::nullopt : std::optional(row.total));
            order.status = row.status;
            book.add(order);
            // The book refuses a payment of 0, so an order with nothing paid gets none.
            if (row.paid > 0) {
                Payment payment = PaymentOf(row.paid);
                book.pay(order.number, payment);
            }
            // An invalid date in the fixture stands for none, and the order is left without one.
            if (row.due.isValid()) book.setDue(order.number, row.due);
            if (row.install.isValid()) book.setInstall(order.number, row.install);
        }
        // C is overdue by its date but Готов; B is late.
        OrderFilter chosen;
        // An empty filter word leaves every filter below unset, so the whole book is listed.
        chosen.sort = {OrderSortKey(key), descending};
        chosen.unpaid = filter == u"unpaid";
        if (filter == u"overdue") chosen.overdueOn = QDate(2027, 1, 11);
        if (filter == u"due-from") chosen.dueFrom = QDate(2027, 1, 10);
        if (filter == u"due-to") chosen.dueTo = QDate(2027, 1, 10);
        if (filter == u"install-day") chosen.installFrom = chosen.installTo = QDate(2027, 1, 12);
        // Pages of two make the five orders cross page ends inside runs of equal keys; the single
        // fetch on the next line must give the same list, and the count must agree with both.
        QCOMPARE(Customers(InPages(book, chosen, 2)), expected);
        QCOMPARE(Customers(book.orders(chosen)), expected);
        QCOMPARE(book.count(chosen), expected.size());
    }

    // Over a book of many orders, the first page of every sort, and the page after it, are read
    // through an index in their order: the engine sorts no rows and scans no table to find them.
    void aSortedPageIsReadThroughAnIndex_data() { EngineRows(); }
    void aSortedPageIsReadThroughAnIndex() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        FillBigBook(database, 100000);
        OrderBook book(BookLocationFrom(database), BookAccess::Read);
        QString statement;
        QVariantList values;
        // Called with the statements the book runs. The last SELECT and its values are kept, so
        // that after a fetch they are those of the fetch.
        book.setStatementSeen([&](const QString& seen, const QVariantList& given) {
            if (!seen.startsWith(QStringLiteral("SELECT"))) return;
            statement = seen;
            values = given;
        });
        const bool sqlite = engine == u"sqlite";
        // Goes through the keys by number, which needs Install to stay the last of the
        // enumeration: a key placed after it would not be tried.
        for (int key = 0; key <= int(OrderSortKey::Install); ++key)
            for (const bool descending : {false, true}) {
                OrderFilter filter;
                filter.sort = {OrderSortKey(key), descending};
                const QList<BookOrder> first = book.orders(filter, 200);
                // A full page means there is a next one, and that its last order can serve as the
                // place to go on from.
                QCOMPARE(first.size(), 200);
                // Null asks for the first page and the last order of it for the second. The cast
                // gives both elements one type, as the list needs.
                for (const BookOrder* after : {static_cast<const BookOrder*>(nullptr), &first.back()}) {
                    // The result is dropped: the call is there to make the book run the statement
                    // that the hook records.
                    book.orders(filter, 200, after);
                    const QStringList plan = PlanOf(database, statement, values);
                    const QString shown = QStringLiteral("key %1%2: %3")
                                              .arg(key)
                                              .arg(descending ? " desc" : "")
                                              .arg(plan.join(QStringLiteral(" | ")));
                    for (const QString& step : plan) {
                        // SQLite names a separate sort "USE TEMP B-TREE FOR ORDER BY", PostgreSQL
                        // has a step with "Sort" in its name. Either would mean that all matching
                        // rows are read before the first page can be given.
                        QVERIFY2(!step.contains(sqlite ? QStringLiteral("TEMP B-TREE") : QStringLiteral("Sort")),
                                 qPrintable(shown));
                        // In SQLite "SCAN orders USING INDEX" is a walk along the index and
                        // passes, while a bare "SCAN orders" reads the table. PostgreSQL calls the
                        // latter "Seq Scan".
                        QVERIFY2(sqlite ? !step.startsWith(QStringLiteral("SCAN orders")) || step.contains("INDEX")
                                        : !step.contains(QStringLiteral("Seq Scan")),
                                 qPrintable(shown));
                    }
                }
            }
    }

    // A book of the schema before payments opens with none and no dates: read as it is, its list
    // sorts and filters by them; brought up to date, the same.
    void aBookBeforePaymentsOpensWithNone_data() { EngineRows(); }
    void aBookBeforePaymentsOpensWithNone() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        WithOwnConnection(database, [&](QSqlDatabase& db) {
            const BookEngine kind = BookLocationFrom(database).engine;
            // The old book is built by hand. The version written here and the end of the loop
            // below have to mean the same schema, or the book would be brought up to date from the
            // wrong step.
            QStringList statements{"CREATE TABLE book_schema (version INTEGER NOT NULL)",
                                   "INSERT INTO book_schema (version) VALUES (5)"};
            for (int version = 1; version < kFirstSchemaWithPayments; ++version)
                statements += MigrationStatements(version, kind);
            // Names no paid sum, due date or installation time: this schema has no such columns
            // yet, so what the test later reads for them comes from the book's own handling.
            statements << "INSERT INTO orders (number, created, changed, customer, phone, address, note, status, "
                          "profile, schlegel, width_text, height_text, doors, middle_frames, fill, version, "
                          "search_text, total) VALUES ('2401-0007', 0, 0, 'Старый', '', '', '', 0, 'H', 0, '1200', "
                          "'2500', '2', '0', 4, 1, '', 4200)";
            for (const QString& statement : statements) QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        });
        OrderFilter owing;
        owing.unpaid = true;
        owing.sort = {OrderSortKey::Balance, true};
        // The day is far ahead, so any due date made up for the old order would probably be past
        // and list it. An order without one is not overdue.
        OrderFilter late;
        late.overdueOn = QDate(2030, 1, 1);
        late.sort = {OrderSortKey::Due, false};
        // The same checks for both ways of opening. A failing QCOMPARE leaves the lambda alone,
        // but the test is still marked as failed.
        const auto compareOld = [&](const OrderBook& book) {
            const BookOrder old = book.order(QStringLiteral("2401-0007"));
            QCOMPARE(old.paid, 0);
            QCOMPARE(old.balance(), std::optional<qint64>(4200));
            QCOMPARE(old.due, std::nullopt);
            QCOMPARE(old.install, std::nullopt);
            QCOMPARE(book.payments(old.number).size(), 0);
            QCOMPARE(book.dateChanges(old.number).size(), 0);
            QCOMPARE(Customers(book.orders(owing)), QStringList{"Старый"});
            QCOMPARE(book.orders(late).size(), 0);
        };
        // Inspect comes first, while the schema is still the old one; the ordinary opening below
        // brings it up to date.
        compareOld(OrderBook(BookLocationFrom(database), BookAccess::Inspect));
        OrderBook book(BookLocationFrom(database));
        compareOld(book);
        Payment payment = PaymentOf(200);
        book.pay(QStringLiteral("2401-0007"), payment);
        // The order takes payments like a new one now: 4200 - 200 = 4000.
        QCOMPARE(book.order(QStringLiteral("2401-0007")).balance(), std::optional<qint64>(4000));
    }

    // kill -9 while payments are entered and cancelled: every payment is whole, with its order's sum.
    void aKilledPayerLeavesTheSumsAddingUp_data() { EngineRows(); }
    void aKilledPayerLeavesTheSumsAddingUp() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        BookOrder order = NewOrder(QStringLiteral("Плательщик"), 100000);
        OrderBook(BookLocationFrom(database)).add(order);

        QProcess helper;
        helper.start(QStringLiteral(BOOK_HELPER), {"pay", database, "100000", order.number});
        // The wait is for the helper's word that it has begun, so that the kill does not fall into
        // its start-up.
        QVERIFY(helper.waitForReadyRead(60000));
        QCOMPARE(helper.readLine().trimmed(), QByteArray("paying"));
        // Time for some payments to go in. The check below for more than one shows that the kill
        // did not come too early to prove anything.
        QTest::qWait(300);
        helper.kill();
        // The process has to be gone before the sums are read, or they could still be changing.
        QVERIFY(helper.waitForFinished());

        int payments = 0;
        QVERIFY(PaidSumsAddUp(database, payments));
        QVERIFY(payments > 1);
        OrderBook book(BookLocationFrom(database));
        Payment after = PaymentOf(100);
        book.pay(order.number, after);  // nothing the killed process held is left locked
        QVERIFY(PaidSumsAddUp(database, payments));
    }

    // A file-size limit stands in for a full disk: the payment is refused, the book as it was.
    void aFullDiskLosesNoPayment() {
        // On SQLite alone, where the process that writes the payment also writes the book's file
        // and so meets the limit itself.
        const QString database = NewBook(QStringLiteral("sqlite"));
        BookOrder order = NewOrder(QStringLiteral("до заполнения диска"), 1000);
        OrderBook(BookLocationFrom(database)).add(order);
        Payment before = PaymentOf(100);
        OrderBook(BookLocationFrom(database)).pay(order.number, before);

        QString out;
        // The limit is put on the helper's process, so this one can go on writing to the same
        // book. An exit code of 1 is its report of the refused payment.
        QCOMPARE(
            RunHelper({"pay-note", database, QString::number(1 << 20), QString::number(64 << 10), order.number}, &out),
            1);
        QVERIFY2(out.startsWith(QStringLiteral("cannot write to the order book ")), qPrintable(out));
        OrderBook book(BookLocationFrom(database));
        QCOMPARE(book.payments(order.number).size(), 1);
        QCOMPARE(book.order(order.number).paid, 100);
        // Without the limit the same book takes payments again: 100 + 50 = 150.
        Payment after = PaymentOf(50);
        book.pay(order.number, after);
        QCOMPARE(book.order(order.number).paid, 150);
    }

    // The server stops under an open book: a payment and a date fail with a message, none of either is
    // kept, and once the server is back both go in.
    void aStoppedServerKeepsNoHalfPayment() {
        const QString database = NewBook(QStringLiteral("postgresql"));
        // Opened before the server stops and used to the end, so the same object has to find its
        // way back to the server.
        OrderBook book(BookLocationFrom(database));
        BookOrder order = NewOrder(QStringLiteral("до остановки"), 1000);
        book.add(order);

        Postgres().stop();
        Payment payment = PaymentOf(300);
        QVERIFY_THROWS_EXCEPTION(BookError, book.pay(order.number, payment));
        // A failed payment gets no id, so the same object can be handed to pay() again below.
        QCOMPARE(payment.id, 0);
        QVERIFY_THROWS_EXCEPTION(BookError, book.setDue(order.number, QDate(2027, 1, 1)));
        Postgres().start();

        QCOMPARE(book.order(order.number).paid, 0);
        QCOMPARE(book.payments(order.number).size(), 0);
        book.pay(order.number, payment);
        book.setDue(order.number, QDate(2027, 1, 1));
        QCOMPARE(book.order(order.number).paid, 300);
        // One change, that of the second try: the failed one left no trace in the history.
        QCOMPARE(book.dateChanges(order.number).size(), 1);
    }
};

// Makes a main() with a QCoreApplication, so no display is needed. The include below brings in the
// meta-object code that a Q_OBJECT class inside a .cpp file needs.
QTEST_GUILESS_MAIN(TestOrderPayments)
#include "tst_order_payments.moc"
