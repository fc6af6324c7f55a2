// Works on an order book from another process, so a test can run several at once, kill one in
// the middle of a transaction, or give one a file-size limit that stands in for a full disk.
//   order_book_helper add DATABASE COUNT            COUNT orders, each in its own transaction
//   order_book_helper import-and-wait DATABASE COUNT AT
//                                                   COUNT orders in one transaction; after AT of
//                                                   them prints "inside" and waits for its input
//   order_book_helper import-marked-and-wait DATABASE COUNT AT
//                                                   the same as an import of korvena-orders does
//                                                   it, the book marked as being imported into
//   order_book_helper add-note DATABASE BYTES MAX   one order with a note of BYTES bytes, no file
//                                                   growing past MAX bytes
//   order_book_helper pay DATABASE COUNT NUMBER     COUNT payments of the order, each cancelled
//                                                   after the next is entered; prints "paying"
//                                                   once the first is in
//   order_book_helper pay-note DATABASE BYTES MAX NUMBER
//                                                   one payment with a note of BYTES bytes, no
//                                                   file growing past MAX bytes
//   order_book_helper accept-when-told DATABASE ORDER COUNT
//                                                   reads the store, prints "planned", waits for a
//                                                   line, then accepts a plan of ORDER that takes
//                                                   COUNT upper_guide remnants of 2000 mm; prints
//                                                   "accepted", or "store changed" and exits 3
//   order_book_helper accept-and-wait DATABASE ORDER
//                                                   accepts a plan of ORDER (of «Расчёт») taking one
//                                                   such remnant and leaving one of 1000 mm and a
//                                                   sheet; prints "inside" once the store is changed
//                                                   and waits for its input before committing
//   order_book_helper add-remnant-note DATABASE BYTES MAX
//                                                   one remnant with a note of BYTES bytes, no file
//                                                   growing past MAX bytes
// Prints the numbers of the orders added; exit 0, or 1 with the book's message on failure.

#include "calc/OrderChoices.h"
#include "orders/book/OrderBook.h"
#include "orders/book/RemnantStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

BookOrder Order(int index) {
    BookOrder order;
    order.customer = QStringLiteral("Процесс %1, заказ %2").arg(getpid()).arg(index);
    order.inputs = DefaultOrderInputs();
    return order;
}

// Writing past the limit then fails with EFBIG, as a full disk fails with ENOSPC.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void WaitForInput() {
    char ignored;
    while (read(0, &ignored, 1) > 0) {}
}

const RemnantSize kGuide{RemnantShape::Bar, QStringLiteral("upper_guide"), {}, 2000, 0};

int AcceptWhenTold(OrderBook& book, const QStringList& arguments) {
    QTextStream out(stdout);
    RemnantStore store(book);
    const qint64 count = arguments.at(4).toLongLong();
    qint64 held = 0;
    for (const StoredRemnant& remnant : store.remnants())
        if (remnant.size == kGuide) held += remnant.count;
    if (held < count) return 4;
    out << "planned" << Qt::endl;
    char ignored;
    if (read(0, &ignored, 1) != 1) return 5;
    try {
        store.accept({{arguments.at(3)}, {{kGuide, count}}, {}});
    } catch (const StoreChangedError&) {
        out << "store changed" << Qt::endl;
        return 3;
    }
    out << "accepted" << Qt::endl;
    return 0;
}

// The order's quote is asked for inside the transaction, once the store has been changed.
int AcceptAndWait(OrderBook& book, const QStringList& arguments) {
    const PlanToAccept plan{{arguments.at(3)},
                            {{kGuide, 1}},
                            {{{RemnantShape::Bar, QStringLiteral("upper_guide"), {}, 1000, 0}, 1, arguments.at(3)},
                             {{RemnantShape::Sheet, QStringLiteral("4"), {}, 500, 400}, 1, arguments.at(3)}}};
    RemnantStore(book).accept(plan, [](const TOrderInputs&) -> std::optional<Quote> {
        QTextStream(stdout) << "inside" << Qt::endl;
        WaitForInput();
        return std::nullopt;
    });
    return 0;
}

int Run(const QStringList& arguments) {
    QTextStream out(stdout);
    OrderBook book(BookLocationFrom(arguments.at(2)));
    const QString action = arguments.at(1);
    if (action == u"accept-when-told") return AcceptWhenTold(book, arguments);
    if (action == u"accept-and-wait") return AcceptAndWait(book, arguments);
    if (action == u"add-remnant-note") {
        LimitFileSize(arguments.at(4).toULongLong());
        RemnantStore(book).add(kGuide, 1, QString(arguments.at(3).toInt(), u'ж'));
        return 0;
    }
    const int count = arguments.at(3).toInt();
    if (action == u"add") {
        for (int i = 0; i < count; ++i) {
            BookOrder order = Order(i);
            book.add(order);
            out << order.number << '\n';
        }
    } else if (action == u"import-and-wait") {
        const int at = arguments.at(4).toInt();
        QList<BookOrder> orders;
        for (int i = 0; i < count; ++i) orders << Order(i);
        book.addAll(orders, [&](int done) {
            if (done != at) return;
            out << "inside" << Qt::endl;
            char ignored;
            while (read(0, &ignored, 1) > 0) {}
        });
    } else if (action == u"import-marked-and-wait") {
        const int at = arguments.at(4).toInt();
        int given = 0;
        book.importAll(
            [&](BookOrder& order) {
                if (given == count) return false;
                order = Order(given++);
                return true;
            },
            TakenNumber::Refuse,
            [&](const QString&, const BookOrder* entered) {
                if (given != at) return;
                out << "inside" << Qt::endl;
                char ignored;
                while (read(0, &ignored, 1) > 0) {}
            });
    } else if (action == u"pay") {
        qint64 previous = 0;
        for (int i = 0; i < count; ++i) {
            Payment payment;
            payment.date = QDate::currentDate();
            payment.amount = 100 + i;
            book.pay(arguments.at(4), payment);
            if (previous != 0) book.cancelPayment(previous);
            previous = payment.id;
            if (i == 0) out << "paying" << Qt::endl;
        }
    } else if (action == u"pay-note") {
        Payment payment;
        payment.date = QDate::currentDate();
        payment.amount = 100;
        payment.note = QString(count, u'ж');
        LimitFileSize(arguments.at(4).toULongLong());
        book.pay(arguments.at(5), payment);
    } else if (action == u"add-note") {
        BookOrder order = Order(0);
        order.note = QString(count, u'ж');
        LimitFileSize(arguments.at(4).toULongLong());
        book.add(order);
        out << order.number << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    try {
        return Run(application.arguments());
    } catch (const BookError& error) {
        QTextStream(stdout) << error.english() << '\n';
        return 1;
    }
}
