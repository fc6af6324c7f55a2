// The store of remnants through the programs: korvena-orders changes and lists it, korvena-plan plans with it and
// accepts its plans into it, on books of both engines.

#include "BookEngines.h"
#include "ProgramRun.h"
#include "TestFiles.h"
#include "orders/book/OrderBook.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Values for the "engine" column: each test below has its rows for both names and passes the name
// to NewBook, so a behaviour has to hold on either kind of book.
const QStringList kEngines{QStringLiteral("sqlite"), QStringLiteral("postgresql")};

// The book always goes in front of the subcommand. The result is handed back unjudged, so a caller
// that needs success has to look at exitCode itself.
ProgramRun Orders(const QString& database, const QStringList& arguments) {
    return RunProgram(BOOK_COMMAND, QStringList{"--database", database} + arguments);
}

// Unlike Orders it adds no --database: planning from files needs no book, and some cases below
// test what happens when one is named.
ProgramRun Plan(const QStringList& arguments) {
    return RunProgram(PLAN_COMMAND, arguments);
}

// Each remnant as "shape kind/material colour length width × count", sorted.
QStringList Store(const QString& database) {
    const ProgramRun run = Orders(database, {"remnants", "--format", "json"});
    // Aborting matters here: a failed listing would otherwise read as an empty store, and
    // comparing the store before and after a refusal would then pass without proving anything.
    if (run.exitCode != 0) qFatal("remnants failed: %s", run.err.constData());
    QStringList remnants;
    for (const QByteArray& line : run.out.split('\n')) {
        // The output ends with a line break, so the split leaves an empty last piece that is no
        // remnant.
        if (line.isEmpty()) continue;
        const QJsonObject remnant = QJsonDocument::fromJson(line).object();
        // A key the object lacks reads as an empty text or 0. Two upper guides of 2500 without a
        // colour become "bar upper_guide  2500 0 x2": nothing for the material, two spaces around
        // the missing colour, width 0. Number, note and plan are left out, so equality means equal
        // stock, not equal history.
        remnants << QStringLiteral("%1 %2%3 %4 %5 %6 x%7")
                        .arg(remnant["shape"].toString(), remnant["kind"].toString(), remnant["material"].toString(),
                             remnant["colour"].toString())
                        .arg(remnant["length"].toInteger())
                        .arg(remnant["width"].toInteger())
                        .arg(remnant["count"].toInteger());
    }
    remnants.sort();
    return remnants;
}

// Gives the status on the first line found for the number. Splitting even empty output yields one
// piece, so front() is valid; when nothing is found the JSON does not parse and the result is an
// empty text, which fails the caller's comparison.
QString Status(const QString& database, const QString& number) {
    const ProgramRun run = Orders(database, {"list", "--format", "json", "--search", number});
    return QJsonDocument::fromJson(run.out.split('\n').front()).object()["status"].toString();
}

// Two orders, of «Расчёт» and «Принят», and a store of remnants, some of kinds and materials no order cuts; the export
// of the orders is written beside the books.
QString BookWithStore(const QString& engine, QString& ordersFile) {
    const QString database = NewBook(engine);
    // The sequence counts: the «Расчёт» order is added first and so takes the number ending in
    // 0001, which the acceptance test looks up to check its agreed quote.
    for (const auto& [status, width] : {std::pair{"Расчёт", "1200"}, std::pair{"Принят", "1800"}})
        if (Orders(database, {"add", "--width", width, "--status", status}).exitCode != 0) qFatal("add failed");
    // The arguments that follow add-remnant. Both 2500 bars get cut by the plan, while "nosuch"
    // and "99" have to survive it untouched; the tests count on these exact sizes.
    const QStringList remnants[] = {{"bar", "upper_guide", "2500", "--count", "2"},
                                    {"bar", "lower_guide", "2000", "--colour", "серебро"},
                                    {"bar", "nosuch", "3000"},
                                    {"sheet", "4", "2500x1300"},
                                    {"sheet", "99", "2800x2070"}};
    for (const QStringList& remnant : remnants)
        if (Orders(database, QStringList{"add-remnant"} + remnant).exitCode != 0) qFatal("add-remnant failed");
    // Static, so the counter survives between calls: the exports of successive books become
    // orders1.csv, orders2.csv and so on, and do not overwrite each other in the shared folder.
    static int files = 0;
    ordersFile = BookFolder() + QStringLiteral("/orders%1.csv").arg(++files);
    WriteFile(ordersFile, Orders(database, {"export"}).out);
    return database;
}

}  // namespace

// Qt Test runs the slots in the order declared, each after its _data slot of the same name. Tests
// build their own book, but files in BookFolder() are shared: offcuts.csv has different contents
// in two tests, so each writes it before use.
class TestRemnantsCommand : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once after the last test, wherever it is declared, so the books and their
    // folder stay available to every row.
    void cleanupTestCase() { RemoveBooks(); }

    // A stocktake by hand: add-remnant prints the number, remnants lists it in each format, remove-remnant takes
    // some off, and what cannot be done is refused with the store left as it was.
    void aStocktakeByHand_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "book");
    }
    void aStocktakeByHand() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        QCOMPARE(Orders(database, {"add"}).exitCode, 0);
        // The note is chosen for the CSV listing: its leading "=" would make a formula in a
        // spreadsheet, and its comma forces quotes around the field.
        const ProgramRun added = Orders(database, {"add-remnant", "bar", "upper_guide", "2000", "--colour", "белый",
                                                   "--count", "3", "--note", "=стеллаж, 2"});
        QCOMPARE(added.exitCode, 0);
        QCOMPARE(added.out, QByteArray("1\n"));
        // Typed with the multiplication sign; BookWithStore types a Latin x, so both spellings of
        // a sheet's size are covered.
        QCOMPARE(Orders(database, {"add-remnant", "sheet", "8", "1200×800"}).exitCode, 0);
        // Three were added and two go, so the listings below show one piece left under the same
        // number.
        QCOMPARE(Orders(database, {"remove-remnant", "1", "--count", "2"}).exitCode, 0);

        const ProgramRun text = Orders(database, {"remnants"});
        QCOMPARE(text.exitCode, 0);
        const QList<QByteArray> lines = text.out.split('\n');
        QVERIFY2(lines[0].startsWith("1  профиль upper_guide, белый  2000 мм  1 шт.  вручную: =стеллаж, 2  "),
                 lines[0].constData());
        QVERIFY2(lines[1].startsWith("2  лист 8  1200 × 800 мм  1 шт.  вручную  "), lines[1].constData());
        const ProgramRun csv = Orders(database, {"remnants", "--format", "csv"});
        // The empty fields are the material and width, which a bar lacks, and the plan and orders,
        // which a remnant entered by hand lacks. The comparison stops before the value of "added",
        // which the test does not fix.
        QVERIFY(
            csv.out.startsWith("id,shape,kind,material,colour,length,width,count,plan,orders,added,note\r\n"
                               "1,bar,upper_guide,,белый,2000,,1,,,"));
        // The export puts an apostrophe before the "=" so that a spreadsheet keeps the note as
        // text; the text listing above shows it as typed.
        QVERIFY(csv.out.contains(",\"'=стеллаж, 2\"\r\n2,sheet,,8,,1200,800,1,,,"));

        const QStringList before = Store(database);
        // Status 1 is for a well-formed request the store cannot meet: two pieces of remnant 1
        // when one is left, or a number 7 it does not have. Status 2 is for arguments that are
        // wrong in themselves, such as a length of 0, a sheet with one size or a sheet with a
        // colour.
        const struct {
            QStringList arguments;
            int status;
        } refused[] = {
            {{"remove-remnant", "1", "--count", "2"}, 1},
            {{"remove-remnant", "7"}, 1},
            {{"remove-remnant", "x"}, 2},
            {{"add-remnant", "rod", "upper_guide", "2000"}, 2},
            {{"add-remnant", "bar", "upper_guide", "0"}, 2},
            {{"add-remnant", "sheet", "4", "1200"}, 2},
            {{"add-remnant", "sheet", "4", "1200x800", "--colour", "белый"}, 2},
            {{"add-remnant", "bar", "upper_guide", "2000", "--count", "0"}, 2},
        };
        for (const auto& [arguments, status] : refused) {
            const ProgramRun run = Orders(database, arguments);
            QVERIFY2(run.exitCode == status && !run.err.isEmpty(), qPrintable(arguments.join(u' ')));
        }
        QCOMPARE(Store(database), before);
        // What was typed for the shape reaches the terminal quoted, its control characters escaped.
        const ProgramRun shape = Orders(database, {"add-remnant", "\x1b[2Jrod", "upper_guide", "2000"});
        QVERIFY2(shape.err.contains("not '\\x1B[2Jrod'"), shape.err.constData());

        const ProgramRun history = Orders(database, {"remnants", "--history"});
        QCOMPARE(history.exitCode, 0);
        const QList<QByteArray> changes = history.out.trimmed().split('\n');
        // Two additions and one removal: the refused commands left no entry. Trimming first
        // removes the final line break, which would otherwise count as a fourth, empty entry.
        QCOMPARE(changes.size(), 3);
        // "остаток 1" is the remnant's number, not the quantity left: three pieces were in stock
        // right after this addition. The oldest change comes first.
        QVERIFY2(changes[0].contains("  добавлено: 3 шт., остаток 1, профиль upper_guide, белый  2000 мм  ") &&
                     changes[0].endsWith("  =стеллаж, 2"),
                 changes[0].constData());
        QVERIFY2(changes[2].contains("  списано: 2 шт., остаток 1, "), changes[2].constData());
    }

    // The store's remnants plan exactly as the same remnants given as files do; those of kinds and materials the
    // orders do not cut are left out.
    void theStorePlansAsOffcutFilesDo_data() {
        AddEngineColumn();
        QTest::addColumn<QString>("format");
        for (const QString& engine : kEngines)
            for (const char* format : {"text", "json"})
                QTest::addRow("%s: %s", qPrintable(engine), format) << engine << QString::fromLatin1(format);
    }
    void theStorePlansAsOffcutFilesDo() {
        QFETCH(QString, engine);
        QFETCH(QString, format);
        QString orders;
        const QString database = BookWithStore(engine, orders);
        const QString bars = BookFolder() + "/offcuts.csv", sheets = BookFolder() + "/sheet-offcuts.csv";
        // These two files repeat the store without "nosuch" and "99". If the program planned with
        // those two or reported them, its output would differ from the run on files.
        WriteFile(bars, "kind,length,count,colour\nupper_guide,2500,2,\nlower_guide,2000,1,серебро\n");
        WriteFile(sheets, "material,length,width,count\n4,2500,1300,1\n");

        const ProgramRun fromFiles =
            Plan({"--orders", orders, "--offcuts", bars, "--sheet-offcuts", sheets, "--format", format});
        const ProgramRun fromStore =
            Plan({"--orders", orders, "--remnants-from-book", "--database", database, "--format", format});
        // Messages are compared before the exit code, so a failing run shows its reason and not
        // just a number.
        QCOMPARE(fromStore.err, fromFiles.err);
        QCOMPARE(fromStore.exitCode, 0);
        QCOMPARE(fromStore.out, fromFiles.out);
        // Equal output alone would also result if both runs ignored their remnants; this shows
        // that the two 2500 bars were really used.
        QVERIFY(fromStore.out.contains(format == u"json" ? "\"offcuts_used\":{\"2500\":2}"
                                                         : "Взять из остатков: 2 × 2500 мм"));
    }

    // --accept takes what the plan cuts off the store and puts on it the usable remnants the plan reports, and
    // moves its orders to «В работе», the one of «Расчёт» agreeing its quote on the way.
    void anAcceptedPlanChangesTheStoreAndTheOrders_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "book");
    }
    void anAcceptedPlanChangesTheStoreAndTheOrders() {
        QFETCH(QString, engine);
        QString orders;
        const QString database = BookWithStore(engine, orders);
        const QStringList planFromStore{"--orders", orders, "--remnants-from-book", "--database", database};
        // The plain plan has to run before the accepting one, since acceptance changes the store
        // and a later plan would start from other remnants. Its output also serves as the
        // reference for the stored leftovers below.
        const ProgramRun planned = Plan(planFromStore + QStringList{"--format", "json"});
        const ProgramRun accepted = Plan(planFromStore + QStringList{"--format", "json", "--accept"});
        QCOMPARE(accepted.exitCode, 0);
        // Accepting leaves standard output as it was, so a reader of the JSON is not disturbed;
        // the confirmation goes to standard error.
        QCOMPARE(accepted.out, planned.out);
        QVERIFY2(accepted.err.startsWith("korvena-plan: accepted as cutting plan 1: 2 orders move to В работе, "),
                 accepted.err.constData());
        // An order's number is the two-digit year and month, a hyphen and a four-digit counter, so
        // it has to be built from the clock.
        for (const char* number : {"0001", "0002"})
            QCOMPARE(Status(database, QDateTime::currentDateTime().toString("yyMM-") + number), "В работе");
        const QString calculated = QDateTime::currentDateTime().toString("yyMM-") + "0001";
        // Read from the book directly, in read-only mode, because the Status helper only sees the
        // status and not whether the quote was agreed.
        QVERIFY(OrderBook(BookLocationFrom(database), BookAccess::Read).order(calculated).agreed);

        const QStringList store = Store(database);
        QVERIFY(!store.contains("bar upper_guide  2500 0 x2"));  // both were cut
        QVERIFY(store.contains("bar nosuch  3000 0 x1"));
        QVERIFY(store.contains("sheet 99  2800 2070 x1"));
        // Every usable leftover the plan reports joined the store.
        const QJsonObject plan = QJsonDocument::fromJson(planned.out).object();
        qint64 usableBars = 0;
        // A group of identical bars carries its count; one without the field stands for a single
        // bar, hence the default of 1.
        for (const QJsonValue& kind : plan["kinds"].toArray())
            for (const QJsonValue& group : kind["bars"].toArray())
                if (group["usable"].toBool()) usableBars += group["count"].toInteger(1);
        qint64 barsStored = 0;
        // Counts just the bars that came from the plan: "nosuch" and the 2000 lower guide were in
        // the store before, and the 2500 bars are known to be gone. The number after the last "x"
        // is the count, so "x3" adds 3.
        for (const QString& remnant : store)
            if (remnant.startsWith("bar ") && !remnant.contains("nosuch") && !remnant.contains(" 2000 "))
                barsStored += remnant.section(u'x', -1).toLongLong();
        // Without this, a plan that left no usable bars would make the next comparison pass as 0
        // against 0.
        QVERIFY(usableBars > 0);
        QCOMPARE(barsStored, usableBars);
        const ProgramRun history = Orders(database, {"list", "--status", "В работе"});
        // The listing has a line for each order, so two line breaks mean that both orders moved.
        QCOMPARE(history.out.count('\n'), 2);
    }

    // What the book refuses to accept changes nothing; the options that do not go together are refused first.
    void aRefusedAcceptanceChangesNothing_data() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "book");
    }
    void aRefusedAcceptanceChangesNothing() {
        QFETCH(QString, engine);
        QString orders;
        const QString database = BookWithStore(engine, orders);
        // A complete, valid order, but with a number this new book never gave out; the plan itself
        // can be made and only its acceptance fails.
        const QString stranger = BookFolder() + "/stranger.csv";
        WriteFile(stranger, "id,profile,width,height,doors,middle_frames,fill\n2401-9999,Н,1500,2500,2,0,4\n");
        const QString noIds = BookFolder() + "/no-ids.csv";
        WriteFile(noIds, "profile,width,height,doors,middle_frames,fill\nН,1500,2500,2,0,4\n");
        const QString offcuts = BookFolder() + "/offcuts.csv";
        WriteFile(offcuts, "kind,length,count\nupper_guide,2500,1\n");
        const QStringList before = Store(database);
        const QStringList book{"--database", database};
        // Status 1 is for an acceptance that cannot go through: an unknown order, orders without
        // numbers, or a stock length of 1000 under doorways 1200 and 1800 wide. Status 2 is for
        // missing files and for options that clash or lack their partner, such as two sources of
        // remnants, or a book named with nothing to do in it.
        const struct {
            QStringList arguments;
            int status;
        } refused[] = {
            {QStringList{"--orders", stranger, "--accept"} + book, 1},
            {QStringList{"--orders", noIds, "--accept"} + book, 1},
            {QStringList{"--orders", orders, "--accept", "--stock-length", "1000"} + book, 1},
            {QStringList{"--orders", orders, "--accept", "--prices", BookFolder() + "/no-prices.csv"} + book, 2},
            {QStringList{"--accept"} + book, 2},
            {QStringList{"--orders", orders, "--accept", "--offcuts", offcuts} + book, 2},
            {QStringList{"--orders", orders, "--remnants-from-book", "--offcuts", offcuts} + book, 2},
            {QStringList{"--orders", orders} + book, 2},
            {{"--orders", orders, "--accept", "--database", BookFolder() + "/none.sqlite"}, 2},
        };
        for (const auto& [arguments, status] : refused) {
            const ProgramRun run = Plan(arguments);
            QVERIFY2(run.exitCode == status && !run.err.isEmpty(), qPrintable(arguments.join(u' ') + ": " + run.err));
        }
        // Checked once after all the refusals, together with the statuses below: neither half of
        // an acceptance, store or orders, may have been carried out.
        QCOMPARE(Store(database), before);
        QCOMPARE(Orders(database, {"list", "--status", "В работе"}).out, QByteArray());
    }
};

// The guiless main needs no display. As the Q_OBJECT class is defined in this source file, its moc
// output has to be included after it.
QTEST_GUILESS_MAIN(TestRemnantsCommand)
#include "tst_remnants_command.moc"
