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
// Prints the numbers of the orders added; exit 0, or 1 with the book's message on failure.

#include "calc/OrderChoices.h"
#include "orders/book/OrderBook.h"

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

int Run(const QStringList& arguments) {
    QTextStream out(stdout);
    OrderBook book(BookLocationFrom(arguments.at(2)));
    const QString action = arguments.at(1);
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
