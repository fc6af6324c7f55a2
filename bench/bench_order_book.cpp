// The order book with 100,000 orders, on SQLite and on a private PostgreSQL cluster: opening it
// and showing the first screen of the list, a search, saving one order, importing 10,000, accepting
// a cutting plan of 50 orders.
//   bench_order_book [--sqlite-only]

#include "PlanAcceptanceBench.h"
#include "PrivatePostgres.h"
#include "calc/OrderChoices.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kBookSize = 100000;
constexpr int kImported = 10000;
constexpr int kScreenRows = 40;

const char* const kSurnames[] = {"Иванов", "Петрова", "Сидоренко", "Кузнецов", "Смирнова",
                                 "Попов",  "Волкова", "Ёлкин",     "Морозов",  "Лебедева"};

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

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Measure(const char* engine, const BookLocation& location) {
    std::printf("%s (%d orders)\n", engine, kBookSize);
    {
        OrderBook book(location);
        QList<BookOrder> orders = Orders(kBookSize - kImported, 0);
        book.addAll(orders);
        QList<BookOrder> imported = Orders(kImported, kBookSize - kImported);
        std::printf("  importing %d orders into %d:      %8.0f ms\n", kImported, kBookSize - kImported,
                    Milliseconds([&] { book.addAll(imported); }));
    }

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
    for (int i = 0; i < 21; ++i) {
        OrderFilter filter;
        filter.search = QStringLiteral("ёлкин %1").arg(97 + i * 1000);
        firstPages.push_back(Milliseconds([&] { book->orders(filter, OrderListModel::kPageSize); }));
        filter.search = QStringLiteral("elk-none-%1").arg(i);  // no match: every order is looked at
        searches.push_back(Milliseconds([&] { book->orders(filter, OrderListModel::kPageSize); }));
        BookOrder order = book->orders({}, 1).front();
        order.note = QStringLiteral("замер %1").arg(i);
        saves.push_back(Milliseconds([&] { book->save(order); }));
        BookOrder added = Orders(1, kBookSize + i).front();
        adds.push_back(Milliseconds([&] { book->add(added); }));
    }
    std::printf("  a search, its first page:            %8.1f ms (median)\n", Median(firstPages));
    std::printf("  a search that finds nothing:         %8.1f ms (median)\n", Median(searches));
    std::printf("  saving one order over itself:        %8.2f ms (median)\n", Median(saves));
    std::printf("  entering one new order:              %8.2f ms (median)\n", Median(adds));
    MeasurePlanAcceptance(*book);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool sqliteOnly = application.arguments().contains(QStringLiteral("--sqlite-only"));
    QTemporaryDir folder;
    Measure("SQLite", BookLocationFrom(folder.path() + QStringLiteral("/book.sqlite")));
    if (sqliteOnly) return 0;
    PrivatePostgres postgres;
    Measure("PostgreSQL (private cluster, Unix socket, fsync off)", BookLocationFrom(postgres.newDatabase()));
    return 0;
}
