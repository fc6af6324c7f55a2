// The order book with 100,000 orders, on SQLite and on a private PostgreSQL cluster: opening it
// and showing the first screen of the list, a search, saving one order, importing 10,000, accepting
// a cutting plan of 50 orders; with 200,000 payments, the first page by balance, the overdue
// orders, and entering one payment.
//   bench_order_book [--sqlite-only]

#include "PlanAcceptanceBench.h"
#include "PrivatePostgres.h"
#include "calc/OrderChoices.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kBookSize = 100000;
// Part of kBookSize, not added to it: Measure first fills the book with 90,000 orders, and these
// 10,000 bring it to 100,000.
constexpr int kImported = 10000;
constexpr int kScreenRows = 40;
constexpr int kPaymentsPerOrder = 2;

const char* const kSurnames[] = {"Иванов", "Петрова", "Сидоренко", "Кузнецов", "Смирнова",
                                 "Попов",  "Волкова", "Ёлкин",     "Морозов",  "Лебедева"};

// The numbers run from first to first + count - 1, so calls over ranges that don't overlap give
// customers with different names. Number 97 becomes "Ёлкин 97" with the phone "+7 (997) 1000097"
// and the width 1097; the searches in Measure rely on this pattern.
QList<BookOrder> Orders(int count, int first) {
    QList<BookOrder> orders;
    for (int i = first; i < first + count; ++i) {
        BookOrder order;
        order.customer = QStringLiteral("%1 %2").arg(QString::fromUtf8(kSurnames[i % 10])).arg(i);
        order.phone = QStringLiteral("+7 (9%1) %2").arg(i % 100, 2, 10, QChar(u'0')).arg(1000000 + i);
        order.status = OrderStatus(i % kOrderStatusCount);
        order.inputs = DefaultOrderInputs();
        order.inputs.WidthText = std::to_string(1000 + i % 2000);
        orders << order;
    }
    return orders;
}

// Taken from nanoseconds, so that fractions of a millisecond survive: the quick operations are
// printed to two decimals.
double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Takes its own copy because it sorts. The list must not be empty; of 21 values it returns the one
// at index 10, and of an even number it would return the upper of the two middle ones.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Expects a new, empty book at the location and leaves it filled, which MeasureMoney then builds
// on.
void Measure(const char* engine, const BookLocation& location) {
    std::printf("%s (%d orders)\n", engine, kBookSize);
    {
        // This block closes the book before the opening below is timed. Both lists are generated
        // outside the timer, so only addAll is counted.
        OrderBook book(location);
        QList<BookOrder> orders = Orders(kBookSize - kImported, 0);
        book.addAll(orders);
        QList<BookOrder> imported = Orders(kImported, kBookSize - kImported);
        std::printf("  importing %d orders into %d:      %8.0f ms\n", kImported, kBookSize - kImported,
                    Milliseconds([&] { book.addAll(imported); }));
    }

    // Declared outside the timed lambda, so that tearing them down is not counted and the later
    // measurements can use the book. The model holds a plain pointer to the book and so is
    // declared after it, to be destroyed first.
    std::unique_ptr<OrderBook> book;
    std::unique_ptr<OrderListModel> model;
    const double opening = Milliseconds([&] {
        book = std::make_unique<OrderBook>(location);
        model = std::make_unique<OrderListModel>(book.get());
        model->fetchMore();
        for (int row = 0; row < kScreenRows; ++row)
            for (int column = 0; column < OrderListModel::ColumnCount; ++column) model->index(row, column).data();
    });
    std::printf("  opening and the first screen:        %8.1f ms\n", opening);

    std::vector<double> searches, firstPages, saves, adds;
    // An odd number of rounds, so that the median is one measured value.
    for (int i = 0; i < 21; ++i) {
        OrderFilter filter;
        // Numbers 97, 1097 up to 20097 all end in 7, which selects the surname Ёлкин, so each
        // search has an order to find. The text is in lower case while the stored name has a
        // capital.
        filter.search = QStringLiteral("ёлкин %1").arg(97 + i * 1000);
        firstPages.push_back(Milliseconds([&] { book->orders(filter, OrderListModel::kPageSize); }));
        filter.search = QStringLiteral("elk-none-%1").arg(i);  // no match: every order is looked at
        searches.push_back(Milliseconds([&] { book->orders(filter, OrderListModel::kPageSize); }));
        BookOrder order = book->orders({}, 1).front();
        // A new note each round, so that no save repeats the note of an earlier one. Reading the
        // order beforehand is not timed.
        order.note = QStringLiteral("замер %1").arg(i);
        saves.push_back(Milliseconds([&] { book->save(order); }));
        // Numbering goes on from kBookSize, past the imported orders, so the book ends up larger
        // than kBookSize.
        BookOrder added = Orders(1, kBookSize + i).front();
        adds.push_back(Milliseconds([&] { book->add(added); }));
    }
    std::printf("  a search, its first page:            %8.1f ms (median)\n", Median(firstPages));
    std::printf("  a search that finds nothing:         %8.1f ms (median)\n", Median(searches));
    std::printf("  saving one order over itself:        %8.2f ms (median)\n", Median(saves));
    std::printf("  entering one new order:              %8.2f ms (median)\n", Median(adds));
    MeasurePlanAcceptance(*book);
}

void WritePaymentsAndDates(QSqlDatabase& db);

// Two payments of every order, and a due date of every fifth, written straight into the book's
// tables in one transaction, as years of work would leave them; the paid sums kept as payments keep
// them.
void AddPaymentsAndDates(const BookLocation& location) {
    {
        // The block destroys this handle before removeDatabase, as Qt requires that nothing still
        // uses a connection being removed. Removing it also frees the name "bench" for the next
        // engine.
        QSqlDatabase db = QSqlDatabase::addDatabase(
            location.engine == BookEngine::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
            QStringLiteral("bench"));
        if (location.engine == BookEngine::Sqlite) db.setDatabaseName(location.sqlitePath);
        else db.setConnectOptions(location.postgresOptions);
        if (!db.open()) qFatal("cannot open the book: %s", qPrintable(db.lastError().text()));
        WritePaymentsAndDates(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

void WritePaymentsAndDates(QSqlDatabase& db) {
    {
        // Without the surrounding transaction every insert would be committed on its own, and
        // filling the tables would take far longer.
        db.transaction();
        QSqlQuery ids(db);
        ids.exec(QStringLiteral("SELECT id FROM orders ORDER BY id"));
        // The ids are read to the end before any row is written, so the select is not left half
        // read during the inserts.
        QList<qint64> orders;
        while (ids.next()) orders << ids.value(0).toLongLong();
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO payments (order_id, paid_on, amount, way, note, at, os_user, host) "
                           "VALUES (?, '2026-12-01', ?, ?, '', 0, 'bench', 'bench')"));
        QSqlQuery due(db);
        due.prepare(QStringLiteral("UPDATE orders SET due = ? WHERE id = ?"));
        for (qsizetype i = 0; i < orders.size(); ++i) {
            for (int p = 0; p < kPaymentsPerOrder; ++p) {
                insert.addBindValue(orders[i]);
                // Amounts spread over 1000 to 90999: the order at index 3 gets 1021 and 1034.
                insert.addBindValue(qint64(1000 + (i * 7 + p * 13) % 90000));
                insert.addBindValue(p % 3);
                if (!insert.exec()) qFatal("cannot add a payment: %s", qPrintable(insert.lastError().text()));
            }
            if (i % 5 == 0) {
                // Only indexes divisible by 5 come here, yet all twelve months occur, since 5 and
                // 12 share no factor: 0, 5, 10 and 15 give January, June, November and April.
                due.addBindValue(QStringLiteral("2026-%1-15").arg(1 + i % 12, 2, 10, QChar(u'0')));
                due.addBindValue(orders[i]);
                due.exec();
            }
        }
        // Runs after all the inserts, which bypass the book's own code and leave this sum to be
        // set here. With kPaymentsPerOrder at 0 the sum would be null rather than zero.
        QSqlQuery(db).exec(QStringLiteral(
            "UPDATE orders SET paid = (SELECT sum(amount) FROM payments p WHERE p.order_id = orders.id)"));
        db.commit();
    }
    // Refreshes the planner's statistics after the bulk writing, so that the queries timed next
    // are not planned from outdated ones.
    QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
}

// Needs the book that Measure has filled at the same location: the loop takes the first and last
// order of a page, which must not be empty.
void MeasureMoney(const BookLocation& location) {
    AddPaymentsAndDates(location);
    OrderBook book(location);
    // Counted from the book, because Measure has entered orders beyond kBookSize.
    std::printf("  with %d payments:\n", kPaymentsPerOrder * int(book.count({})));
    std::vector<double> byBalance, byBalanceNext, overdue, overdueCounts, payments;
    for (int i = 0; i < 21; ++i) {
        OrderFilter owing;
        // The direction flips each round, so the median covers both ends of the list.
        owing.sort = {OrderSortKey::Balance, i % 2 == 0};
        QList<BookOrder> page;
        byBalance.push_back(Milliseconds([&] { page = book.orders(owing, OrderListModel::kPageSize); }));
        // The last order of the page just read marks where the next one starts, so this must
        // follow the first page's query.
        byBalanceNext.push_back(Milliseconds([&] { book.orders(owing, OrderListModel::kPageSize, &page.back()); }));
        OrderFilter late;
        // The due dates written above fall on the 15th, so the first of a month has between none
        // of them (January) and eleven months' worth (December) before it.
        late.overdueOn = QDate(2026, 1 + i % 12, 1);
        overdue.push_back(Milliseconds([&] { book.orders(late, OrderListModel::kPageSize); }));
        overdueCounts.push_back(Milliseconds([&] { book.count(late); }));
        Payment payment;
        payment.date = QDate::currentDate();
        payment.amount = 10000 + i;
        const QString number = page.front().number;
        payments.push_back(Milliseconds([&] { book.pay(number, payment); }));
    }
    std::printf("  first page by balance:               %8.1f ms (median)\n", Median(byBalance));
    std::printf("  next page by balance:                %8.1f ms (median)\n", Median(byBalanceNext));
    std::printf("  overdue, first page:                 %8.1f ms (median)\n", Median(overdue));
    std::printf("  overdue, counted:                    %8.1f ms (median)\n", Median(overdueCounts));
    std::printf("  entering one payment:                %8.2f ms (median)\n", Median(payments));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool sqliteOnly = application.arguments().contains(QStringLiteral("--sqlite-only"));
    QTemporaryDir folder;
    const BookLocation sqlite = BookLocationFrom(folder.path() + QStringLiteral("/book.sqlite"));
    Measure("SQLite", sqlite);
    MeasureMoney(sqlite);
    // Leaves before PrivatePostgres is constructed, so this option needs no PostgreSQL.
    if (sqliteOnly) return 0;
    // Must outlive both measurements below, which connect to a database in this cluster.
    PrivatePostgres postgres;
    const BookLocation server = BookLocationFrom(postgres.newDatabase());
    Measure("PostgreSQL (private cluster, Unix socket, fsync off)", server);
    MeasureMoney(server);
    return 0;
}
