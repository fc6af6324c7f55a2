// korvena-orders' payments and dates, run as the real program on books of both engines.

#include "BookEngines.h"
#include "ProgramRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const QStringList kEngines{QStringLiteral("sqlite"), QStringLiteral("postgresql")};

// The database goes before the command word, so arguments starts with the command itself. Each
// call is a new run of the program, which means that whatever a later call sees was stored in the
// book.
ProgramRun Orders(const QString& database, const QStringList& arguments, const QByteArray& standardInput = {}) {
    return RunProgram(BOOK_COMMAND, QStringList{"--database", database} + arguments, standardInput);
}

// An order priced by a list of known prices; returns its number.
QString AddPricedOrder(const QString& book, const QString& customer) {
    // Prices are needed because the tests work with totals and balances; add prints the new
    // order's number, and trimming takes off the line end.
    const ProgramRun added =
        Orders(book, {"add", "--customer", customer, "--prices", WritePrices(QStringLiteral("prices.csv"), 1)});
    // QCOMPARE leaves a function with a bare return, which one that returns a value cannot use, so
    // a failure here ends the whole test program.
    if (added.exitCode != 0) qFatal("add failed: %s", added.err.constData());
    return QString::fromUtf8(added.out.trimmed());
}

// Gives an empty object when the order is not listed. The JSON output is one object to a line, and
// the empty piece after the last line end parses to an empty object that matches no number.
QJsonObject Listed(const QString& book, const QString& number) {
    for (const QByteArray& line : Orders(book, {"list", "--format", "json"}).out.split('\n')) {
        const QJsonObject order = QJsonDocument::fromJson(line).object();
        if (order.value("number").toString() == number) return order;
    }
    return {};
}

// Keeps the order in which the program printed the lines, so it serves to check sorting as well as
// filtering.
QStringList ListedNumbers(const QString& book, const QStringList& filter) {
    QStringList numbers;
    for (const QByteArray& line : Orders(book, QStringList{"list", "--format", "json"} + filter).out.split('\n'))
        if (!line.isEmpty()) numbers << QJsonDocument::fromJson(line).object().value("number").toString();
    return numbers;
}

}  // namespace

class TestPaymentCommand : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this by its name and runs it once, after the last test function.
    void cleanupTestCase() { RemoveBooks(); }

    // Payments entered and one cancelled: payments lists them all, the list's JSON and CSV give the
    // sums, and the list's CSV is read back by import without a word.
    void paymentsGiveTheBalanceEverywhere_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "two payments, one cancelled");
    }
    void paymentsGiveTheBalanceEverywhere() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine);
        const QString number = AddPricedOrder(book, QStringLiteral("Иванов"));
        // With -1 as the fallback, a missing or null total fails the next check instead of passing
        // for a number.
        const qint64 total = Listed(book, number).value("total_kopecks").toInteger(-1);
        QVERIFY(total > 0);

        // Sets every detail of a payment, while the second one below gives only the amount and is
        // expected to show "наличные" as its way.
        const ProgramRun first =
            Orders(book, {"pay", number, "1 500,50", "--way", "карта", "--date", "2027-01-03", "--note", "аванс"});
        QCOMPARE(first.err, QByteArray());
        QCOMPARE(first.exitCode, 0);
        const ProgramRun second = Orders(book, {"pay", number, "200"});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(Orders(book, {"cancel-payment", QString::fromUtf8(second.out.trimmed())}).exitCode, 0);
        // Cancelling twice is a well-formed command that cannot be carried out, so it ends with 1;
        // arguments that cannot be read end with 2.
        const ProgramRun again = Orders(book, {"cancel-payment", QString::fromUtf8(second.out.trimmed())});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains("cancelled already"), again.err);

        const QJsonObject listed = Listed(book, number);
        // 1 500,50 roubles are 150050 kopecks; the cancelled 200 must not be in the sum.
        QCOMPARE(listed.value("paid_kopecks").toInteger(), 150050);
        QCOMPARE(listed.value("balance_kopecks").toInteger(), total - 150050);
        // QJsonValue tells null from undefined, so this also proves that the key is present in the
        // output.
        QVERIFY(listed.value("due").isNull());

        const ProgramRun payments = Orders(book, {"payments", number});
        QCOMPARE(payments.exitCode, 0);
        const QList<QByteArray> lines = payments.out.trimmed().split('\n');
        // A heading with the sums and one line for each payment, the cancelled one included. The
        // check must come before the lines are indexed.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].contains(", оплачено 1 500,50, остаток "), lines[0]);
        QVERIFY2(
            lines[1].contains("  03.01.2027  1 500,50  карта  «аванс»  внесена ") && !lines[1].contains("отменена"),
            lines[1]);
        QVERIFY2(lines[2].contains("  200,00  наличные  ") && lines[2].contains("  отменена "), lines[2]);

        const ProgramRun csv = Orders(book, {"list", "--format", "csv"});
        QVERIFY2(csv.out.startsWith("id,") && csv.out.contains(",paid_kopecks,balance_kopecks,due,install\r\n"),
                 csv.out);
        // The row ends with paid, balance, then due and install, both empty, hence the two commas
        // before the line end.
        QVERIFY2(csv.out.contains(",150050," + QByteArray::number(total - 150050) + ",,\r\n"), csv.out);
        QVERIFY(!Orders(book, {"export"}).out.contains("paid_kopecks"));
        // A fresh book takes the list's CSV from standard input, with the payment columns that
        // export leaves out, and must not report anything as "not used".
        const QString copy = NewBook(engine);
        const ProgramRun imported = Orders(copy, {"import", "-", "--input-format", "csv"}, csv.out);
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(!imported.err.contains("not used"), imported.err);
    }

    // An amount is read as the price list reads money; any other is refused before the book is opened.
    void anAmountIsReadAsMoney_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("kopecks");  // -1: refused
        QTest::newRow("roubles") << "1500" << qint64(150000);
        QTest::newRow("decimal comma and a space") << "1 500,50" << qint64(150050);
        // A single decimal means tens of kopecks: .5 is 50, so the sum equals that of the row
        // before.
        QTest::newRow("decimal point, one decimal") << "1500.5" << qint64(150050);
        QTest::newRow("with the rouble sign") << "1 500 ₽" << qint64(150000);
        QTest::newRow("kopecks alone") << "0,01" << qint64(1);
        QTest::newRow("zero") << "0" << qint64(-1);
        QTest::newRow("negative") << "-100" << qint64(-1);
        // A third decimal is refused, not rounded to a kopeck.
        QTest::newRow("three decimals") << "1,005" << qint64(-1);
        QTest::newRow("no number") << "тысяча" << qint64(-1);
    }
    void anAmountIsReadAsMoney() {
        QFETCH(QString, amount);
        QFETCH(qint64, kopecks);
        // One engine is enough, since how an amount is read does not depend on where it is kept.
        const QString book = NewBook(QStringLiteral("sqlite"));
        const QString number = AddPricedOrder(book, QStringLiteral("Петров"));
        const ProgramRun paid = Orders(book, {"pay", number, amount});
        QCOMPARE(paid.exitCode, kopecks < 0 ? 2 : 0);
        // A refused amount must leave nothing paid: max(-1, 0) is 0.
        QCOMPARE(Listed(book, number).value("paid_kopecks").toInteger(), std::max<qint64>(kopecks, 0));
        if (kopecks < 0) QVERIFY2(paid.err.contains(amount.toUtf8()), paid.err);
    }

    // Dates set and cleared by set-date are in the history; the list filters and sorts by them and by
    // the balance.
    void datesAndBalancesFilterAndSortTheList_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "three orders");
    }
    void datesAndBalancesFilterAndSortTheList() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine);
        // All three orders are added alike and cost the same, so only the payments, dates and
        // status set below tell them apart.
        const QString late = AddPricedOrder(book, QStringLiteral("Поздний"));
        const QString paid = AddPricedOrder(book, QStringLiteral("Оплативший"));
        const QString ready = AddPricedOrder(book, QStringLiteral("Готовый"));
        const qint64 total = Listed(book, paid).value("total_kopecks").toInteger(-1);
        // Pays 1000 kopecks too much: a total of 1234500 would be paid as "12355.00", leaving a
        // balance of -1000.
        QCOMPARE(Orders(book, {"pay", paid, QString::number(double(total + 1000) / 100, 'f', 2)}).exitCode,
                 0);  // overpaid
        QCOMPARE(Orders(book, {"pay", late, "100"}).exitCode, 0);
        QCOMPARE(Orders(book, {"set-date", late, "--due", "2020-01-10", "--install", "2020-01-12 10:30"}).exitCode, 0);
        QCOMPARE(Orders(book, {"set-date", ready, "--due", "2020-01-05"}).exitCode, 0);
        QCOMPARE(Orders(book, {"set-status", ready, "Готов"}).exitCode, 0);
        QCOMPARE(Orders(book, {"set-date", paid, "--due", "2020-01-20"}).exitCode, 0);
        // Leaves the order without a due date, but both changes stay in its history, which is
        // checked further down.
        QCOMPARE(Orders(book, {"set-date", paid, "--clear-due"}).exitCode, 0);

        // The dates are in 2020, so they are past on whatever day the test runs. The ready order
        // is kept out by its status and the overpaid one by its cleared date.
        QCOMPARE(ListedNumbers(book, {"--overdue"}), QStringList{late});
        // The late order has paid 100 roubles, so its balance is below the ready one's full total;
        // the overpaid order owes nothing and drops out.
        QCOMPARE(ListedNumbers(book, {"--unpaid", "--sort", "balance"}), (QStringList{late, ready}));
        QCOMPARE(ListedNumbers(book, {"--sort", "balance,desc"}), (QStringList{ready, late, paid}));
        // The late order is due on the 10th, one day past the range, and an order without a date
        // is not matched.
        QCOMPARE(ListedNumbers(book, {"--due-from", "2020-01-01", "--due-to", "2020-01-09", "--sort", "due"}),
                 QStringList{ready});
        // The same day at both ends still finds an installation at 10:30, so the upper bound
        // covers its whole day.
        QCOMPARE(ListedNumbers(book, {"--install-from", "2020-01-12", "--install-to", "2020-01-12"}),
                 QStringList{late});
        const QJsonObject listed = Listed(book, late);
        QCOMPARE(listed.value("due").toString(), QStringLiteral("2020-01-10"));
        QCOMPARE(listed.value("install").toString(), QStringLiteral("2020-01-12T10:30"));
        QVERIFY(Listed(book, paid).value("balance_kopecks").toInteger() < 0);
        const QByteArray text = Orders(book, {"list", "--sort", "number"}).out;
        QVERIFY2(text.contains(", переплата 10,00"), text);
        QVERIFY2(text.contains(", срок 10.01.2020, монтаж 12.01.2020 10:30"), text);

        const QByteArray history = Orders(book, {"history", paid}).out;
        QVERIFY2(history.contains("  срок нет → 20.01.2020  ") && history.contains("  срок 20.01.2020 → нет  "),
                 history);
        // In turn: an unknown sort key, an unknown direction, no date to set, an installation
        // without its time, a payment number that is not a number, and an unknown way to pay. Each
        // must end with 2 and say something on the error output.
        for (const QStringList& bad :
             {QStringList{"list", "--sort", "opening"}, QStringList{"list", "--sort", "due,up"},
              QStringList{"set-date", late}, QStringList{"set-date", late, "--install", "2020-01-12"},
              QStringList{"cancel-payment", "x1"}, QStringList{"pay", late, "10", "--way", "чек"}}) {
            const ProgramRun refused = Orders(book, bad);
            QCOMPARE(refused.exitCode, 2);
            QVERIFY2(!refused.err.isEmpty(), qPrintable(bad.join(u' ')));
        }
    }
};

QTEST_GUILESS_MAIN(TestPaymentCommand)
#include "tst_payment_command.moc"
