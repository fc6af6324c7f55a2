// The import's temporary file of checked orders: an input that never ends is refused at the
// spool's limit instead of filling the temporary folder.

#include "cli/orders/OrderSpool.h"

#include <QTest>

class TestOrderSpool : public QObject {
    Q_OBJECT
private slots:
    void ordersPastTheLimitAreRefusedNamingIt() {
        constexpr std::int64_t kLimit = std::int64_t{1} << 20;
        OrderSpool spool(kLimit);
        BookOrder order;
        order.customer = QStringLiteral("Иванов Иван Иванович");
        order.address = QStringLiteral("ул. Ленина, 1");
        order.inputs = {"Профиль Н", false, "1200", "2500", "2", "0", 4};
        std::int64_t written = 0;
        try {
            for (; written < kLimit; ++written) spool.write(order);
            QFAIL("a megabyte of orders was kept in a spool of one megabyte");
        } catch (const OrderSpoolError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("the orders to import take more than 1 MiB, more than an import keeps in its "
                                    "temporary file; import them in parts"));
        }
        // Refused only once past the limit: each order takes well under a kilobyte.
        QVERIFY2(written > kLimit / 1024, qPrintable(QString::number(written)));
    }
};

QTEST_GUILESS_MAIN(TestOrderSpool)
#include "tst_order_spool.moc"
