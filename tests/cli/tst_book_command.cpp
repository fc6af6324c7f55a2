// korvena-orders, run as the real program on books of both engines.

#include "BookEngines.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "orders/book/BookLocation.h"
#include "orders/book/OrderBook.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The order matters to the tests that take kEngines.front(): they run on SQLite alone. The tests
// that loop over the list make data rows for both engines.
const QStringList kEngines{QStringLiteral("sqlite"), QStringLiteral("postgresql")};

// The book is named before the action and its options. A second --database among the arguments is
// the one that counts, which the rows with a connection string and with a text file for a book
// rely on.
ProgramRun Orders(const QString& database, const QStringList& arguments, const QByteArray& standardInput = {}) {
    return RunProgram(BOOK_COMMAND, QStringList{"--database", database} + arguments, standardInput);
}

// The list as JSON objects by number, without the times of entry, which a copy of the book does not keep.
QList<QJsonObject> ListedOrders(const QString& database) {
    const ProgramRun run = Orders(database, {"list", "--format", "json"});
    QList<QJsonObject> orders;
    for (const QByteArray& line : run.out.split('\n')) {
        if (line.isEmpty()) continue;
        QJsonObject order = QJsonDocument::fromJson(line).object();
        order.remove("created");
        order.remove("changed");
        orders << order;
    }
    // The list puts the latest entry first, so the orders are arranged by their numbers before two
    // books are compared. The numbers are compared as text: A-10 comes before A-2.
    std::sort(orders.begin(), orders.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value("number").toString() < b.value("number").toString();
    });
    return orders;
}

// What the first action that enters orders into a book that was not there says.
QByteArray NewBookNotice(const QString& database) {
    return "korvena-orders: made a new order book " + BookLocationFrom(database).shownConnection.toUtf8() + '\n';
}

// The mask keeps the permission bits and drops the file type, so a plain file open to its owner
// alone gives 0600. stat follows a symbolic link, so for a link this is the mode of its target; -1
// means that the mode could not be read.
int Mode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The schema version a SQLite book says it has, read without opening it as a book.
int SchemaVersion(const QString& path) {
    // Stays -1 when the file does not open or has no row in book_schema. The query and the handle
    // live in a block of their own, because QSqlDatabase::removeDatabase must come after the last
    // object that uses the connection is gone.
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema"));
        db.setDatabaseName(path);
        QSqlQuery query(db.open() ? db : QSqlDatabase());
        if (query.exec(QStringLiteral("SELECT version FROM book_schema")) && query.next())
            version = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema"));
    return version;
}

// As root the program runs as "nobody", for whom files of mode 0644 are read-only.
ProgramRun OrdersUnprivileged(const QString& database, const QStringList& arguments) {
    const QStringList command = QStringList{"--database", database} + arguments;
    // Root passes over permission bits, so a read-only folder would hold nothing back. setpriv
    // changes the user and the group and drops the extra groups, which would otherwise still give
    // rights. Another user than root runs the program directly.
    if (geteuid() != 0) return RunProgram(BOOK_COMMAND, command);
    return RunProgram(QStringLiteral("setpriv"),
                      QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", BOOK_COMMAND} + command);
}

// The list as JSON objects, newest first, times included.
QList<QJsonObject> FullListedOrders(const QString& database) {
    QList<QJsonObject> orders;
    for (const QByteArray& line : Orders(database, {"list", "--format", "json"}).out.split('\n'))
        if (!line.isEmpty()) orders << QJsonDocument::fromJson(line).object();
    // Sorts by number, lowest first, so that orders[0] is A-1 and orders[1] is A-2 in the test of
    // the times, whatever order the list has.
    std::sort(orders.begin(), orders.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value("number").toString() < b.value("number").toString();
    });
    return orders;
}

// Turned to UTC so that times written with different offsets can be compared: 09:15 at +03:00 is
// 06:15 UTC. A key that is missing or holds no ISO date gives an invalid time.
QDateTime Time(const QJsonObject& order, const char* key) {
    return QDateTime::fromString(order.value(QLatin1String(key)).toString(), Qt::ISODate).toUTC();
}

}  // namespace

class TestBookCommand : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { RemoveBooks(); }

    // What export writes, import enters again as it was, and the other commands read it.
    void anExportReadsBackEverywhere_data() {
        AddEngineColumn();
        QTest::addColumn<QString>("format");
        for (const QString& engine : kEngines)
            for (const char* format : {"csv", "jsonl"})
                QTest::addRow("%s: %s", qPrintable(engine), format) << engine << QString::fromLatin1(format);
    }

    void anExportReadsBackEverywhere() {
        QFETCH(QString, engine);
        QFETCH(QString, format);
        const QString book = NewBook(engine), copy = NewBook(engine);
        // Values that a CSV or JSON writer has to quote or escape: quotes, a comma, line ends of
        // both kinds and a tab, beside a leading '=' and SQL text. They must come back unchanged,
        // and the second order also sets its own figures and status, so more than the defaults is
        // carried over.
        const QStringList hostile[] = {
            {"--customer", "=1+1", "--phone", "+7 (916) 123-45-67", "--note", "a, \"b\"\nc; DROP TABLE orders"},
            {"--customer", "Ёлкин\tП.", "--address", "ул. Ленина, 1\r\nкв. 2", "--status", "В работе", "--width",
             "1500", "--doors", "3", "--fill", "8", "--schlegel"},
        };
        for (const QStringList& options : hostile) QCOMPARE(Orders(book, QStringList{"add"} + options).exitCode, 0);

        const ProgramRun exported = Orders(book, {"export", "--format", format});
        QCOMPARE(exported.exitCode, 0);
        // Piped on, the format is told from the bytes: standard input has no extension to go by.
        const ProgramRun imported = Orders(copy, {"import", "-"}, exported.out);
        QCOMPARE(imported.err, NewBookNotice(copy));
        QCOMPARE(imported.exitCode, 0);
        QCOMPARE(ListedOrders(copy), ListedOrders(book));

        // The report and the plan programs read the same exported bytes from standard input; an
        // empty standard error shows that they took the rows without complaint.
        const ProgramRun report = RunProgram(REPORT_COMMAND, {"--orders", "-"}, exported.out);
        QCOMPARE(report.err, QByteArray());
        QCOMPARE(report.exitCode, 0);
        const ProgramRun plan = RunProgram(PLAN_COMMAND, {"--orders", "-"}, exported.out);
        QCOMPARE(plan.err, QByteArray());
        QCOMPARE(plan.exitCode, 0);
    }

    // A colour and a design come in with an import, are listed, and an export carries them into
    // another book as they were; the list's JSON gives them after its other keys, and an export of
    // orders without either has no columns for them.
    void aColourAndDesignGoThroughExportAndImport_data() { anExportReadsBackEverywhere_data(); }
    void aColourAndDesignGoThroughExportAndImport() {
        QFETCH(QString, engine);
        QFETCH(QString, format);
        const QString book = NewBook(engine), copy = NewBook(engine);
        const QString file = BookFolder() + QStringLiteral("/designs.csv");
        const QByteArray design = "fill_4 | fill_10/fill_4:1200/fill_10";
        // The second row leaves out the doors and the fill, which its design supplies: two doors,
        // the second with three sections. The third has a colour without a design and the first
        // has neither, so the file covers the cases the export's columns depend on.
        WriteFile(file,
                  "profile,width,height,doors,fill,colour,design,customer\n"
                  "Н,2400,2500,2,4,,,Без дизайна\n"
                  "Н,2400,2500,,,золото,\"" +
                      design +
                      "\",С дизайном\n"
                      "Н,2400,2500,3,4,шампань,,Только цвет\n");
        QCOMPARE(Orders(book, {"import", file}).exitCode, 0);

        // Keeps the raw lines and not parsed objects, because the checks are about the order of
        // the keys: a QJsonObject sorts them, so it could not tell that colour and design come
        // last.
        QMap<QString, QByteArray> lines;  // by customer
        for (const QByteArray& line : Orders(book, {"list", "--format", "json"}).out.split('\n'))
            if (!line.isEmpty()) lines[QJsonDocument::fromJson(line).object().value("customer").toString()] = line;
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines["Без дизайна"].endsWith("\"colour\":\"\",\"design\":\"\"}"), lines["Без дизайна"].constData());
        QVERIFY2(lines["С дизайном"].endsWith("\"colour\":\"золото\",\"design\":\"" + design + "\"}"),
                 lines["С дизайном"].constData());
        QVERIFY2(lines["Только цвет"].endsWith("\"colour\":\"шампань\",\"design\":\"\"}"),
                 lines["Только цвет"].constData());

        const ProgramRun exported = Orders(book, {"export", "--format", format});
        QCOMPARE(exported.exitCode, 0);
        QCOMPARE(Orders(copy, {"import", "-"}, exported.out).exitCode, 0);
        QCOMPARE(ListedOrders(copy), ListedOrders(book));

        // The search leaves the one order without colour or design, so the export must have no
        // trace of either name. The customer's name is in Russian and cannot bring the words in by
        // itself.
        const ProgramRun plain = Orders(book, {"export", "--format", format, "--search", "Без дизайна"});
        QCOMPARE(plain.exitCode, 0);
        QVERIFY2(!plain.out.contains("colour") && !plain.out.contains("design"), plain.out.constData());

        // The spreadsheet form separates by semicolons, has Russian headings and ends its lines
        // with "\r\n". The two headings come after the total when an order needs them, and without
        // such an order the total is the last column.
        const ProgramRun table = Orders(book, {"export", "--spreadsheet"});
        QVERIFY2(table.out.contains(";Сумма, руб.;Цвет;Дизайн\r\n") && table.out.contains(";золото;" + design + "\r\n"),
                 table.out.constData());
        const ProgramRun plainTable = Orders(book, {"export", "--spreadsheet", "--search", "Без дизайна"});
        QVERIFY2(plainTable.out.contains(";Сумма, руб.\r\n"), plainTable.out.constData());
    }

    // Every bad row is reported, and then nothing of the file is entered.
    void anImportIsAllOrNothing_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "file with bad rows");
    }

    void anImportIsAllOrNothing() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine);
        const QByteArray file =
            "id,profile,width,height,doors,fill,customer,status\n"
            "A-1,Н,1200,2500,2,4,Иванов,Принят\n"
            "A-2,Н,12x0,2500,2,4,Петров,\n"
            "A-3,Н,1200,2500,2,4,Сидоров,Продан\n"
            "A-4,Н,1200,2500,2,4,\xff\xfe,\n"
            "A-5,Н,1200,2500,2,4," +
            QByteArray(1 << 20, 'x') + ",\n";
        const QString path = BookFolder() + QStringLiteral("/bad.csv");
        WriteFile(path, file);

        // The encoding is named because the bytes FF FE are ordinary letters in Windows-1251; read
        // as UTF-8 they make the row a bad one.
        const ProgramRun run = Orders(book, {"import", path, "--input-encoding", "utf-8"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        const QList<QByteArray> messages = run.err.trimmed().split('\n');
        QCOMPARE(messages.size(), 6);
        QCOMPARE(messages[0] + '\n', NewBookNotice(book));
        for (int line = 3; line <= 6; ++line)
            QVERIFY2(messages[line - 2].startsWith(path.toUtf8() + ':' + QByteArray::number(line) + ": "), run.err);
        QCOMPARE(ListedOrders(book), QList<QJsonObject>());
    }

    // An id given twice is a bad row, found before anything is entered and named with both its
    // lines; renumbering still gives the second one a number of its own.
    void anIdGivenTwiceIsABadRowNamingBothLines_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "id given twice");
    }

    void anIdGivenTwiceIsABadRowNamingBothLines() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine);
        const QByteArray file =
            "id,profile,width,height,doors,fill\n"
            "A-1,Н,1200,2500,2,4\n"
            "A-2,Н,1200,2500,2,4\n"
            "\n"
            "A-1,Н,1500,2500,3,8\n";
        const QString path = BookFolder() + QStringLiteral("/twice.csv");
        WriteFile(path, file);

        const ProgramRun refused = Orders(book, {"import", path});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.out, QByteArray());
        QCOMPARE(refused.err, NewBookNotice(book) + path.toUtf8() +
                                  ":5: the id 'A-1' is given on line 2 too\n"
                                  "korvena-orders: nothing was imported: the file has bad rows\n");
        QCOMPARE(ListedOrders(book), QList<QJsonObject>());

        // The refused import has already made the book, so this one prints no notice. The first
        // A-1 and A-2 keep their numbers and print as they are; the second A-1 prints the old
        // number and the new one.
        const ProgramRun renumbered = Orders(book, {"import", path, "--renumber"});
        QCOMPARE(renumbered.err, QByteArray());
        QCOMPARE(renumbered.exitCode, 0);
        QVERIFY2(renumbered.out.startsWith("A-1\nA-2\nA-1 → "), renumbered.out);
        QCOMPARE(ListedOrders(book).size(), 3);
    }

    void exitStatusesSayWhatFailed_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("help") << QStringList{"--help"} << 0 << QString();
        // In these rows status 2 is for a command that could not begin, because of a wrong
        // argument or a book that does not open, and 1 for an action that was tried and failed.
        // NOTES stands for a path that is put into the arguments and the message when the test
        // runs.
        QTest::newRow("unknown action") << QStringList{"sell"} << 2
                                        << "korvena-orders: unknown action 'sell'; see --help";
        QTest::newRow("unknown status") << QStringList{"list", "--status", "Продан"} << 2
                                        << "korvena-orders: --status accepts Расчёт, Принят, В работе, Готов, Выдан "
                                           "or Отменён, not 'Продан'";
        QTest::newRow("one of two numbers unknown") << QStringList{"set-status", "A-1", "Z-9", "Готов"} << 1
                                                    << "korvena-orders: no order numbered Z-9 in the book";
        // Both parts of the broken password are hidden in the message, the one after '=' and the
        // one that follows the space.
        QTest::newRow("a connection string with a space in its password")
            << QStringList{"--database", "host=localhost user=anna password=se cret2", "list"} << 2
            << "korvena-orders: the connection string cannot be read: a word without \"=\" follows the password; "
               "a value with spaces is written in single quotes: host=localhost user=anna password=*** ***";
        QTest::newRow("a text file for a book")
            << QStringList{"--database", "NOTES", "list"} << 2
            << "korvena-orders: cannot open the order book NOTES: not an order book";
    }

    void exitStatusesSayWhatFailed() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const QString book = NewBook(QStringLiteral("sqlite")), notes = BookFolder() + QStringLiteral("/notes.txt");
        WriteFile(notes, "Заказы на неделю\n");
        // The order is imported rather than added, because an import keeps the id of the file and
        // the row for set-status needs a known number, A-1.
        QCOMPARE(Orders(book, {"import", "-", "--input-format", "csv"},
                        "id,profile,width,height,doors,fill\n"
                        "A-1,Н,1200,2500,2,4\n")
                     .exitCode,
                 0);
        arguments.replaceInStrings(QStringLiteral("NOTES"), notes);

        const ProgramRun run = Orders(book, arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.err).startsWith(QString(message).replace(QStringLiteral("NOTES"), notes)),
                 run.err);
        // The unknown Z-9 does not hold back the other number: A-1 has its new status though the
        // command ends with 1.
        if (arguments.front() == u"set-status")
            QCOMPARE(ListedOrders(book).front().value("status").toString(), QStringLiteral("Готов"));
    }

    void showPrintsTheReportOfKorvenaReport_data() {
        QTest::addColumn<QStringList>("encoding");
        QTest::newRow("UTF-8") << QStringList();
        QTest::newRow("Windows-1251") << QStringList{"--encoding", "windows-1251"};
    }

    void showPrintsTheReportOfKorvenaReport() {
        QFETCH(QStringList, encoding);
        const QString book = NewBook(QStringLiteral("sqlite"));
        // These options go to both programs as they are, so the stored order and the one
        // calculated afresh start from the same fields. The output is compared as bytes, which
        // makes the encoding part of the check.
        const QStringList order{"--profile",       "С", "--schlegel", "--width", "2400", "--doors", "3",
                                "--middle-frames", "1", "--fill",     "8"};
        const ProgramRun added = Orders(book, QStringList{"add"} + order);
        QCOMPARE(added.exitCode, 0);

        const ProgramRun shown = Orders(book, QStringList{"show", QString::fromUtf8(added.out.trimmed())} + encoding);
        const ProgramRun report = RunProgram(REPORT_COMMAND, order + encoding);
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.out, report.out);
    }

    // A copy of a SQLite book made while it is open; a shared book is copied with pg_dump.
    void aBackupCopiesTheBook_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "book in use");
    }

    void aBackupCopiesTheBook() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine), copy = BookFolder() + QStringLiteral("/backup-%1.sqlite").arg(engine);
        QCOMPARE(Orders(book, {"add", "--customer", "Иванов"}).exitCode, 0);

        const ProgramRun run = Orders(book, {"backup", copy});
        // For PostgreSQL the command makes no copy and points to pg_dump, so the rest of the test,
        // which needs the copied file, is for SQLite.
        if (engine == u"postgresql") {
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains("pg_dump"), run.err);
            return;
        }
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ListedOrders(copy), ListedOrders(book));
        QCOMPARE(Orders(book, {"backup", copy}).exitCode, 1);  // never over an existing file
    }

    // A mistyped path, or a database without the book's tables, is refused by every action that
    // only reads, and nothing is made there; the first action that enters an order makes the book
    // and says so.
    void aBookThatIsNotThereIsOnlyMadeByEnteringOrders_data() {
        AddEngineColumn();
        QTest::addColumn<QStringList>("arguments");
        // COPY is replaced by a path of the row's own when the test runs. The number given to
        // show, history and set-status need not exist, since the book is refused before an order
        // can be looked up.
        const std::pair<const char*, QStringList> actions[] = {
            {"list", {"list"}},
            {"show", {"show", "2701-0001"}},
            {"history", {"history", "2701-0001"}},
            {"export", {"export"}},
            {"backup", {"backup", "COPY"}},
            {"set-status", {"set-status", "2701-0001", "Готов"}},
        };
        for (const QString& engine : kEngines)
            for (const auto& [row, arguments] : actions)
                QTest::addRow("%s: %s", qPrintable(engine), row) << engine << arguments;
    }

    void aBookThatIsNotThereIsOnlyMadeByEnteringOrders() {
        QFETCH(QString, engine);
        QFETCH(QStringList, arguments);
        // The counter gives each row its own folder and copy. The book made at the end of one row
        // would otherwise be found by the next, whose first command expects none.
        static int run = 0;
        const QString folder = BookFolder() + QStringLiteral("/typo%1").arg(++run),
                      copy = BookFolder() + QStringLiteral("/copy%1.sqlite").arg(run);
        // For SQLite the folder is missing as well as the file, so a command that prepared the
        // folder before it looked for the book would be noticed.
        const QString book = engine == u"sqlite" ? folder + QStringLiteral("/ordres.sqlite") : NewBook(engine);
        arguments.replaceInStrings(QStringLiteral("COPY"), copy);

        const ProgramRun refused = Orders(book, arguments);
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.out, QByteArray());
        QVERIFY2(refused.err.startsWith("korvena-orders: cannot open the order book " +
                                        BookLocationFrom(book).shownConnection.toUtf8() + ": "),
                 refused.err);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(copy));

        // The first add makes the book, and for SQLite its folder, and says so; the second finds
        // the book there and prints nothing on standard error.
        const ProgramRun first = Orders(book, {"add"}), second = Orders(book, {"add"});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.err, NewBookNotice(book));
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.err, QByteArray());
    }

    // An order whose figures the window refuses is refused before any book is looked at, so a
    // mistyped width makes no book.
    void aRefusedOrderMakesNoBook() {
        // The space after 12 makes the width no valid integer. The folder does not exist before,
        // so finding it missing afterwards shows that not even the folder was made.
        const QString folder = BookFolder() + QStringLiteral("/refused");
        const ProgramRun run = Orders(folder + QStringLiteral("/orders.sqlite"), {"add", "--width", "12 "});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, QByteArray("korvena-orders: '12 ' is not a valid integer value.\n"));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A file-size limit kills the program as it copies, as SIGXFSZ does by default: the backup's
    // name is then free, never a file that looks like a backup and holds nothing.
    void anInterruptedBackupLeavesNoBackup() {
        const QString book = NewBook(QStringLiteral("sqlite")), copy = BookFolder() + QStringLiteral("/killed.sqlite");
        // Ten notes of 100000 characters make the book larger than 1000000 bytes, about four times
        // the limit of 262144 set below, so a full copy cannot fit under it.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(Orders(book, {"add", "--note", QString(100000, QChar(u'x'))}).exitCode, 0);
        QVERIFY(QFileInfo(book).size() > 1000000);

        // prlimit sets the limit for the program it starts and not for the test itself. Its result
        // is not looked at: what counts is what is left on the disk.
        RunProgram(QStringLiteral("prlimit"), {"--fsize=262144", BOOK_COMMAND, "--database", book, "backup", copy});
        QVERIFY(!QFileInfo::exists(copy));
        // QFileInfo::exists follows a link and says no for one whose target is missing, so a link
        // left under the name needs a check of its own.
        QVERIFY(!QFileInfo(copy).isSymLink());

        QCOMPARE(Orders(book, {"backup", copy}).exitCode, 0);
        QCOMPARE(ListedOrders(copy), ListedOrders(book));
    }

    // A backup is the user's alone, as the book is, and the name given is always a file's name.
    void aBackupIsTheUsersAloneUnderTheNameGiven_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notMade");  // the file the name would give as a URI
        QTest::newRow("plain name") << "copy.sqlite" << QString();
        QTest::newRow("file: URI") << "file:a.sqlite"
                                   << "a.sqlite";
        QTest::newRow("in-memory URI") << "file:b.sqlite?mode=memory"
                                       << "b.sqlite";
        QTest::newRow("dangling link") << "link.sqlite" << QString();
    }

    void aBackupIsTheUsersAloneUnderTheNameGiven() {
        QFETCH(QString, name);
        QFETCH(QString, notMade);
        const QString book = NewBook(QStringLiteral("sqlite"));
        QCOMPARE(Orders(book, {"add", "--customer", "Иванов"}).exitCode, 0);
        // The names are relative, so the program must run in a folder made for the test; it takes
        // over the current folder of the test process.
        QTemporaryDir here;
        const QString kept = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        const bool link = name == u"link.sqlite";
        if (link) QVERIFY(QFile::link(QStringLiteral("target.sqlite"), name));

        const ProgramRun run = Orders(book, {"backup", name});
        // The results are collected first and compared after the old folder is set again: a failed
        // QCOMPARE returns at once, and the tests that follow would start in a folder that is
        // gone.
        const int mode = Mode(name);
        // A name with '=' in it would name a PostgreSQL book to --database.
        QFile::copy(name, QStringLiteral("check.sqlite"));
        const QList<QJsonObject> copied = ListedOrders(QStringLiteral("check.sqlite"));
        const bool stillLink = QFileInfo(name).isSymLink();
        QVERIFY(QDir::setCurrent(kept));
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(copied, ListedOrders(book));
        // 0600 gives reading and writing to the owner alone. For the link it is the mode of
        // target.sqlite, since Mode follows links, and the link itself must still be one.
        QCOMPARE(mode, 0600);
        QCOMPARE(stillLink, link);
        if (!notMade.isEmpty()) QVERIFY(!QFileInfo::exists(here.filePath(notMade)));
    }

    // SQLite can take a name that starts with "file:" as a URI and would then make c.sqlite. The
    // book must be the file whose name is the whole text, so both names are checked.
    void aBookNamedLikeAUriIsThatFile() {
        QTemporaryDir here;
        const QString kept = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        const ProgramRun added = Orders(QStringLiteral("file:c.sqlite"), {"add"});
        QVERIFY(QDir::setCurrent(kept));
        QCOMPARE(added.exitCode, 0);
        QVERIFY(QFileInfo(here.filePath(QStringLiteral("file:c.sqlite"))).size() > 0);
        QVERIFY(!QFileInfo::exists(here.filePath(QStringLiteral("c.sqlite"))));
    }

    // A dangling symbolic link is where the user wants the file: it is kept, a book made through it
    // is the user's alone, and a backup that cannot be made there leaves it as it was.
    void aDanglingLinkIsKept() {
        // The first link points to a file that can be made, in a folder that exists, and the
        // second into a folder that does not. That gives a book made through its link and a backup
        // that must fail.
        const QString folder = BookFolder(), bookLink = folder + QStringLiteral("/book-link.sqlite"),
                      bookTarget = folder + QStringLiteral("/book-target.sqlite"),
                      copyLink = folder + QStringLiteral("/copy-link.sqlite"),
                      nowhere = folder + QStringLiteral("/no-such-folder/copy.sqlite");
        QVERIFY(QFile::link(bookTarget, bookLink));
        QVERIFY(QFile::link(nowhere, copyLink));

        QCOMPARE(Orders(bookLink, {"add"}).exitCode, 0);
        QVERIFY(QFileInfo(bookLink).isSymLink());
        QCOMPARE(Mode(bookTarget), 0600);

        QCOMPARE(Orders(bookLink, {"backup", copyLink}).exitCode, 1);
        QCOMPARE(QFileInfo(copyLink).symLinkTarget(), nowhere);
    }

    // A WAL book whose folder the user may not write, so that no shared-memory file can be made
    // beside it, is still read.
    void aBookInAReadOnlyFolderIsRead() {
        // A QTemporaryDir is open to its owner alone, so the folder is opened to others first;
        // otherwise the user nobody could not even reach the book, and a refusal would have
        // another cause.
        QTemporaryDir open;
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                       QFile::ExeGroup));
        const QString book = open.path() + QStringLiteral("/book.sqlite");
        const ProgramRun added = Orders(book, {"add", "--customer", "Петров"});
        QCOMPARE(added.exitCode, 0);
        // The book is made with mode 0600, so it is given read rights for others. The folder loses
        // its write right last, after the program has made the book in it.
        QVERIFY(
            QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));

        const ProgramRun listed = OrdersUnprivileged(book, {"list"});
        const ProgramRun shown = OrdersUnprivileged(book, {"show", QString::fromUtf8(added.out.trimmed())});
        // The write right comes back before the checks, because a failed one returns at once and
        // the temporary folder could then not be emptied by an ordinary user.
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(listed.err, QByteArray());
        QCOMPARE(listed.exitCode, 0);
        QVERIFY2(listed.out.startsWith(added.out.trimmed() + ' ') && listed.out.contains("Петров"), listed.out);
        QCOMPARE(shown.exitCode, 0);
        QVERIFY(!QFileInfo::exists(book + QStringLiteral("-shm")));
    }

    // A book of an older schema that the user may only read is read as it is, never brought up to
    // date: without saved versions or agreed quotes, and its backup is a copy of it as it is.
    void anOlderBookInAReadOnlyFolderIsReadAsItIs() {
        QTemporaryDir open, copies;
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                            QFile::ReadGroup | QFile::ExeGroup;
        QVERIFY(QFile::setPermissions(open.path(), readable | QFile::WriteOwner));
        // The folder for the copies has to take a file from another user, so others may write in
        // it, while the book's folder stays closed to their changes.
        QVERIFY(QFile::setPermissions(copies.path(), readable | QFile::WriteOwner | QFile::WriteOther));
        const QString book = open.path() + QStringLiteral("/book.sqlite");
        const ProgramRun added = Orders(book, {"add", "--customer", "Петров", "--status", "Принят"});
        QCOMPARE(added.exitCode, 0);
        const QString number = QString::fromUtf8(added.out.trimmed());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("downgrade"));
            db.setDatabaseName(book);
            QVERIFY(db.open());
            // Turns a current book into one of schema 2: no table of versions, no column for the
            // agreed quote, and the version number set to match what is left.
            for (const char* statement : {"DROP TABLE order_versions", "ALTER TABLE orders DROP COLUMN agreed_quote",
                                          "UPDATE book_schema SET version = 2"})
                QVERIFY2(QSqlQuery(db).exec(QLatin1String(statement)), statement);
            // Closing the last connection writes the log back into the file and removes it; with
            // changes left in a log beside it the book could not be read from the read-only
            // folder.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("downgrade"));
        QVERIFY(
            QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(open.path(), readable));
        // The whole file is kept to compare afterwards, so that even a change of the schema that
        // leaves the orders alone would show.
        const QByteArray bytes = FileBytes(book);
        const QString backup = copies.path() + QStringLiteral("/backup.sqlite");

        const ProgramRun listed = OrdersUnprivileged(book, {"list"});
        const ProgramRun shown = OrdersUnprivileged(book, {"show", number});
        const ProgramRun history = OrdersUnprivileged(book, {"history", number});
        const ProgramRun exported = OrdersUnprivileged(book, {"export"});
        const ProgramRun backedUp = OrdersUnprivileged(book, {"backup", backup});
        const QByteArray after = FileBytes(book);
        QVERIFY(QFile::setPermissions(open.path(), readable | QFile::WriteOwner));
        for (const ProgramRun* run : {&listed, &shown, &history, &exported, &backedUp}) {
            QCOMPARE(run->err, QByteArray());
            QCOMPARE(run->exitCode, 0);
        }
        QVERIFY2(listed.out.startsWith(number.toUtf8() + ' ') && listed.out.contains("Петров"), listed.out);
        QVERIFY2(history.out.contains("Принят") && !history.out.contains("версия"), history.out);
        QVERIFY2(exported.out.contains("Петров"), exported.out);
        QVERIFY(after == bytes);
        QVERIFY(!QFileInfo::exists(book + QStringLiteral("-shm")));
        // The schema is read straight from the file, before ListedOrders runs the program on the
        // copy, so the version is the one the backup wrote.
        QCOMPARE(SchemaVersion(backup), 2);
        QCOMPARE(ListedOrders(backup), ListedOrders(book));
    }

    // Where the book may only be read, what changes it is refused for that reason: the file is
    // still an order book, and the refusal must not send the user looking for another one.
    void aBookInAReadOnlyFolderRefusesChangesSayingWhy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("add") << QStringList{"add"};
        QTest::newRow("set-status") << QStringList{"set-status", "2701-0001", "Готов"};
    }

    void aBookInAReadOnlyFolderRefusesChangesSayingWhy() {
        QFETCH(QStringList, arguments);
        QTemporaryDir open;
        const QString book = open.path() + QStringLiteral("/book.sqlite");
        QCOMPARE(Orders(book, {"add"}).exitCode, 0);
        const QList<QJsonObject> before = ListedOrders(book);
        QVERIFY(
            QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));

        // The order that set-status names need not be in the book, because the refusal comes when
        // the book is opened. That is also why the exit status is 2 and not 1.
        const ProgramRun run = OrdersUnprivileged(book, arguments);
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("korvena-orders: cannot open the order book " + book.toUtf8() + ": "), run.err);
        QVERIFY2(run.err.contains("readonly") && !run.err.contains("not an order book"), run.err);
        QCOMPARE(ListedOrders(book), before);
    }

    // Changes a program left in the write-ahead log, as one killed before it ended leaves them, cannot
    // be read without the shared-memory file that a read-only folder cannot hold: the message says so.
    void aBookWhoseChangesWaitInAReadOnlyFolderSaysWhy() {
        QTemporaryDir open;
        QVERIFY(QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                       QFile::ExeGroup));
        const QString book = open.path() + QStringLiteral("/book.sqlite"), left = open.path() + QStringLiteral("/left");
        QCOMPARE(Orders(book, {"add"}).exitCode, 0);
        QVERIFY(QDir().mkpath(left));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            db.setDatabaseName(book);
            QVERIFY(db.open());
            // With automatic checkpoints off, the update stays in the write-ahead log and does not
            // move into the main file.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE orders SET note = 'в журнале'")));
            // The copy is made while the connection is open, because closing the last one would
            // write the log back and delete it. The book and its "-wal" file are taken and the
            // "-shm" file is not, so a reader of the copy would have to make the shared memory
            // anew, which the folder does not allow.
            for (const char* file : {"", "-wal"})
                QVERIFY(QFile::copy(book + QLatin1String(file),
                                    left + QStringLiteral("/book.sqlite") + QLatin1String(file)));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        const QString copy = left + QStringLiteral("/book.sqlite");
        for (const QString& file : {copy, copy + QStringLiteral("-wal")})
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(left, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                                QFile::ReadGroup | QFile::ExeGroup));

        const ProgramRun run = OrdersUnprivileged(copy, {"list"});
        QVERIFY(QFile::setPermissions(left, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(copy.toUtf8() + "-wal"), run.err);
    }

    // Without --database the environment names the book; --database still comes first.
    void theEnvironmentNamesTheBook() {
        const QString fromEnvironment = NewBook(QStringLiteral("sqlite")), given = NewBook(QStringLiteral("sqlite"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KORVENA_DATABASE"), fromEnvironment);
        QCOMPARE(RunProgram(BOOK_COMMAND, {"add", "--customer", "окружение"}, {}, environment).exitCode, 0);
        QCOMPARE(RunProgram(BOOK_COMMAND, {"--database", given, "add"}, {}, environment).exitCode, 0);

        // The first add went to the book of the variable and the second to the given one. One
        // order in each shows that neither command wrote to the other's book.
        QCOMPARE(ListedOrders(fromEnvironment).size(), 1);
        QCOMPARE(ListedOrders(fromEnvironment).front().value("customer").toString(), QStringLiteral("окружение"));
        QCOMPARE(ListedOrders(given).size(), 1);
    }

    // Each order is priced by the list --prices names, as korvena-report prices it, whatever total the
    // file brings; an order that makes no real door is kept without one. A list that cannot be used
    // enters nothing.
    void importPricesEachOrderItself_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "file with totals");
    }

    void importPricesEachOrderItself() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine), prices = BookFolder() + QStringLiteral("/prices.csv"),
                      bad = BookFolder() + QStringLiteral("/bad-prices.csv");
        // The list prices the parts of an order with profile Н and a fill of 4 and adds a markup
        // of 12.5 percent. Prices such as 333.33 make rounding part of the comparison.
        WriteFile(prices,
                  "code,name,unit,price\n"
                  "guide_upper,Направляющая верхняя,м,333.33\nguide_lower,Направляющая нижняя,м,333.33\n"
                  "vertical_H,Профиль Н,м,500\nframe_upper,Рамка верхняя,м,200\nframe_lower,Рамка нижняя,м,200\n"
                  "fill_4,Стекло,м²,1000\nwheel_set,Ролики,шт.,750\nseal,Уплотнитель,м,3\n"
                  "work_door,Сборка,шт.,1500\nmarkup_percent,,%,12.5\n");
        WriteFile(bad, "code,name,unit,price\nwork_door,Сборка,шт.,-1\n");
        // The totals 1 and 99 are far from what the list gives, so a total taken over from the
        // file would show. T-2 is 100 mm wide with two doors, which leaves no real door.
        const QByteArray file =
            "id,profile,width,height,doors,fill,total_kopecks\n"
            "T-1,Н,1700,2500,2,4,1\n"
            "T-2,Н,100,2500,2,4,99\n";

        const ProgramRun refused = Orders(book, {"import", "-", "--input-format", "csv", "--prices", bad}, file);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.startsWith("korvena-orders: " + bad.toUtf8() + ":2: "), refused.err);
        QCOMPARE(ListedOrders(book), QList<QJsonObject>());

        const ProgramRun imported = Orders(book, {"import", "-", "--input-format", "csv", "--prices", prices}, file);
        // The notice appears at this import, which shows that the one refused for its price list
        // had not made the book.
        QCOMPARE(imported.err, NewBookNotice(book));
        QCOMPARE(imported.exitCode, 0);
        // Only the width is given: the program's defaults must supply the same profile, height,
        // doors and fill as the row of T-1, or the two totals would differ.
        const ProgramRun quote =
            RunProgram(REPORT_COMMAND, {"--quote", "--format", "json", "--prices", prices, "--width", "1700"});
        QCOMPARE(quote.exitCode, 0);
        const QList<QJsonObject> listed = ListedOrders(book);
        QCOMPARE(listed.size(), 2);
        // The fallbacks differ, -1 and -2, so two missing totals cannot pass as equal.
        QCOMPARE(listed[0].value("total_kopecks").toInteger(-1),
                 QJsonDocument::fromJson(quote.out).object().value("total_kopecks").toInteger(-2));
        QVERIFY(listed[1].value("total_kopecks").isNull());
        // The latest entry is listed first, so T-2 is on lines[0] here, while ListedOrders above
        // sorts by number and has T-1 first.
        const QList<QByteArray> lines = Orders(book, {"list"}).out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].startsWith("T-1 ") && lines[1].contains(", сумма "), lines[1]);
        QVERIFY2(lines[0].startsWith("T-2 ") && !lines[0].contains("сумма"), lines[0]);
    }

    // An order saved over by the window is still there in its history, beside its changes of status.
    void historyShowsEverySavedVersionBesideTheStatuses_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "saved over");
    }
    void historyShowsEverySavedVersionBesideTheStatuses() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine);
        const ProgramRun added = Orders(book, {"add", "--customer", "Иванов", "--phone", "+7 900 000-00-00", "--width",
                                               "2400", "--height", "2600", "--doors", "3", "--fill", "8"});
        QCOMPARE(added.exitCode, 0);
        const QString number = QString::fromUtf8(added.out.trimmed());
        QCOMPARE(Orders(book, {"set-status", number, "Принят"}).exitCode, 0);
        {
            // The OrderBook lives in a block so that it is gone before the program opens the same
            // book. The order is read whole and then changed, so the fields not touched, such as
            // the height of 2600, are kept in the new version.
            OrderBook desk(BookLocationFrom(book));
            BookOrder order = desk.order(number);
            order.customer = "Петров";
            order.phone.clear();
            order.inputs.WidthText = "1800";
            order.inputs.DoorsText = "2";
            order.total.reset();
            desk.save(order);
        }

        const ProgramRun run = Orders(book, {"history", number});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        // Adding gives two lines, the first status and version 1, and the save adds version 2.
        // set-status adds a line for the change of status and no version, so there are 4 lines and
        // not 5.
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[0].contains("  Расчёт  "), lines[0]);
        QVERIFY2(lines[1].contains("  версия 1: Профиль Н, без шлегеля, 2400 × 2600, дверей 3, средних рамок 0, "
                                   "заполнение 8, заказчик «Иванов», телефон «+7 900 000-00-00», сумма "),
                 lines[1]);
        QVERIFY2(lines[2].contains("  Расчёт → Принят  "), lines[2]);
        QVERIFY2(lines[3].contains("  версия 2: Профиль Н, без шлегеля, 1800 × 2600, дверей 2, средних рамок 0, "
                                   "заполнение 8, заказчик «Петров»"),
                 lines[3]);
        // Cleared fields are left out of a version rather than printed empty: the phone was
        // cleared and the total reset.
        QVERIFY2(!lines[3].contains("телефон") && !lines[3].contains("сумма"), lines[3]);
        for (const QByteArray& line : lines) QVERIFY2(line.contains('@'), line);
    }

    // An accepted order's quote is the one it was accepted at, whatever list is named later; any
    // other order's is priced by the list named, as korvena-report prices it.
    void showQuotePrintsTheAgreedQuoteOfAnAcceptedOrder_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "accepted and not");
    }
    void showQuotePrintsTheAgreedQuoteOfAnAcceptedOrder() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine), agreedList = WritePrices("agreed.csv", 1),
                      laterList = WritePrices("later.csv", 2);
        // Returns the number of the new order, which add prints on standard output. Both orders
        // are added with the same width and list, so they differ later by their status alone.
        const auto added = [&](const QStringList& options) {
            const ProgramRun run = Orders(book, QStringList{"add", "--prices", agreedList} + options);
            return QString::fromUtf8(run.out.trimmed());
        };
        const QString accepted = added({"--width", "1700"}), open = added({"--width", "1700"});
        QCOMPARE(Orders(book, {"set-status", accepted, "Принят", "--prices", agreedList}).exitCode, 0);
        // A second change of status, with the later list, must not price the order again: the
        // quote was fixed when it was accepted.
        QCOMPARE(Orders(book, {"set-status", accepted, "В работе", "--prices", laterList}).exitCode, 0);

        const auto quoted = [&](const QString& list) {
            return RunProgram(REPORT_COMMAND, {"--quote", "--prices", list, "--width", "1700"}).out;
        };
        const ProgramRun agreed = Orders(book, {"show", accepted, "--quote", "--prices", laterList});
        QCOMPARE(agreed.err, QByteArray());
        QCOMPARE(agreed.exitCode, 0);
        const QByteArray heading = "Согласованная смета заказа " + accepted.toUtf8() + " от " +
                                   QDate::currentDate().toString("dd.MM.yyyy").toUtf8() +
                                   ": цены на день принятия заказа\r\n";
        QCOMPARE(agreed.out, heading + quoted(agreedList));
        QCOMPARE(Orders(book, {"show", open, "--quote", "--prices", laterList}).out, quoted(laterList));
    }

    // An order entered by its design alone is entered, and its history names the design, not the fields it left out.
    void aDesignAloneIsEnteredAndNamedInTheHistory() {
        const QString book = NewBook(kEngines.front());
        const ProgramRun added =
            Orders(book, {"add", "--width", "2400", "--height", "2600", "--design", "fill_4 | fill_10/fill_10"});
        QVERIFY2(added.exitCode == 0, added.err.constData());
        const ProgramRun run = Orders(book, {"history", QString::fromUtf8(added.out.trimmed())});
        // The design stands in the place where the doors, middle frames and fill would be named;
        // the absence of "дверей" shows that the fields left empty are not printed.
        QVERIFY2(run.out.contains("2400 × 2600, дизайн fill_4 | fill_10/fill_10"), run.out.constData());
        QVERIFY2(!run.out.contains("дверей"), run.out.constData());
    }

    // An order of a design is listed as the order korvena-report calculates from the same fields, however few
    // of the doors, middle frames and fill fields it was given, and shown as its report.
    void aDesignOrderIsListedAndShownAsCalculated_data() {
        QTest::addColumn<QStringList>("fields");  // beside the width and height
        QTest::addColumn<QByteArray>("doors");    // the text list's
        QTest::newRow("design alone") << QStringList{"--design", "fill_4 | fill_10/fill_10"} << QByteArray("дверей 2");
        QTest::newRow("design and colour alone")
            << QStringList{"--colour", "золото", "--design", "mirror_silver|board_white/mirror_silver:900|fill_4"}
            << QByteArray("дверей 3");
        QTest::newRow("uniform design of the example's material")
            << QStringList{"--design", "mirror_silver/mirror_silver|mirror_silver/mirror_silver"}
            << QByteArray("дверей 2");
        QTest::newRow("design with its doors field")
            << QStringList{"--doors", "2", "--design", "fill_8|fill_10"} << QByteArray("дверей 2");
    }
    void aDesignOrderIsListedAndShownAsCalculated() {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, doors);
        const QString book = NewBook(kEngines.front());
        const QStringList order = QStringList{"--width", "2400", "--height", "2600"} + fields;
        const ProgramRun added = Orders(book, QStringList{"add"} + order);
        QVERIFY2(added.exitCode == 0, added.err.constData());
        const QString number = QString::fromUtf8(added.out.trimmed());

        const QString file = BookFolder() + QStringLiteral("/listed.csv");
        // The order is exported and calculated by the report program from the exported file, and
        // the object under "order" in its answer must equal the one the list gives. Fields left
        // out of the order must be filled in from the design in the same way by both programs.
        const ProgramRun exported = Orders(book, {"export", "--format", "csv"});
        WriteFile(file, exported.out);
        const ProgramRun answered = RunProgram(REPORT_COMMAND, {"--orders", file, "--format", "json"});
        QVERIFY2(answered.exitCode == 0, answered.err.constData());
        const QJsonValue calculated = QJsonDocument::fromJson(answered.out).object().value("order");
        // Without this check two missing values would compare as equal.
        QVERIFY(calculated.isObject());
        QCOMPARE(ListedOrders(book).front().value("order"), calculated);

        const ProgramRun listed = Orders(book, {"list"});
        QVERIFY2(listed.out.contains("2400 × 2600, " + doors + ", дизайн "), listed.out.constData());

        const ProgramRun shown = Orders(book, {"show", number});
        QVERIFY2(shown.exitCode == 0, shown.err.constData());
        QCOMPARE(shown.out, RunProgram(REPORT_COMMAND, order).out);
    }

    // Only the fields given change, through the book's ordinary save: the history keeps both.
    void editCorrectsTheCustomersFields_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "phone and address");
    }
    void editCorrectsTheCustomersFields() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine);
        const ProgramRun added = Orders(
            book, {"add", "--customer", "Иванов", "--phone", "8 900", "--address", "ул. Мира, 1", "--note", "x"});
        const QString number = QString::fromUtf8(added.out.trimmed());
        // The empty address is a value given and clears the field, while the customer is not named
        // and stays.
        const ProgramRun edited =
            Orders(book, {"edit", number, "--phone", "+7 (900) 123-45-67", "--address", "", "--note", "звонить"});
        QCOMPARE(edited.err, QByteArray());
        QCOMPARE(edited.exitCode, 0);
        const QJsonObject order = ListedOrders(book).front();
        QCOMPARE(order.value("customer").toString(), "Иванов");
        QCOMPARE(order.value("phone").toString(), "+7 (900) 123-45-67");
        QCOMPARE(order.value("address").toString(), "");
        QCOMPARE(order.value("note").toString(), "звонить");
        const QByteArray history = Orders(book, {"history", number}).out;
        QVERIFY2(history.contains("телефон «8 900»") && history.contains("телефон «+7 (900) 123-45-67»"), history);

        const ProgramRun unknown = Orders(book, {"edit", "Z-9", "--phone", "1"});
        QCOMPARE(unknown.exitCode, 1);
        QCOMPARE(unknown.err, QByteArray("korvena-orders: no order numbered Z-9 in the book\n"));
        // The width belongs to the figures of an order, which edit does not take, so the option is
        // refused as a wrong argument.
        QCOMPARE(Orders(book, {"edit", number, "--width", "1"}).exitCode, 2);
    }

    // An export imported again is refused as a whole, naming the numbers the book has, unless the
    // user asks to renumber them or to leave them out; what is imported keeps the file's times.
    void anImportOfNumbersTheBookHasIsRefusedUnlessAsked_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "export imported again");
    }

    void anImportOfNumbersTheBookHasIsRefusedUnlessAsked() {
        QFETCH(QString, engine);
        const QString book = NewBook(engine), copy = NewBook(engine);
        const QByteArray file =
            "id,profile,width,height,doors,fill,customer,created,changed\n"
            "A-1,Н,1200,2500,2,4,Иванов,2026-11-30T09:15:00+03:00,2026-12-02T18:00:00+03:00\n"
            "A-2,Н,1500,2500,3,8,Петров,2026-12-01T10:00:00+03:00,\n";
        const ProgramRun first = Orders(book, {"import", "-", "--input-format", "csv"}, file);
        QCOMPARE(first.err, NewBookNotice(book));
        QCOMPARE(first.out, QByteArray("A-1\nA-2\n"));
        const ProgramRun exported = Orders(book, {"export"});
        QCOMPARE(Orders(copy, {"import", "-"}, exported.out).exitCode, 0);
        // The book and its copy are both checked, so the times must pass through an export too.
        // 18:00 at +03:00 is 15:00 UTC, and the empty time of change of A-2 becomes its time of
        // entry, as the last comparison shows.
        for (const QString& database : {book, copy}) {
            const QList<QJsonObject> orders = FullListedOrders(database);
            QCOMPARE(orders.size(), 2);
            QCOMPARE(Time(orders[0], "created"), QDateTime(QDate(2026, 11, 30), QTime(6, 15), Qt::UTC));
            QCOMPARE(Time(orders[0], "changed"), QDateTime(QDate(2026, 12, 2), QTime(15, 0), Qt::UTC));
            QCOMPARE(Time(orders[1], "created"), QDateTime(QDate(2026, 12, 1), QTime(7, 0), Qt::UTC));
            QCOMPARE(Time(orders[1], "changed"), Time(orders[1], "created"));
        }

        const ProgramRun again = Orders(book, {"import", "-"}, exported.out);
        QCOMPARE(again.exitCode, 1);
        QCOMPARE(again.out, QByteArray());
        QVERIFY2(again.err.startsWith("korvena-orders: nothing was imported: the book already has orders numbered A-"),
                 again.err);
        QVERIFY2(again.err.contains("A-1") && again.err.contains("A-2"), again.err);
        QCOMPARE(ListedOrders(book).size(), 2);

        const ProgramRun skipped = Orders(book, {"import", "-", "--skip-existing"}, exported.out);
        QCOMPARE(skipped.exitCode, 0);
        // Both numbers are left out, so nothing is entered and no number is printed; that is still
        // a success, with the count told on standard error.
        QCOMPARE(skipped.out, QByteArray());
        QVERIFY2(skipped.err.contains("left out 2 orders whose numbers the book has"), skipped.err);
        QCOMPARE(ListedOrders(book).size(), 2);

        const ProgramRun renumbered = Orders(book, {"import", "-", "--renumber"}, exported.out);
        QCOMPARE(renumbered.err, QByteArray());
        QCOMPARE(renumbered.exitCode, 0);
        const QList<QByteArray> lines = renumbered.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QStringList renumberedTo;
        for (const QByteArray& line : lines) {
            const QList<QByteArray> parts = line.split(' ');
            // A renumbered order prints as its old number, an arrow and its new number, which
            // makes three parts when split at the spaces.
            QCOMPARE(parts.size(), 3);
            QVERIFY2(parts[0].startsWith("A-") && parts[1] == "→", line);
            renumberedTo << QString::fromUtf8(parts[2]);
        }
        QCOMPARE(ListedOrders(book).size(), 4);
        for (const QJsonObject& order : FullListedOrders(book))
            if (renumberedTo.contains(order.value("number").toString()))
                QCOMPARE(Time(order, "created").date().year(), 2026);

        // The two options answer the same question in different ways, so giving both is a wrong
        // use and ends with 2.
        QCOMPARE(Orders(book, {"import", "-", "--renumber", "--skip-existing"}, exported.out).exitCode, 2);
    }

    // A long import on a SQLite book holds it far past the busy timeout: an add waiting for it
    // says what it waits for, and goes in once the import is done.
    void anAddWaitsForAnotherProgramsImport() {
        const QString book = NewBook(QStringLiteral("sqlite"));
        // The helper stands for the other program: it says "inside" while its import of 50 orders
        // is still open, and ends when its standard input is closed. Waiting for that word makes
        // sure that the add starts while the book is held.
        QProcess import;
        import.start(QStringLiteral(BOOK_HELPER), {"import-marked-and-wait", book, "50", "10"});
        QVERIFY(import.waitForReadyRead(60000));
        QCOMPARE(import.readLine().trimmed(), QByteArray("inside"));

        QProcess add;
        add.start(QStringLiteral(BOOK_COMMAND), {"--database", book, "add", "--customer", "ждёт импорта"});
        add.closeWriteChannel();
        QVERIFY(add.waitForStarted());
        // The message may come in pieces, so what has been read is gathered and searched again at
        // each try.
        QByteArray told;
        QTRY_VERIFY2_WITH_TIMEOUT((told += add.readAllStandardError()).contains("waiting for another program's import"),
                                  told, 30000);
        // Past the busy timeout of 10 s, the add still waits.
        QVERIFY(!add.waitForFinished(12000));
        import.closeWriteChannel();
        // Closing the helper's input lets it finish, and the add then goes in without being
        // started again. The 50 imported orders and the one added make 51.
        QVERIFY(import.waitForFinished(60000));
        QCOMPARE(import.exitCode(), 0);
        QVERIFY(add.waitForFinished(60000));
        QCOMPARE(add.exitCode(), 0);
        QCOMPARE(ListedOrders(book).size(), 51);
    }

    // A name that would move the cursor or change colours reaches the terminal escaped.
    void theTextListShowsControlCharactersEscaped() {
        const QString book = NewBook(QStringLiteral("sqlite"));
        // ESC begins a terminal sequence and \a rings the bell. The two control bytes are shown as
        // a backslash, x and two hex digits, 1B and 07, and the printable rest of the sequence
        // stays as it is.
        QCOMPARE(Orders(book, {"add", "--customer", "Иван\x1b[31m\a"}).exitCode, 0);
        const ProgramRun run = Orders(book, {"list"});
        QVERIFY2(run.out.contains("Иван\\x1B[31m\\x07"), run.out);
        QVERIFY(!run.out.contains('\x1b'));
    }

    void importPrintsTheNumbersEscaped() {
        const QString book = NewBook(QStringLiteral("sqlite"));
        // An id from a file is free text, so the numbers that the import prints get the same
        // escaping as the list; here the sequence would clear the screen.
        const ProgramRun run =
            Orders(book, {"import", "-"}, "id,profile,width,height,doors,fill\nA\x1b[2J,Н,1200,2500,2,4\n");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("A\\x1B[2J\n"));
    }
};

QTEST_GUILESS_MAIN(TestBookCommand)
#include "tst_book_command.moc"
