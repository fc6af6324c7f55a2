// The order book on SQLite and on PostgreSQL: the same table of cases runs on both.

#include "BookEngines.h"
#include "PrivatePostgres.h"
#include "TestFiles.h"
#include "calc/OrderChoices.h"
#include "orders/book/BookSchema.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"
#include "platform/Cp1251.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

const QStringList kEngines{QStringLiteral("sqlite"), QStringLiteral("postgresql")};

void EngineRows() {
    AddEngineColumn();
    for (const QString& engine : kEngines) NewEngineRow(engine, "book");
}

BookOrder NewOrder(const QString& customer, const QString& phone = {}) {
    BookOrder order;
    order.customer = customer;
    order.phone = phone;
    order.inputs = DefaultOrderInputs();
    return order;
}

void CompareOrders(const BookOrder& read, const BookOrder& written) {
    QCOMPARE(read.number, written.number);
    QCOMPARE(read.customer, written.customer);
    QCOMPARE(read.phone, written.phone);
    QCOMPARE(read.address, written.address);
    QCOMPARE(read.note, written.note);
    QCOMPARE(read.status, written.status);
    QCOMPARE(read.inputs.ProfileText, written.inputs.ProfileText);
    QCOMPARE(read.inputs.UseShlegel, written.inputs.UseShlegel);
    QCOMPARE(read.inputs.WidthText, written.inputs.WidthText);
    QCOMPARE(read.inputs.HeightText, written.inputs.HeightText);
    QCOMPARE(read.inputs.DoorsText, written.inputs.DoorsText);
    QCOMPARE(read.inputs.MiddleFramesText, written.inputs.MiddleFramesText);
    QCOMPARE(read.inputs.FillWidth, written.inputs.FillWidth);
    QCOMPARE(read.inputs.ColourText, written.inputs.ColourText);
    QCOMPARE(read.inputs.DesignText, written.inputs.DesignText);
    QCOMPARE(read.version, written.version);
}

// A quote of two lines coming to `total`, as a price list would give it.
Quote QuoteComingTo(Kopecks total) {
    Quote quote;
    quote.lines = {{PriceCode::GuideUpper, "Направляющая «верхняя»", 1840, total / 2, total / 2},
                   {PriceCode::WheelSet, "Ролики", 2, total - total / 2, total - total / 2}};
    quote.subtotal = quote.total = total;
    quote.wastePercent = 500;
    quote.minimumSet = 900000000000;
    return quote;
}

void CompareQuotes(const Quote& read, const Quote& written) {
    QCOMPARE(read.lines.size(), written.lines.size());
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        QCOMPARE(read.lines[i].code, written.lines[i].code);
        QCOMPARE(read.lines[i].name, written.lines[i].name);
        QCOMPARE(read.lines[i].quantity, written.lines[i].quantity);
        QCOMPARE(read.lines[i].price, written.lines[i].price);
        QCOMPARE(read.lines[i].sum, written.lines[i].sum);
    }
    QCOMPARE(read.total, written.total);
    QCOMPARE(read.wastePercent, written.wastePercent);
    QCOMPARE(read.minimumSet, written.minimumSet);
}

// The order as the window or a command saves it: priced now.
void PricedAt(BookOrder& order, Kopecks total) {
    order.quote = QuoteComingTo(total);
    order.total = total;
}

QStringList Numbers(const QList<BookOrder>& orders) {
    QStringList numbers;
    for (const BookOrder& order : orders) numbers << order.number;
    return numbers;
}

struct HelperRun {
    int exitCode = -1;
    QString out;
};

HelperRun RunHelper(const QStringList& arguments) {
    QProcess helper;
    helper.start(QStringLiteral(BOOK_HELPER), arguments);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(120000)) qFatal("order_book_helper did not finish");
    return {helper.exitCode(), QString::fromUtf8(helper.readAllStandardOutput())};
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

HelperRun RunHelperUnprivileged(const QStringList& arguments) {
    if (!RunningAsRoot()) return RunHelper(arguments);
    QProcess helper;
    helper.start(
        QStringLiteral("setpriv"),
        QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", QStringLiteral(BOOK_HELPER)} + arguments);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(120000)) qFatal("order_book_helper did not finish");
    return {helper.exitCode(), QString::fromUtf8(helper.readAllStandardOutput())};
}

// Changes the schema version a book says it has, as a newer program would leave it.
void SetSchemaVersion(const QString& database, int version) {
    WithOwnConnection(database, [version](QSqlDatabase& db) {
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE book_schema SET version = %1").arg(version)));
    });
}

// A book as the migrations up to `schema` made it, holding one order entered at the first schema,
// as a book kept since then holds it.
void MakeBookOfSchema(const QString& database, int schema, const QString& number, const QString& customer) {
    WithOwnConnection(database, [&](QSqlDatabase& db) {
        const BookEngine engine = BookLocationFrom(database).engine;
        QStringList statements{"CREATE TABLE book_schema (version INTEGER NOT NULL)",
                               "INSERT INTO book_schema (version) VALUES (1)"};
        statements += MigrationStatements(1, engine);
        for (const QString& statement : statements) QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(
            "INSERT INTO orders (number, created, changed, customer, phone, address, note, status, profile, schlegel, "
            "width_text, height_text, doors, middle_frames, fill, version, search_text) "
            "VALUES (?, 0, 0, ?, '', '', '', 0, ?, 0, '1200', '2500', '2', '0', 4, 1, '')"));
        insert.addBindValue(number);
        insert.addBindValue(customer);
        insert.addBindValue(QString::fromStdString(cp1251::ToUtf8(std::string(kProfileH))));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        for (int version = 2; version <= schema; ++version)
            for (const QString& statement : MigrationStatements(version, engine))
                QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE book_schema SET version = %1").arg(schema)));
    });
}

int SchemaVersionOf(const QString& database) {
    int version = -1;
    WithOwnConnection(database, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT version FROM book_schema")) && query.next());
        version = query.value(0).toInt();
    });
    return version;
}

void MakeFirstSchemaBook(const QString& database, const QString& number, const QString& customer) {
    MakeBookOfSchema(database, 1, number, customer);
}

// Every row of a table, each value as text, in the columns `columns` names ("*" for all).
QStringList Rows(const QString& database, const QString& table, const QString& columns) {
    QStringList rows;
    WithOwnConnection(database, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns, table)),
                 qPrintable(query.lastError().text()));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.record().fieldName(i) + u'=' +
                              (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
            rows << values.join(u' ');
        }
    });
    return rows;
}

// The names of a table's columns.
QString ColumnsOf(const QString& database, const QString& table) {
    QStringList names;
    WithOwnConnection(database, [&](QSqlDatabase& db) {
        const QSqlRecord record = db.record(table);
        for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
    });
    return names.join(QStringLiteral(", "));
}

int Mode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

QString JournalMode(const QString& path) {
    QString mode;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("journal"));
        db.setDatabaseName(path);
        QSqlQuery query(db.open() ? db : QSqlDatabase());
        if (query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next()) mode = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("journal"));
    return mode;
}

}  // namespace

class TestOrderBook : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { RemoveBooks(); }

    // What --database names, and how messages show it: never with its password.
    void theDatabaseValueNamesTheBook_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<BookEngine>("engine");
        QTest::addColumn<QString>("shown");
        QTest::newRow("key=value") << "host=db.local dbname=orders password='s3 cret'" << BookEngine::Postgres
                                   << "dbname=orders host=db.local";
        QTest::newRow("URI") << "postgresql://anna:s3cret@db.local/orders" << BookEngine::Postgres
                             << "user=anna dbname=orders host=db.local";
        QTest::newRow("service name") << "workshop" << BookEngine::Postgres << "service=workshop";
        QTest::newRow("file") << "orders.sqlite" << BookEngine::Sqlite << "orders.sqlite";
        QTest::newRow("file in a folder") << "/srv/book" << BookEngine::Sqlite << "/srv/book";
    }

    void theDatabaseValueNamesTheBook() {
        QFETCH(QString, database);
        QFETCH(BookEngine, engine);
        QFETCH(QString, shown);
        const BookLocation location = BookLocationFrom(database);
        QCOMPARE(location.engine, engine);
        QStringList shownParts = location.shownConnection.split(u' ');
        QStringList expectedParts = shown.split(u' ');
        shownParts.sort();
        expectedParts.sort();
        QCOMPARE(shownParts, expectedParts);
    }

    void aBrokenConnectionStringIsRefused() {
        QVERIFY_THROWS_EXCEPTION(BookUnavailableError, BookLocationFrom(QStringLiteral("host='unclosed")));
    }

    // libpq's own words quote the word or the URI it stumbles on, password and all.
    void aBrokenConnectionStringsMessageHidesThePassword_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("shown");  // a part of both messages
        QTest::newRow("bad percent code in a URI's password") << "postgresql://anna:LEAK4%ZZ@localhost/orders"
                                                              << "postgresql://anna:***@localhost/orders";
        QTest::newRow("unclosed IPv6 address after a password") << "postgresql://anna:LEAK6@[::1/orders"
                                                                << "postgresql://anna:***@[::1/orders";
        QTest::newRow("password in a URI's query") << "postgresql://localhost/orders?password=LEAK&user"
                                                   << "password=***&***";
        QTest::newRow("a space in a password") << "host=localhost user=anna password=se cret2"
                                               << "host=localhost user=anna password=*** ***";
        QTest::newRow("unclosed quote of a password") << "host=localhost password='LEAK x"
                                                      << "password='***";
        QTest::newRow("misspelt password") << "host=localhost pasword=LEAK"
                                           << "unknown option \"pasword\"";
    }

    void aBrokenConnectionStringsMessageHidesThePassword() {
        QFETCH(QString, database);
        QFETCH(QString, shown);
        try {
            BookLocationFrom(database);
            QFAIL("a broken connection string was taken");
        } catch (const BookUnavailableError& error) {
            for (const QString& message : {error.english(), error.russian()})
                for (const char* secret : {"LEAK", "ZZ", "cret2", "=se"})
                    QVERIFY2(!message.contains(QLatin1String(secret)), qPrintable(message));
            QVERIFY2(error.english().contains(shown), qPrintable(error.english()));
        }
    }

    // The user's own book is made on first use, readable by the user alone.
    void theDefaultBookIsTheUsersAlone() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(BookFolder() + QStringLiteral("/data")));
        qunsetenv("KORVENA_DATABASE");
        const QString path = DefaultSqliteBookPath();
        QCOMPARE(path, BookFolder() + QStringLiteral("/data/korvena/orders.sqlite"));
        OrderBook book(ChosenBookLocation());
        QCOMPARE(book.location().sqlitePath, path);
        QCOMPARE(Mode(QFileInfo(path).path()), 0700);
        for (const QString& file : {path, path + QStringLiteral("-wal")}) QCOMPARE(Mode(file), 0600);
    }

    void anOrderComesBackExactlyAsItWasEntered_data() {
        AddEngineColumn();
        QTest::addColumn<QString>("text");
        const std::pair<const char*, QString> texts[] = {
            {"quotes and SQL", QStringLiteral("O'Brien \"Ltd\"; DROP TABLE orders; -- ' OR '1'='1")},
            {"wildcards and escapes", QStringLiteral("100% \\_x_ \\\\ %s %n")},
            {"control characters", QStringLiteral("a\tb\nc\rd\x1b[31me\x7f\x01")},
            {"Cyrillic and more", QStringLiteral("Ёлкин Пётр 𝄞 中文 \u202Ereversed")},
            {"a 1 MB name", QString(1 << 20, u'Я')},
        };
        for (const QString& engine : kEngines)
            for (const auto& [row, text] : texts) QTest::addRow("%s: %s", qPrintable(engine), row) << engine << text;
    }

    void anOrderComesBackExactlyAsItWasEntered() {
        QFETCH(QString, engine);
        QFETCH(QString, text);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        BookOrder order = NewOrder(text, text);
        order.address = text;
        order.note = text;
        order.status = OrderStatus::InWork;
        order.inputs = {std::string(kProfileS), true, "1 2", "2x0", "5", "4", 10};
        book.add(order);

        CompareOrders(book.order(order.number), order);
        OrderFilter filter;
        filter.search = text.left(10).toUpper();
        QCOMPARE(Numbers(book.orders(filter)), QStringList{order.number});
    }

    void aNulCharacterIsRefusedWithAMessage_data() { EngineRows(); }
    void aNulCharacterIsRefusedWithAMessage() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        BookOrder order = NewOrder(QStringLiteral("Иванов"));
        order.note = QStringLiteral("до") + QChar(0) + QStringLiteral("после");
        try {
            book.add(order);
            QFAIL("a NUL character was taken");
        } catch (const BookError& error) {
            QCOMPARE(error.russian(), QStringLiteral("Примечание содержит символ NUL"));
        }
        QCOMPARE(book.count({}), 0);
    }

    // Numbers count up within the month; an order that brings its own number keeps it when free.
    void numbersAreTheNextFreeOfTheMonth_data() { EngineRows(); }
    void numbersAreTheNextFreeOfTheMonth() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        const QString month = QDate::currentDate().toString(QStringLiteral("yyMM"));
        BookOrder first = NewOrder(QStringLiteral("первый")), own = NewOrder(QStringLiteral("свой номер")),
                  serial = NewOrder(QStringLiteral("номер месяца")), taken = NewOrder(QStringLiteral("занятый")),
                  next = NewOrder(QStringLiteral("следующий"));
        own.number = QStringLiteral("Z-17");
        serial.number = month + QStringLiteral("-0041");
        taken.number = QStringLiteral("Z-17");
        for (BookOrder* order : {&first, &own, &serial, &taken, &next}) book.add(*order);

        QCOMPARE(first.number, month + QStringLiteral("-0001"));
        QCOMPARE(own.number, QStringLiteral("Z-17"));
        QCOMPARE(serial.number, month + QStringLiteral("-0041"));
        QCOMPARE(taken.number, month + QStringLiteral("-0042"));
        QCOMPARE(next.number, month + QStringLiteral("-0043"));
    }

    // A serial of any length counts for the next number; a number of the book's form that a book
    // holds without its serial (as older versions left a long one) is stepped past; past the last
    // serial the book gives, numbering goes on in the first gap.
    void numberingGoesOnPastSerialsOfAnyLength_data() { EngineRows(); }
    void numberingGoesOnPastSerialsOfAnyLength() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        OrderBook book(BookLocationFrom(database));
        const QString month = QDate::currentDate().toString(QStringLiteral("yyMM")) + u'-';
        const auto entered = [&](const QString& number) {
            BookOrder order = NewOrder(QStringLiteral("заказ"));
            order.number = number;
            book.add(order);
            return order.number;
        };
        QCOMPARE(entered(month + QStringLiteral("999999999")), month + QStringLiteral("999999999"));
        QCOMPARE(entered({}), month + QStringLiteral("1000000000"));
        QList<BookOrder> imported{NewOrder(QStringLiteral("a")), NewOrder(QStringLiteral("b"))};
        book.addAll(imported);
        QCOMPARE(Numbers(imported),
                 (QStringList{month + QStringLiteral("1000000001"), month + QStringLiteral("1000000002")}));
        QCOMPARE(entered(month + QStringLiteral("01000000003")), month + QStringLiteral("01000000003"));
        QCOMPARE(entered({}), month + QStringLiteral("1000000003"));

        WithOwnConnection(database, [&](QSqlDatabase& db) {
            QSqlQuery query(db);
            QVERIFY(query.prepare(QStringLiteral("UPDATE orders SET month = NULL, serial = NULL WHERE number = ?")));
            query.addBindValue(month + QStringLiteral("1000000003"));
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        });
        QCOMPARE(entered({}), month + QStringLiteral("1000000004"));
        QCOMPARE(entered({}), month + QStringLiteral("1000000005"));

        QCOMPARE(entered(month + QStringLiteral("999999999999999999")), month + QStringLiteral("999999999999999999"));
        QCOMPARE(entered({}), month + QStringLiteral("0001"));
        QCOMPARE(entered({}), month + QStringLiteral("0002"));
    }

    // Two programs open the same order; the second to save is refused and keeps what it typed.
    void aSaveOverSomeoneElsesChangeIsRefused_data() { EngineRows(); }
    void aSaveOverSomeoneElsesChangeIsRefused() {
        QFETCH(QString, engine);
        const BookLocation location = BookLocationFrom(NewBook(engine));
        OrderBook office(location), workshop(location);
        BookOrder entered = NewOrder(QStringLiteral("Сидоров"));
        office.add(entered);
        BookOrder atOffice = office.order(entered.number), atWorkshop = workshop.order(entered.number);

        atOffice.phone = QStringLiteral("+7 900 000-00-01");
        office.save(atOffice);
        atWorkshop.note = QStringLiteral("замер в пятницу");
        const BookOrder typed = atWorkshop;
        try {
            workshop.save(atWorkshop);
            QFAIL("a save over another desk's change was taken");
        } catch (const OrderChangedError& error) {
            QVERIFY2(error.russian().startsWith(QStringLiteral("Заказ ") + entered.number + QStringLiteral(" изменён")),
                     qPrintable(error.russian()));
        }

        CompareOrders(atWorkshop, typed);
        CompareOrders(workshop.order(entered.number), atOffice);
        BookOrder reloaded = workshop.order(entered.number);
        reloaded.note = typed.note;
        workshop.save(reloaded);
        QCOMPARE(office.order(entered.number).note, typed.note);
        QCOMPARE(office.order(entered.number).phone, atOffice.phone);
    }

    void severalProcessesEnterOrdersAtOnce_data() { EngineRows(); }
    void severalProcessesEnterOrdersAtOnce() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        OrderBook(BookLocationFrom(database));  // made before the race, as the first desk makes it
        constexpr int kProcesses = 4, kEach = 60;
        std::vector<std::unique_ptr<QProcess>> helpers;
        for (int i = 0; i < kProcesses; ++i) {
            helpers.push_back(std::make_unique<QProcess>());
            helpers.back()->start(QStringLiteral(BOOK_HELPER), {"add", database, QString::number(kEach)});
        }
        QStringList printed;
        for (const auto& helper : helpers) {
            QVERIFY(helper->waitForFinished(120000));
            QCOMPARE(helper->exitCode(), 0);
            printed += QString::fromUtf8(helper->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        }

        const QStringList stored = Numbers(OrderBook(BookLocationFrom(database)).orders({}));
        QCOMPARE(stored.size(), kProcesses * kEach);
        QCOMPARE(QSet<QString>(stored.begin(), stored.end()).size(), kProcesses * kEach);
        printed.sort();
        QStringList sortedStored = stored;
        sortedStored.sort();
        QCOMPARE(printed, sortedStored);
    }

    // kill -9 in the middle of one transaction: the book opens afterwards without any of it.
    void aKilledImportLeavesNothingHalfDone_data() { EngineRows(); }
    void aKilledImportLeavesNothingHalfDone() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        BookOrder before = NewOrder(QStringLiteral("до импорта"));
        OrderBook(BookLocationFrom(database)).add(before);

        QProcess helper;
        helper.start(QStringLiteral(BOOK_HELPER), {"import-and-wait", database, "500", "300"});
        QVERIFY(helper.waitForReadyRead(60000));
        QCOMPARE(helper.readLine().trimmed(), QByteArray("inside"));
        helper.kill();
        QVERIFY(helper.waitForFinished());

        OrderBook book(BookLocationFrom(database));
        QCOMPARE(Numbers(book.orders({})), QStringList{before.number});
        BookOrder after = NewOrder(QStringLiteral("после"));
        book.add(after);  // nothing the killed process held is left locked
        QCOMPARE(book.count({}), 2);
    }

    // A window cannot wait out another program's long import: its save is refused at once, saying why.
    void aWriterThatCannotWaitIsToldOfAnotherProgramsImport() {
        const QString database = NewBook(QStringLiteral("sqlite"));
        QProcess helper;
        helper.start(QStringLiteral(BOOK_HELPER), {"import-marked-and-wait", database, "20", "5"});
        QVERIFY(helper.waitForReadyRead(60000));
        QCOMPARE(helper.readLine().trimmed(), QByteArray("inside"));

        OrderBook book(BookLocationFrom(database));
        BookOrder order = NewOrder(QStringLiteral("во время импорта"));
        try {
            book.add(order);
            QFAIL("an order was entered while another program's import held the book");
        } catch (const BookError& error) {
            QVERIFY2(error.russian().contains(QStringLiteral("другая программа сейчас вносит заказы")),
                     qPrintable(error.russian()));
        }
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(60000));
        book.add(order);
        QCOMPARE(book.count({}), 21);
    }

    void everyStatusChangeIsKeptWithWhoMadeIt_data() { EngineRows(); }
    void everyStatusChangeIsKeptWithWhoMadeIt() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        BookOrder order = NewOrder(QStringLiteral("Петрова"));
        book.add(order);
        book.setStatus(order.number, OrderStatus::Accepted);
        book.setStatus(order.number, OrderStatus::Accepted);
        order.status = OrderStatus::Ready;
        order.version = book.order(order.number).version;
        book.save(order);

        const QList<StatusChange> history = book.history(order.number);
        QCOMPARE(history.size(), 3);
        QCOMPARE(history[0].from, std::nullopt);
        QCOMPARE(history[0].to, OrderStatus::Calculation);
        QCOMPARE(history[1].from, OrderStatus::Calculation);
        QCOMPARE(history[1].to, OrderStatus::Accepted);
        QCOMPARE(history[2].to, OrderStatus::Ready);
        QVERIFY(!history[2].user.isEmpty());
        QVERIFY(!history[2].host.isEmpty());
        QVERIFY_THROWS_EXCEPTION(OrderNotFoundError, book.setStatus(QStringLiteral("0000-0000"), OrderStatus::Ready));
    }

    // An overwrite can be undone: every save that changed the order's inputs, customer fields or
    // total is a version of its own, with who saved it; a save that changed nothing adds none.
    void everySavedVersionIsKeptWithWhoSavedIt_data() { EngineRows(); }
    void everySavedVersionIsKeptWithWhoSavedIt() {
        QFETCH(QString, engine);
        const BookLocation location = BookLocationFrom(NewBook(engine));
        OrderBook book(location);
        BookOrder order = NewOrder(QStringLiteral("Иванов"), QStringLiteral("+7 900 000-00-00"));
        order.inputs.WidthText = "2400";
        order.inputs.FillWidth = 8;
        order.total = 2799574;
        book.add(order);
        BookOrder other = NewOrder(QStringLiteral("Другой"));
        book.add(other);

        BookOrder overwritten = order;
        overwritten.customer = QStringLiteral("Петров");
        overwritten.address = QStringLiteral("ул. Садовая, 5");
        overwritten.inputs.WidthText = "1800";
        overwritten.inputs.FillWidth = 4;
        overwritten.total = 1500000;
        book.save(overwritten);
        book.save(overwritten);
        book.setStatus(order.number, OrderStatus::Accepted);
        BookOrder repriced = book.order(order.number);
        repriced.total = 1600000;
        book.save(repriced);

        const QList<OrderVersion> versions = OrderBook(location).versions(order.number);
        QCOMPARE(versions.size(), 3);
        QCOMPARE(versions[0].customer, QStringLiteral("Иванов"));
        QCOMPARE(versions[0].phone, QStringLiteral("+7 900 000-00-00"));
        QCOMPARE(versions[0].inputs.WidthText, "2400");
        QCOMPARE(versions[0].inputs.FillWidth, 8);
        QCOMPARE(versions[0].total, std::optional<qint64>(2799574));
        QCOMPARE(versions[1].customer, QStringLiteral("Петров"));
        QCOMPARE(versions[1].address, QStringLiteral("ул. Садовая, 5"));
        QCOMPARE(versions[1].inputs.WidthText, "1800");
        QCOMPARE(versions[1].inputs.ProfileText, order.inputs.ProfileText);
        QCOMPARE(versions[2].total, std::optional<qint64>(1600000));
        for (const OrderVersion& version : versions) {
            QVERIFY(!version.user.isEmpty());
            QVERIFY(!version.host.isEmpty());
            QVERIFY(version.when.isValid());
        }
        QCOMPARE(book.versions(other.number).size(), 1);
        QVERIFY_THROWS_EXCEPTION(OrderNotFoundError, book.versions(QStringLiteral("0000-0000")));

        book.moveToBin(order.number);
        book.emptyBin();
        QCOMPARE(book.versions(other.number).size(), 1);
    }

    void theBinKeepsDeletedOrdersUntilEmptied_data() { EngineRows(); }
    void theBinKeepsDeletedOrdersUntilEmptied() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        BookOrder kept = NewOrder(QStringLiteral("остаётся")), binned = NewOrder(QStringLiteral("в корзину")),
                  restored = NewOrder(QStringLiteral("вернётся"));
        for (BookOrder* order : {&kept, &binned, &restored}) book.add(*order);
        book.moveToBin(binned.number);
        book.moveToBin(restored.number);
        book.restore(restored.number);
        OrderFilter bin;
        bin.inBin = true;

        QCOMPARE(Numbers(book.orders({})), (QStringList{restored.number, kept.number}));
        QCOMPARE(Numbers(book.orders(bin)), QStringList{binned.number});
        QCOMPARE(book.emptyBin(), 1);
        QCOMPARE(book.count(bin), 0);
        QVERIFY_THROWS_EXCEPTION(OrderNotFoundError, book.order(binned.number));
        QCOMPARE(book.order(restored.number).customer, restored.customer);
    }

    void searchAndFiltersFindTheOrders_data() {
        AddEngineColumn();
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<OrderStatus>>("statuses");
        QTest::addColumn<int>("fromDays");  // from today + this many days; 99 for none
        QTest::addColumn<QStringList>("customers");
        const QList<OrderStatus> any;
        const std::tuple<const char*, QString, QList<OrderStatus>, int, QStringList> cases[] = {
            {"Cyrillic in another case", QStringLiteral("ИВАН"), any, 99, {"иваненко", "Иванов"}},
            {"ё as е", QStringLiteral("семен"), any, 99, {"Сёмин Семён"}},
            {"part of a phone", QStringLiteral("9161234"), any, 99, {"иваненко"}},
            {"part of a phone as written", QStringLiteral("(916)"), any, 99, {"иваненко"}},
            {"a % finds only a %", QStringLiteral("%"), any, 99, {"50% скидка"}},
            {"an _ finds only an _", QStringLiteral("_"), any, 99, {}},
            {"a % in a longer text", QStringLiteral("0% ск"), any, 99, {"50% скидка"}},
            {"an _ in a longer text", QStringLiteral("_ск"), any, 99, {}},
            {"a quote in a longer text", QStringLiteral("\"ива"), any, 99, {}},
            {"two letters", QStringLiteral("ОВ"), any, 99, {"Иванов"}},
            {"status", {}, {OrderStatus::Ready, OrderStatus::Delivered}, 99, {"50% скидка", "Сёмин Семён"}},
            {"entered from today", {}, any, 0, {"50% скидка", "Сёмин Семён", "иваненко", "Иванов"}},
            {"entered from tomorrow", {}, any, 1, {}},
        };
        for (const QString& engine : kEngines)
            for (const auto& [row, search, statuses, fromDays, customers] : cases)
                QTest::addRow("%s: %s", qPrintable(engine), row)
                    << engine << search << statuses << fromDays << customers;
    }

    void searchAndFiltersFindTheOrders() {
        QFETCH(QString, engine);
        QFETCH(QString, search);
        QFETCH(QList<OrderStatus>, statuses);
        QFETCH(int, fromDays);
        QFETCH(QStringList, customers);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        const std::tuple<QString, QString, OrderStatus> entered[] = {
            {QStringLiteral("Иванов"), QStringLiteral("8 800"), OrderStatus::Calculation},
            {QStringLiteral("иваненко"), QStringLiteral("+7 (916) 123-45-67"), OrderStatus::Accepted},
            {QStringLiteral("Сёмин Семён"), {}, OrderStatus::Ready},
            {QStringLiteral("50% скидка"), {}, OrderStatus::Delivered},
        };
        for (const auto& [customer, phone, status] : entered) {
            BookOrder order = NewOrder(customer, phone);
            order.status = status;
            book.add(order);
        }
        OrderFilter filter;
        filter.search = search;
        filter.statuses = statuses;
        if (fromDays != 99) filter.from = QDate::currentDate().addDays(fromDays);

        QStringList found;
        for (const BookOrder& order : book.orders(filter)) found << order.customer;
        QCOMPARE(found, customers);
        QCOMPARE(book.count(filter), qint64(customers.size()));
    }

    // The search finds an order kept from before the search's index, and follows every change of the orders:
    // a new one, one saved with another customer, one deleted for good.
    void theSearchFollowsTheOrders_data() { EngineRows(); }
    void theSearchFollowsTheOrders() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine), number = QStringLiteral("2401-0007");
        MakeBookOfSchema(database, kFirstSchemaWithSearchIndex - 1, number, QStringLiteral("Старый заказчик"));
        WithOwnConnection(database, [&](QSqlDatabase& db) {
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE orders SET search_text = 'старый заказчик'")));
        });
        OrderBook book(BookLocationFrom(database));
        const auto found = [&](const QString& search, bool inBin = false) {
            OrderFilter filter;
            filter.search = search;
            filter.inBin = inBin;
            const QStringList numbers = Numbers(book.orders(filter));
            if (book.count(filter) != numbers.size()) return QStringList{QStringLiteral("count differs")};
            return numbers;
        };
        QCOMPARE(found(QStringLiteral("СТАРЫЙ")), QStringList{number});
        QCOMPARE(found(QStringLiteral("ст")), QStringList{number});

        BookOrder order = NewOrder(QStringLiteral("Петров"));
        book.add(order);
        QCOMPARE(found(QStringLiteral("петр")), QStringList{order.number});
        order.customer = QStringLiteral("Сидоров");
        book.save(order);
        QCOMPARE(found(QStringLiteral("петр")), QStringList{});
        QCOMPARE(found(QStringLiteral("сидор")), QStringList{order.number});
        book.moveToBin(order.number);
        QCOMPARE(found(QStringLiteral("сидор"), true), QStringList{order.number});
        book.emptyBin();
        QCOMPARE(found(QStringLiteral("сидор"), true), QStringList{});
        QCOMPARE(found(QStringLiteral("заказчик")), QStringList{number});
    }

    // A book made by a newer version is refused and left exactly as it was.
    void aNewerSchemaIsRefusedUntouched_data() { EngineRows(); }
    void aNewerSchemaIsRefusedUntouched() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        BookOrder order = NewOrder(QStringLiteral("из будущего"));
        OrderBook(BookLocationFrom(database)).add(order);
        SetSchemaVersion(database, kBookSchemaVersion + 1);
        const QByteArray bytes = engine == u"sqlite" ? Contents(database) : QByteArray();

        try {
            OrderBook book(BookLocationFrom(database));
            QFAIL("a newer book was opened");
        } catch (const BookUnavailableError& error) {
            QVERIFY2(error.russian().contains(QStringLiteral("создана более новой версией программы")),
                     qPrintable(error.russian()));
        }
        if (engine == u"sqlite") QCOMPARE(Contents(database), bytes);
        SetSchemaVersion(database, kBookSchemaVersion);
        QCOMPARE(OrderBook(BookLocationFrom(database)).order(order.number).customer, order.customer);
    }

    // An order's colour and design are kept as typed, through saves of other fields, in its history,
    // and listed: the colour, and in «Заполнение» the design's materials, or the thickness as ever.
    void aColourAndDesignAreKeptListedAndVersioned_data() {
        AddEngineColumn();
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("fill");  // as the list shows it
        const struct {
            const char* name;
            const char* colour;
            const char* design;
            const char* fill;
        } rows[] = {
            {"uniform", "", "", "4 мм"},
            {"a colour", "шампань", "", "4 мм"},
            {"a uniform design of a default material", "", "fill_10/fill_10 | 10/10", "10 мм"},
            {"mirror beside board", "золото", "mirror_silver | fill_10/mirror_silver:1200/fill_10",
             "Зеркало серебро, Плита 10 мм"},
            {"a uniform design of a workshop's material", "", "mirror_silver|mirror_silver", "Зеркало серебро"},
            {"a material the catalogue lacks", "", "glass_matt | 4", "glass_matt | 4"},
        };
        for (const QString& engine : kEngines)
            for (const auto& row : rows)
                QTest::addRow("%s: %s", qPrintable(engine), row.name)
                    << engine << QString::fromUtf8(row.colour) << QString::fromUtf8(row.design)
                    << QString::fromUtf8(row.fill);
    }

    void aColourAndDesignAreKeptListedAndVersioned() {
        QFETCH(QString, engine);
        QFETCH(QString, colour);
        QFETCH(QString, design);
        QFETCH(QString, fill);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        BookOrder order = NewOrder(QStringLiteral("с дизайном"));
        order.inputs.ColourText = *cp1251::FromUtf8(colour.toStdString());
        order.inputs.DesignText = *cp1251::FromUtf8(design.toStdString());
        book.add(order);
        BookOrder read = book.order(order.number);
        CompareOrders(read, order);
        QCOMPARE(book.holdsDesigns({}), !colour.isEmpty() || !design.isEmpty());

        read.customer = QStringLiteral("другой заказчик");
        book.save(read);
        const TOrderInputs kept = book.order(order.number).inputs;
        QCOMPARE(kept.ColourText, order.inputs.ColourText);
        QCOMPARE(kept.DesignText, order.inputs.DesignText);

        MaterialCatalogue materials;
        materials.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
        OrderListModel model(&book);
        model.setMaterials(materials);
        model.fetchMore();
        QCOMPARE(model.headerData(OrderListModel::Colour, Qt::Horizontal).toString(), QStringLiteral("Цвет"));
        QCOMPARE(model.index(0, OrderListModel::Colour).data().toString(), colour);
        QCOMPARE(model.index(0, OrderListModel::Fill).data().toString(), fill);

        // A version for each change of them, each keeping its own.
        read = book.order(order.number);
        read.inputs.ColourText = "white";
        read.inputs.DesignText.clear();
        book.save(read);
        const QList<OrderVersion> versions = book.versions(order.number);
        QCOMPARE(versions.size(), 3);
        QCOMPARE(versions[1].inputs.ColourText, order.inputs.ColourText);
        QCOMPARE(versions[1].inputs.DesignText, order.inputs.DesignText);
        QCOMPARE(versions[2].inputs.ColourText, "white");
        QCOMPARE(versions[2].inputs.DesignText, "");
    }

    // The list's doors of an order given by its design alone are its design's; a design the catalogue cannot
    // read has none to show.
    void anOrderOfItsDesignAloneListsTheDesignsDoors() {
        OrderBook book(BookLocationFrom(NewBook(kEngines.front())));
        for (const char* design : {"4 | 10/10 | 4", "4 | oak"}) {
            BookOrder order = NewOrder(QString::fromUtf8(design));
            order.inputs.DoorsText.clear();
            order.inputs.MiddleFramesText.clear();
            order.inputs.FillWidth = 0;
            order.inputs.DesignText = design;
            book.add(order);
        }
        OrderListModel model(&book);
        model.fetchMore();
        QMap<QString, QString> doors;  // by customer
        for (int row = 0; row < model.rowCount(); ++row)
            doors[model.index(row, OrderListModel::Customer).data().toString()] =
                model.index(row, OrderListModel::Doors).data().toString();
        QCOMPARE(doors, (QMap<QString, QString>{{"4 | 10/10 | 4", "3"}, {"4 | oak", ""}}));
    }

    // The total is kept as the order was priced when saved, and the list writes it as money.
    void anOrdersTotalIsKeptAndListedAsMoney_data() { EngineRows(); }
    void anOrdersTotalIsKeptAndListedAsMoney() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        BookOrder priced = NewOrder(QStringLiteral("с суммой")), unpriced = NewOrder(QStringLiteral("без суммы"));
        priced.total = Q_INT64_C(1234567);
        book.add(unpriced);
        book.add(priced);
        QCOMPARE(book.order(priced.number).total, std::optional<qint64>(1234567));
        QCOMPARE(book.order(unpriced.number).total, std::nullopt);

        OrderListModel model(&book);
        model.fetchMore();
        QCOMPARE(model.headerData(OrderListModel::Total, Qt::Horizontal).toString(), QStringLiteral("Сумма"));
        QCOMPARE(model.index(0, OrderListModel::Total).data().toString(), QStringLiteral("12 345,67"));
        QCOMPARE(model.index(0, OrderListModel::Total).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(model.index(1, OrderListModel::Total).data().toString(), QString());

        // A save prices the order anew: a total past 32 bits, then none.
        BookOrder changed = book.order(priced.number);
        changed.total = Q_INT64_C(900000000000);
        book.save(changed);
        QCOMPARE(book.order(priced.number).total, std::optional<qint64>(900000000000));
        changed.total.reset();
        book.save(changed);
        QCOMPARE(book.order(priced.number).total, std::nullopt);
    }

    // An import of another book's list, newest first, lists its orders as that book did.
    void ordersEnteredTogetherKeepTheListsOrder_data() { EngineRows(); }
    void ordersEnteredTogetherKeepTheListsOrder() {
        QFETCH(QString, engine);
        OrderBook source(BookLocationFrom(NewBook(engine)));
        QList<BookOrder> entered;
        for (int i = 0; i < 300; ++i) entered << NewOrder(QString::number(i));
        source.addAll(entered);
        const QList<BookOrder> listed = source.orders({});
        OrderBook copy(BookLocationFrom(NewBook(engine)));
        QList<BookOrder> imported = listed;
        copy.addAll(imported);
        QCOMPARE(Numbers(copy.orders({})), Numbers(listed));
    }

    // From «Принят» on an order keeps the quote it was accepted at, whatever list prices its later
    // saves, until its figures change; then the save says the price was recomputed.
    void anAcceptedOrdersQuoteIsKeptUntilItsFiguresChange_data() { EngineRows(); }
    void anAcceptedOrdersQuoteIsKeptUntilItsFiguresChange() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        BookOrder order = NewOrder(QStringLiteral("Иванов"));
        PricedAt(order, 2799574);
        book.add(order);
        QVERIFY(!book.order(order.number).agreed);

        order.status = OrderStatus::Accepted;
        PricedAt(order, 2799574);
        QCOMPARE(book.save(order), std::nullopt);
        QVERIFY(book.order(order.number).agreed);
        CompareQuotes(book.order(order.number).agreed->quote, QuoteComingTo(2799574));

        order.status = OrderStatus::InWork;
        order.phone = QStringLiteral("+7 900 000-00-00");
        PricedAt(order, 3147486);
        QCOMPARE(book.save(order), std::nullopt);
        QCOMPARE(order.total, std::optional<qint64>(2799574));
        const BookOrder kept = book.order(order.number);
        QCOMPARE(kept.total, std::optional<qint64>(2799574));
        CompareQuotes(kept.agreed->quote, QuoteComingTo(2799574));
        QCOMPARE(kept.phone, QStringLiteral("+7 900 000-00-00"));

        order.inputs.WidthText = "1800";
        PricedAt(order, 2500000);
        const std::optional<PriceChange> change = book.save(order);
        QVERIFY(change);
        QCOMPARE(change->before, std::optional<qint64>(2799574));
        QCOMPARE(change->after, std::optional<qint64>(2500000));
        CompareQuotes(book.order(order.number).agreed->quote, QuoteComingTo(2500000));

        book.setStatus(order.number, OrderStatus::Calculation);
        QVERIFY(!book.order(order.number).agreed);
        const auto pricing = [](const TOrderInputs& inputs) {
            return inputs.WidthText == "1800" ? std::optional(QuoteComingTo(2600000)) : std::nullopt;
        };
        book.setStatus(order.number, OrderStatus::Accepted, pricing);
        const BookOrder accepted = book.order(order.number);
        QCOMPARE(accepted.total, std::optional<qint64>(2600000));
        QCOMPARE(book.versions(order.number).back().total, std::optional<qint64>(2600000));
        CompareQuotes(accepted.agreed->quote, QuoteComingTo(2600000));
        book.setStatus(order.number, OrderStatus::Ready, [](const TOrderInputs&) { return QuoteComingTo(1); });
        QCOMPARE(book.order(order.number).total, std::optional<qint64>(2600000));

        BookOrder enteredAccepted = NewOrder(QStringLiteral("Петров"));
        enteredAccepted.status = OrderStatus::Accepted;
        PricedAt(enteredAccepted, 1234);
        book.add(enteredAccepted);
        CompareQuotes(OrderBook(book.location()).order(enteredAccepted.number).agreed->quote, QuoteComingTo(1234));
    }

    // An order accepted before the book kept quotes reads back as it was; a save that prices it
    // anew says so.
    void anOrderAcceptedBeforeTheBookKeptQuotesIsToldWhenItsPriceChanges_data() { EngineRows(); }
    void anOrderAcceptedBeforeTheBookKeptQuotesIsToldWhenItsPriceChanges() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        MakeFirstSchemaBook(database, QStringLiteral("2401-0007"), QStringLiteral("Старый заказчик"));
        WithOwnConnection(database,
                          [](QSqlDatabase& db) { QVERIFY(QSqlQuery(db).exec("UPDATE orders SET status = 2")); });
        OrderBook book(BookLocationFrom(database));
        BookOrder old = book.order(QStringLiteral("2401-0007"));
        QCOMPARE(old.status, OrderStatus::InWork);
        QVERIFY(!old.agreed);
        QCOMPARE(old.total, std::nullopt);
        PricedAt(old, 4200);
        const std::optional<PriceChange> change = book.save(old);
        QVERIFY(change);
        QCOMPARE(change->before, std::nullopt);
        QCOMPARE(change->after, std::optional<qint64>(4200));
        PricedAt(old, 9999);
        QCOMPARE(book.save(old), std::nullopt);
        QCOMPARE(book.order(old.number).total, std::optional<qint64>(4200));
    }

    // A book of the first schema is brought up to date in place: its order is kept, without a total
    // until it is next saved.
    void aBookOfTheFirstSchemaMigratesKeepingItsOrders_data() { EngineRows(); }
    void aBookOfTheFirstSchemaMigratesKeepingItsOrders() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        MakeFirstSchemaBook(database, QStringLiteral("2401-0007"), QStringLiteral("Старый заказчик"));

        OrderBook book(BookLocationFrom(database));
        BookOrder old = book.order(QStringLiteral("2401-0007"));
        QCOMPARE(old.customer, QStringLiteral("Старый заказчик"));
        QCOMPARE(old.inputs.WidthText, "1200");
        QCOMPARE(old.total, std::nullopt);
        QCOMPARE(old.version, 1);
        // Its history starts with the version it had, by no one known.
        const QList<OrderVersion> kept = book.versions(old.number);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].customer, old.customer);
        QCOMPARE(kept[0].inputs.WidthText, "1200");
        QCOMPARE(kept[0].user, QString());
        old.total = 4200;
        book.save(old);
        QCOMPARE(book.versions(old.number).size(), 2);
        BookOrder next = NewOrder(QStringLiteral("новый"));
        book.add(next);
        QCOMPARE(next.number, QDate::currentDate().toString(QStringLiteral("yyMM")) + QStringLiteral("-0001"));

        OrderBook reopened(BookLocationFrom(database));
        QCOMPARE(reopened.order(old.number).total, std::optional<qint64>(4200));
        QCOMPARE(reopened.count({}), 2);
    }

    // A book of the schema before this one: read only, it is read as it is, never brought up to
    // date; opened to be changed, it is brought up to date with every value of its orders and their
    // history kept, and they read back as they were, uniform and of no colour.
    void aBookOfThePreviousSchemaMigratesKeepingItsOrders_data() { EngineRows(); }
    void aBookOfThePreviousSchemaMigratesKeepingItsOrders() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine), number = QStringLiteral("2401-0007");
        MakeBookOfSchema(database, kBookSchemaVersion - 1, number, QStringLiteral("Старый заказчик"));
        const QString orderColumns = ColumnsOf(database, QStringLiteral("orders"));
        const QString versionColumns = ColumnsOf(database, QStringLiteral("order_versions"));
        const QStringList orders = Rows(database, QStringLiteral("orders"), QStringLiteral("*"));
        const QStringList versions = Rows(database, QStringLiteral("order_versions"), QStringLiteral("*"));

        const auto compareOld = [&](const OrderBook& book) {
            const BookOrder old = book.order(number);
            QCOMPARE(old.inputs.ColourText, "");
            QCOMPARE(old.inputs.DesignText, "");
            QCOMPARE(old.customer, QStringLiteral("Старый заказчик"));
            QCOMPARE(old.inputs.ProfileText, std::string(kProfileH));
            QCOMPARE(old.inputs.WidthText, "1200");
            QCOMPARE(old.inputs.HeightText, "2500");
            QCOMPARE(old.inputs.DoorsText, "2");
            QCOMPARE(old.inputs.MiddleFramesText, "0");
            QCOMPARE(old.inputs.FillWidth, 4);
            QCOMPARE(old.version, 1);
            QCOMPARE(Numbers(book.orders({})), QStringList{number});
            const QList<OrderVersion> kept = book.versions(number);
            QCOMPARE(kept.size(), 1);
            QCOMPARE(kept[0].inputs.WidthText, "1200");
            QCOMPARE(kept[0].inputs.DesignText, "");
        };
        compareOld(OrderBook(BookLocationFrom(database), BookAccess::Inspect));
        QCOMPARE(ColumnsOf(database, QStringLiteral("orders")), orderColumns);
        QCOMPARE(SchemaVersionOf(database), kBookSchemaVersion - 1);

        OrderBook book(BookLocationFrom(database));
        QCOMPARE(SchemaVersionOf(database), kBookSchemaVersion);
        QCOMPARE(Rows(database, QStringLiteral("orders"), orderColumns), orders);
        QCOMPARE(Rows(database, QStringLiteral("order_versions"), versionColumns), versions);
        compareOld(book);
    }

    // A list on a SQLite book follows another program's writes when it checks, and only those.
    void anotherProgramsWritesToASqliteBookAreNoticed() {
        const BookLocation location = BookLocationFrom(NewBook(QStringLiteral("sqlite")));
        OrderBook window(location), program(location);
        QSignalSpy changed(&window, &OrderBook::ordersChanged);
        window.checkForOtherChanges();
        QCOMPARE(changed.size(), 0);

        BookOrder order = NewOrder(QStringLiteral("из другой программы"));
        program.add(order);
        program.setStatus(order.number, OrderStatus::InWork);
        window.checkForOtherChanges();
        QCOMPARE(changed.size(), 1);
        window.checkForOtherChanges();
        QCOMPARE(changed.size(), 1);

        BookOrder own = NewOrder(QStringLiteral("своя"));
        window.add(own);
        QCOMPARE(changed.size(), 2);
        window.checkForOtherChanges();
        QCOMPARE(changed.size(), 2);
    }

    // Readers go on reading while a program writes, and a killed writer leaves the file whole.
    void aSqliteBookKeepsAWriteAheadLog() {
        const QString path = NewBook(QStringLiteral("sqlite"));
        OrderBook(BookLocationFrom(path)).count({});
        QCOMPARE(JournalMode(path), QStringLiteral("wal"));
    }

    void aFileThatIsNoBookIsRefusedUntouched() {
        const QString path = BookFolder() + QStringLiteral("/notes.sqlite");
        const QByteArray text = QByteArray("Список заказов на неделю\n").repeated(200);
        WriteFile(path, text);
        try {
            OrderBook book(BookLocationFrom(path));
            QFAIL("a text file was opened as a book");
        } catch (const BookUnavailableError& error) {
            QVERIFY2(error.russian().startsWith(QStringLiteral("Не удалось открыть книгу заказов ") + path),
                     qPrintable(error.russian()));
        }
        QCOMPARE(Contents(path), text);
    }

    // Another desk enters orders all the while the book is copied: each copy holds the book of one
    // moment of the copying, and is kept.
    void aBackupIsKeptWhileOrdersAreEntered() {
        const QString path = NewBook(QStringLiteral("sqlite"));
        OrderBook book(BookLocationFrom(path));
        for (int i = 0; i < 100; ++i) {
            BookOrder order = NewOrder(QString(4000, QChar(u'з')));
            book.add(order);
        }
        std::atomic<bool> copying{true};
        QString deskFailed;
        std::thread desk([&] {
            try {
                OrderBook other(BookLocationFrom(path));
                while (copying) {
                    BookOrder order = NewOrder(QStringLiteral("за соседним столом"));
                    other.add(order);
                }
            } catch (const BookError& error) {
                deskFailed = error.english();
            }
        });
        QStringList refused;
        for (int copy = 0; copy < 40; ++copy) {
            try {
                book.backup(BookFolder() + QStringLiteral("/busy-%1.sqlite").arg(copy));
            } catch (const BookError& error) {
                refused << error.english();
            }
        }
        copying = false;
        desk.join();
        QCOMPARE(deskFailed, QString());
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(u'\n')));
    }

    // Nothing is written to a path that holds something other than an order book, not even the
    // journal mode or a journal beside it.
    void whatIsNoBookIsRefusedUntouched_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("statement");  // makes the database at the path; empty for none
        QTest::addColumn<QString>("russian");
        const QString folder = BookFolder();
        QTest::newRow("another program's database")
            << folder + QStringLiteral("/customers.sqlite") << "CREATE TABLE customers (x)"
            << "это не книга заказов: в файле таблицы другой программы";
        QTest::newRow("a database with an orders table")
            << folder + QStringLiteral("/shop.sqlite") << "CREATE TABLE orders (id INTEGER PRIMARY KEY, item TEXT)"
            << "это не книга заказов: в файле таблицы другой программы";
        QTest::newRow("a database another program has marked, still without tables")
            << folder + QStringLiteral("/marked.sqlite") << "PRAGMA application_id = 1262702659"
            << "это не книга заказов: файл помечен как файл другой программы";
        QTest::newRow("a device") << "/dev/null" << QString() << "это не обычный файл";
        QTest::newRow("a folder") << folder << QString() << "это не обычный файл";
    }

    void whatIsNoBookIsRefusedUntouched() {
        QFETCH(QString, path);
        QFETCH(QString, statement);
        QFETCH(QString, russian);
        if (!statement.isEmpty())
            WithOwnConnection(path, [&](QSqlDatabase& db) { QVERIFY(QSqlQuery(db).exec(statement)); });
        const QByteArray before = statement.isEmpty() ? QByteArray() : Contents(path);

        try {
            OrderBook book(BookLocationFrom(path));
            QFAIL("opened as a book");
        } catch (const BookUnavailableError& error) {
            QVERIFY2(error.russian().contains(russian), qPrintable(error.russian()));
        }
        for (const char* beside : {"-journal", "-wal", "-shm"})
            QVERIFY2(!QFileInfo::exists(path + QLatin1String(beside)), beside);
        if (statement.isEmpty()) return;
        QCOMPARE(Contents(path), before);
        QCOMPARE(JournalMode(path), QStringLiteral("delete"));
    }

    // The base-directory rules: a relative XDG_DATA_HOME is ignored, and without a home there is no
    // default book rather than one in the root folder.
    void theDefaultBookFollowsTheBaseDirectoryRules_data() {
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("path");  // empty: refused
        QTest::newRow("XDG_DATA_HOME") << QByteArray("/srv/data") << QByteArray("/home/anna")
                                       << "/srv/data/korvena/orders.sqlite";
        QTest::newRow("relative XDG_DATA_HOME")
            << QByteArray("data") << QByteArray("/home/anna") << "/home/anna/.local/share/korvena/orders.sqlite";
        QTest::newRow("no HOME") << QByteArray() << QByteArray() << QString();
    }

    void theDefaultBookFollowsTheBaseDirectoryRules() {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, path);
        const QByteArray keptDataHome = qgetenv("XDG_DATA_HOME"), keptHome = qgetenv("HOME");
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isEmpty()) qunsetenv(name);
            else qputenv(name, value);
        };
        set("XDG_DATA_HOME", dataHome);
        set("HOME", home);
        QString chosen, refusal;
        try {
            chosen = DefaultSqliteBookPath();
        } catch (const BookUnavailableError& error) {
            refusal = error.english();
        }
        set("XDG_DATA_HOME", keptDataHome);
        set("HOME", keptHome);
        QCOMPARE(chosen, path);
        if (path.isEmpty()) QVERIFY2(refusal.contains(QStringLiteral("HOME")), qPrintable(refusal));
    }

    // As root the helper runs as "nobody", for whom the file is read-only.
    void aReadOnlyBookRefusesToSaveWithAMessage() {
        QTemporaryDir open;
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                       QFile::ExeGroup));
        const QString path = open.path() + QStringLiteral("/book.sqlite");
        BookOrder order = NewOrder(QStringLiteral("только чтение"));
        OrderBook(BookLocationFrom(path)).add(order);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        const HelperRun run = RunHelperUnprivileged({"add", path, "1"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith(QStringLiteral("cannot ")) && run.out.contains(path), qPrintable(run.out));
        QCOMPARE(Numbers(OrderBook(BookLocationFrom(path)).orders({})), QStringList{order.number});
    }

    // A file-size limit stands in for a full disk.
    void aFullDiskLosesNoOrder() {
        const QString path = NewBook(QStringLiteral("sqlite"));
        BookOrder order = NewOrder(QStringLiteral("до заполнения диска"));
        OrderBook(BookLocationFrom(path)).add(order);

        const HelperRun run = RunHelper({"add-note", path, QString::number(1 << 20), QString::number(64 << 10)});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith(QStringLiteral("cannot write to the order book ") + path), qPrintable(run.out));
        OrderBook book(BookLocationFrom(path));
        QCOMPARE(Numbers(book.orders({})), QStringList{order.number});
        BookOrder next = NewOrder(QStringLiteral("после"));
        book.add(next);
        QCOMPARE(book.count({}), 2);
    }

    // The server stops under an open book: each use fails with a message, and once the server is
    // back the same book works again.
    void aStoppedServerGivesAMessageAndTheBookRecovers() {
        OrderBook book(BookLocationFrom(NewBook(QStringLiteral("postgresql"))));
        BookOrder first = NewOrder(QStringLiteral("до остановки"));
        book.add(first);
        OrderListModel model(&book);
        QSignalSpy failed(&model, &OrderListModel::failed);

        Postgres().stop();
        BookOrder typed = NewOrder(QStringLiteral("во время остановки"));
        const BookOrder kept = typed;
        QVERIFY_THROWS_EXCEPTION(BookError, book.add(typed));
        CompareOrders(typed, kept);
        QVERIFY_THROWS_EXCEPTION(BookError, book.order(first.number));
        model.fetchMore();
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.front().front().toString().startsWith(QStringLiteral("Не удалось ")));
        Postgres().start();

        book.add(typed);
        QCOMPARE(book.count({}), 2);
        model.reload();
        model.fetchMore();
        QCOMPARE(model.rowCount(), 2);
    }

    // The list fetches page after page, newest first, and reloads when another desk changes an order.
    void theListFetchesPagesAndFollowsOtherDesks_data() { EngineRows(); }
    void theListFetchesPagesAndFollowsOtherDesks() {
        QFETCH(QString, engine);
        const BookLocation location = BookLocationFrom(NewBook(engine));
        OrderBook book(location);
        QList<BookOrder> orders;
        for (int i = 0; i < OrderListModel::kPageSize + 50; ++i) orders << NewOrder(QString::number(i));
        book.addAll(orders);
        OrderListModel model(&book);

        QVERIFY(model.canFetchMore());
        model.fetchMore();
        QCOMPARE(model.rowCount(), OrderListModel::kPageSize);
        model.fetchMore();
        QCOMPARE(model.rowCount(), OrderListModel::kPageSize + 50);
        QVERIFY(!model.canFetchMore());
        QCOMPARE(model.orderAt(0).number, orders.back().number);
        QCOMPARE(model.index(0, OrderListModel::Opening).data().toString(), QStringLiteral("1200 × 2500"));
        QCOMPARE(model.index(0, OrderListModel::Status).data().toString(), QStringLiteral("Расчёт"));

        if (engine != u"postgresql") return;  // one computer's programs share no notifications
        OrderBook otherDesk(location);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        otherDesk.setStatus(orders.back().number, OrderStatus::InWork);
        QTRY_VERIFY_WITH_TIMEOUT(!reset.isEmpty(), 20000);
        model.fetchMore();
        QCOMPARE(model.index(0, OrderListModel::Status).data().toString(), QStringLiteral("В работе"));
    }
};

QTEST_GUILESS_MAIN(TestOrderBook)
#include "tst_order_book.moc"
