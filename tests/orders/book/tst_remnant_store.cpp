// The book's store of remnants on SQLite and on PostgreSQL: changed by hand, taken and filled by accepted plans,
// and never cut twice when two desks accept at once.

#include "BookEngines.h"
#include "PrivatePostgres.h"
#include "orders/book/BookSchema.h"
#include "orders/book/OrderBook.h"
#include "orders/book/RemnantStore.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// One row per engine, for tests that vary in nothing else. The column is added first, as a row can
// only be filled for columns that exist.
void EngineRows() {
    AddEngineColumn();
    for (const char* engine : {"sqlite", "postgresql"}) NewEngineRow(QString::fromLatin1(engine), "book");
}

// Fields in order: shape, kind, colour, length, width. A bar has a width of 0. This one has no
// colour, which makes it another size than the silver guide of the same length.
const RemnantSize kGuide{RemnantShape::Bar, QStringLiteral("upper_guide"), {}, 2000, 0};
const RemnantSize kSilverGuide{RemnantShape::Bar, QStringLiteral("upper_guide"), QStringLiteral("серебро"), 2000, 0};
const RemnantSize kShortGuide{RemnantShape::Bar, QStringLiteral("upper_guide"), {}, 1000, 0};
// The one sheet among the sizes, 500 by 400, for checks that bars and sheets are kept and listed
// apart.
const RemnantSize kSheet{RemnantShape::Sheet, QStringLiteral("4"), {}, 500, 400};

// Adds an order for each status and returns their numbers in the same order, so orders[i] in a
// test has statuses[i].
QStringList NewOrders(OrderBook& book, const QList<OrderStatus>& statuses) {
    QList<BookOrder> orders;
    for (const OrderStatus status : statuses) {
        BookOrder order;
        order.customer = QStringLiteral("Заказчик");
        order.status = status;
        orders << order;
    }
    // Fills in the numbers in the list it is given, so they can be read only after this call.
    book.addAll(orders);
    QStringList numbers;
    for (const BookOrder& order : orders) numbers << order.number;
    return numbers;
}

// The store's count of each size, for comparing whole stores.
QMap<QString, qint64> Counts(RemnantStore& store) {
    QMap<QString, qint64> counts;
    for (const StoredRemnant& remnant : store.remnants()) {
        const RemnantSize& size = remnant.size;
        counts[QStringLiteral("%1 %2 %3 %4x%5")
                   .arg(int(size.shape))
                   .arg(size.kind, size.colour)
                   .arg(size.length)
                   .arg(size.width)] += remnant.count;
    }
    return counts;
}

// Asks the book for each order anew, so the result shows what is stored at the time of the call.
QList<OrderStatus> Statuses(const OrderBook& book, const QStringList& numbers) {
    QList<OrderStatus> statuses;
    for (const QString& number : numbers) statuses << book.order(number).status;
    return statuses;
}

struct Helper {
    // Held by pointer because a QProcess can be neither copied nor moved, while a Helper has to be
    // movable to live in a vector.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    explicit Helper(const QStringList& arguments) { process->start(QStringLiteral(BOOK_HELPER), arguments); }
    QByteArray line(const char* waitingFor) {
        // A line may have arrived already together with an earlier one. Waiting for more output
        // would then hang until the time ran out, so the buffer is looked at first. `waitingFor`
        // serves the message alone.
        if (!process->canReadLine() && !process->waitForReadyRead(60000))
            qFatal("the helper never said %s", waitingFor);
        return process->readLine().trimmed();
    }
};

}  // namespace

// Every test has a new book of its own, and a RemnantStore works through the OrderBook it is
// given, so the book is declared first and outlives the store.
class TestRemnantStore : public QObject {
    Q_OBJECT

private slots:
    // Run once, when all tests are over.
    void cleanupTestCase() { RemoveBooks(); }

    // A stocktake adds and removes by hand; the store lists what it holds, bars before sheets, and each change
    // stays in its history. Removing more than there is, or what is not there, changes nothing.
    void aStocktakeChangesTheStoreAndKeepsItsHistory_data() { EngineRows(); }
    void aStocktakeChangesTheStoreAndKeepsItsHistory() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        RemnantStore store(book);
        QVERIFY(store.remnants().isEmpty());
        // The sheet goes in first and is expected second in the list, so the list's order cannot
        // be that of entry.
        const qint64 sheet = store.add(kSheet, 2, QStringLiteral("стеллаж 2"));
        const qint64 guide = store.add(kSilverGuide, 5, {});
        store.remove(guide, 3, QStringLiteral("брак"));

        const QList<StoredRemnant> held = store.remnants();
        QCOMPARE(held.size(), 2);
        QCOMPARE(held[0].id, guide);
        QVERIFY(held[0].size == kSilverGuide);
        QCOMPARE(held[0].count, 2);
        // No plan on what was added by hand; a remnant left by an accepted plan carries that
        // plan's id.
        QVERIFY(!held[0].plan);
        QCOMPARE(held[1].id, sheet);
        QVERIFY(held[1].size == kSheet);
        QCOMPARE(held[1].note, QStringLiteral("стеллаж 2"));

        // Two are left of the five, so three cannot be taken, and the call must not take the two
        // instead.
        QVERIFY_THROWS_EXCEPTION(BookError, store.remove(guide, 3, {}));
        // Ids are positive, so the sum plus one is above both and belongs to no remnant.
        QVERIFY_THROWS_EXCEPTION(BookError, store.remove(guide + sheet + 1, 1, {}));
        QVERIFY_THROWS_EXCEPTION(BookError, store.add(kGuide, 0, {}));
        // Takes the last two. A remnant with none left is gone from the list, and removing from it
        // again is refused as for an unknown one.
        store.remove(guide, 2, {});
        QCOMPARE(store.remnants().size(), 1);
        QVERIFY_THROWS_EXCEPTION(BookError, store.remove(guide, 1, {}));

        const QList<RemnantChange> history = store.history();
        // Two additions and two removals; the four refused calls have left no entry.
        QCOMPARE(history.size(), 4);
        const QList<std::pair<RemnantChangeKind, qint64>> expected{{RemnantChangeKind::Added, 2},
                                                                   {RemnantChangeKind::Added, 5},
                                                                   {RemnantChangeKind::Removed, 3},
                                                                   {RemnantChangeKind::Removed, 2}};
        for (qsizetype i = 0; i < history.size(); ++i) {
            QCOMPARE(history[i].kind, expected[i].first);
            QCOMPARE(history[i].count, expected[i].second);
        }
        QCOMPARE(history[2].note, QStringLiteral("брак"));
        // The history has the size itself, so it can still be told after the remnant is gone.
        QVERIFY(history[3].size == kSilverGuide);
    }

    // Accepting takes the remnants the plan cuts, oldest first, adds those it leaves with the plan and orders
    // they came from, and moves the orders before «В работе» to it; an order further on keeps its status.
    void anAcceptedPlanMovesItsOrdersAndTheStore_data() { EngineRows(); }
    void anAcceptedPlanMovesItsOrdersAndTheStore() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        RemnantStore store(book);
        // Two orders before «В работе» and one past it, to see the first two move and the last
        // stay.
        const QStringList orders =
            NewOrders(book, {OrderStatus::Calculation, OrderStatus::Accepted, OrderStatus::Ready});
        // Two rows of the same size with 1 and 2 guides. The plan cuts two, so it has to empty the
        // older row and take one from the newer, leaving 1 there.
        const qint64 older = store.add(kGuide, 1, {});
        const qint64 newer = store.add(kGuide, 2, {});
        store.add(kSheet, 1, {});

        // Given in order: the orders, the remnants cut and the remnants left, the last with the
        // orders they come from. The returned id is the one later found on the new remnants and in
        // the history.
        const qint64 plan =
            store.accept({orders, {{kGuide, 2}, {kSheet, 1}}, {{kShortGuide, 3, orders[0] + ", " + orders[1]}}});
        QCOMPARE(Statuses(book, orders),
                 (QList<OrderStatus>{OrderStatus::InWork, OrderStatus::InWork, OrderStatus::Ready}));
        QCOMPARE(book.history(orders[1]).back().to, OrderStatus::InWork);
        const QList<StoredRemnant> held = store.remnants();
        QCOMPARE(held.size(), 2);
        QVERIFY(held[0].size == kShortGuide);
        QCOMPARE(held[0].count, 3);
        QCOMPARE(held[0].plan, plan);
        QCOMPARE(held[0].orders, orders[0] + ", " + orders[1]);
        QCOMPARE(held[1].id, newer);
        QCOMPARE(held[1].count, 1);
        // A Used entry is made for each row drawn from, not for each size: the older guides, the
        // newer guides and the sheet make 3 from a plan of two sizes.
        QList<qint64> usedRows;
        for (const RemnantChange& change : store.history())
            if (change.kind == RemnantChangeKind::Used) {
                QCOMPARE(change.plan, plan);
                usedRows << change.remnant;
            }
        QCOMPARE(usedRows.size(), 3);
        QCOMPARE(usedRows.front(), older);
    }

    // A plan names a colour typed two ways as its first piece spells it, and takes the remnants of both
    // spellings; those of another colour stay.
    void anAcceptedPlanTakesItsColourHoweverItWasTyped_data() { EngineRows(); }
    void anAcceptedPlanTakesItsColourHoweverItWasTyped() {
        QFETCH(QString, engine);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        RemnantStore store(book);
        const QStringList orders = NewOrders(book, {OrderStatus::Accepted});
        // Three copies of one size that differ in colour alone, so nothing else can decide which
        // are taken.
        RemnantSize capital = kSilverGuide, spaced = kSilverGuide, gold = kSilverGuide;
        capital.colour = QStringLiteral("Серебро");
        spaced.colour = QStringLiteral("серебро ");
        gold.colour = QStringLiteral("золото");
        store.add(capital, 1, {});
        store.add(spaced, 1, {});
        store.add(gold, 1, {});
        // Asks for two of «серебро», though no row is spelled so: one has a capital letter, the
        // other a space at the end. Each holds one, so both are needed.
        store.accept({orders, {{kSilverGuide, 2}}, {}});
        const QList<StoredRemnant> held = store.remnants();
        QCOMPARE(held.size(), 1);
        QVERIFY(held[0].size == gold);
        QCOMPARE(held[0].count, 1);
        QCOMPARE(book.order(orders[0]).status, OrderStatus::InWork);
    }

    // A plan the book cannot accept leaves the store and every order as they were.
    void aRefusedPlanChangesNothing_data() {
        QTest::addColumn<QString>("engine");
        // Which reason the test builds into its plan: 0 to 3, as the row names below say.
        QTest::addColumn<int>("refusal");
        for (const char* engine : {"sqlite", "postgresql"}) {
            const QString name = QString::fromLatin1(engine);
            QTest::addRow("%s: too few remnants", engine) << name << 0;
            QTest::addRow("%s: an order not in the book", engine) << name << 1;
            QTest::addRow("%s: a cancelled order", engine) << name << 2;
            QTest::addRow("%s: an order in the bin", engine) << name << 3;
        }
    }
    void aRefusedPlanChangesNothing() {
        QFETCH(QString, engine);
        QFETCH(int, refusal);
        OrderBook book(BookLocationFrom(NewBook(engine)));
        RemnantStore store(book);
        QStringList orders = NewOrders(book, {OrderStatus::Calculation, OrderStatus::Cancelled});
        store.add(kGuide, 2, {});
        // Three guides are asked for when 2 are held in case 0, and in the others just the 2 there
        // are, so that the order added below is the one reason to refuse.
        PlanToAccept plan{{orders[0]}, {{kGuide, refusal == 0 ? 3 : 2}}, {{kShortGuide, 1}}};
        if (refusal == 1) plan.orders << QStringLiteral("2401-9999");
        if (refusal == 2) plan.orders << orders[1];
        // The second order was made as cancelled; the first, which could be accepted, must not
        // move because of it.
        if (refusal == 3) {
            const QStringList binned = NewOrders(book, {OrderStatus::Accepted});
            book.moveToBin(binned[0]);
            plan.orders << binned[0];
        }
        // Taken after the binned order is made, directly before the attempt, so a difference can
        // come from accept() alone.
        const QMap<QString, qint64> before = Counts(store);
        const qsizetype changes = store.history().size();
        // Too few remnants has its own error, as the store may have changed since the plan was
        // made and planning anew can help. The other cases concern the orders.
        if (refusal == 0) QVERIFY_THROWS_EXCEPTION(StoreChangedError, store.accept(plan));
        else QVERIFY_THROWS_EXCEPTION(BookError, store.accept(plan));
        QCOMPARE(Counts(store), before);
        QCOMPARE(store.history().size(), changes);
        QCOMPARE(book.order(orders[0]).status, OrderStatus::Calculation);
        // One entry, from when the order was added: no change of status was recorded, not even one
        // taken back.
        QCOMPARE(book.history(orders[0]).size(), 1);
    }

    // Two desks plan over the same store and accept at once: one wins, the other is told the store changed;
    // no remnant is taken twice, and the counts add up.
    void twoDesksAcceptingOverTheSameRemnants_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("each");
        for (const char* engine : {"sqlite", "postgresql"}) {
            const QString name = QString::fromLatin1(engine);
            // In both rows the store has enough for one desk and not for two: 1 against 2, and 3
            // against 4. The second leaves one guide over, so the loser fails though the store is
            // not empty.
            QTest::addRow("%s: one remnant", engine) << name << 1 << 1;
            QTest::addRow("%s: three remnants, two each", engine) << name << 3 << 2;
        }
    }
    void twoDesksAcceptingOverTheSameRemnants() {
        QFETCH(QString, engine);
        QFETCH(int, held);
        QFETCH(int, each);
        const QString database = NewBook(engine);
        OrderBook book(BookLocationFrom(database));
        RemnantStore store(book);
        const QStringList orders = NewOrders(book, {OrderStatus::Accepted, OrderStatus::Accepted});
        store.add(kGuide, held, {});
        // The store holds a single size here, so the first key is that of the guide. It is kept
        // because the size may be gone from the map once the plan is accepted.
        const QString guide = Counts(store).firstKey();

        std::vector<Helper> desks;
        for (const QString& order : orders)
            desks.emplace_back(QStringList{"accept-when-told", database, order, QString::number(each)});
        // Both desks must have planned before either is told to go on, or the second could plan
        // over a store already changed and rightly succeed.
        for (Helper& desk : desks) QCOMPARE(desk.line("planned"), QByteArray("planned"));
        for (Helper& desk : desks) desk.process->write("\n");
        int won = 0, told = 0;
        for (Helper& desk : desks) {
            const QByteArray said = desk.line("its outcome");
            QVERIFY(desk.process->waitForFinished(60000));
            // The word and the exit code have to agree; each true adds 1. An outcome of another
            // kind counts for neither, and the sums of 1 and 1 below then fail.
            won += said == "accepted" && desk.process->exitCode() == 0;
            told += said == "store changed" && desk.process->exitCode() == 3;
        }
        QCOMPARE(won, 1);
        QCOMPARE(told, 1);
        // 1 - 1 = 0 in the first row, where the size is no longer in the map and value() gives its
        // default, and 3 - 2 = 1 in the second.
        QCOMPARE(Counts(store).value(guide, 0), held - each);
        qint64 used = 0;
        for (const RemnantChange& change : store.history())
            if (change.kind == RemnantChangeKind::Used) used += change.count;
        QCOMPARE(used, each);
        const QList<OrderStatus> statuses = Statuses(book, orders);
        // The winner's order moved on and the loser's stayed, so the statuses agree with the
        // store.
        QCOMPARE(statuses.count(OrderStatus::InWork), 1);
        QCOMPARE(statuses.count(OrderStatus::Accepted), 1);
    }

    // kill -9 inside an acceptance, once the store has been changed: the store and the statuses are as before.
    void aKilledAcceptanceLeavesTheStoreAsBefore_data() { EngineRows(); }
    void aKilledAcceptanceLeavesTheStoreAsBefore() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        OrderBook book(BookLocationFrom(database));
        RemnantStore store(book);
        const QStringList orders = NewOrders(book, {OrderStatus::Calculation});
        store.add(kGuide, 1, {});
        const QMap<QString, qint64> before = Counts(store);

        // The helper starts an acceptance and speaks up from within it, so the kill falls between
        // the first change and the end.
        Helper desk({"accept-and-wait", database, orders[0]});
        QCOMPARE(desk.line("inside"), QByteArray("inside"));
        desk.process->kill();
        QVERIFY(desk.process->waitForFinished());

        // A second book and store on the same database, so the checks do not rest on what the
        // first pair has seen.
        OrderBook reopened(BookLocationFrom(database));
        RemnantStore after(reopened);
        QCOMPARE(Counts(after), before);
        // The addition of the guide alone; no Used entry outlived the killed process.
        QCOMPARE(after.history().size(), 1);
        QCOMPARE(reopened.order(orders[0]).status, OrderStatus::Calculation);
        after.accept({orders, {{kGuide, 1}}, {}});  // nothing the killed process held is left locked
        QCOMPARE(reopened.order(orders[0]).status, OrderStatus::InWork);
        QVERIFY(after.remnants().isEmpty());
    }

    // A book of the schema before the store opens with an empty one, which then takes remnants; read only,
    // it is read as it is, with nothing on its store.
    void aBookWithoutAStoreOpensWithAnEmptyOne_data() { EngineRows(); }
    void aBookWithoutAStoreOpensWithAnEmptyOne() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        // Through the pointer the temporary can be passed as a non-const reference, and it is
        // destroyed with the statement, so that book is closed before its tables are dropped.
        NewOrders(*std::make_unique<OrderBook>(BookLocationFrom(database)), {OrderStatus::Calculation});
        WithOwnConnection(database, [](QSqlDatabase& db) {
            for (const char* statement :
                 {"DROP TABLE remnant_changes", "DROP TABLE remnants", "DROP TABLE cutting_plans"})
                QVERIFY2(QSqlQuery(db).exec(QString::fromLatin1(statement)), statement);
            // With the tables gone, the version must say so too: one below the first schema with
            // remnants makes the next ordinary opening create them again.
            QVERIFY(QSqlQuery(db).exec(
                QStringLiteral("UPDATE book_schema SET version = %1").arg(kFirstSchemaWithRemnants - 1)));
        });
        {
            // Has to come before the ordinary opening, which brings the schema up to date. The
            // braces close this book first.
            OrderBook old(BookLocationFrom(database), BookAccess::Inspect);
            RemnantStore store(old);
            QVERIFY(store.remnants().isEmpty());
            QVERIFY(store.history().isEmpty());
        }
        OrderBook book(BookLocationFrom(database));
        RemnantStore store(book);
        QVERIFY(store.remnants().isEmpty());
        // Works only if the opening made the tables anew.
        store.add(kSheet, 1, {});
        QCOMPARE(store.remnants().size(), 1);
    }

    // A file-size limit stands in for a full disk: the remnant is not added, and the store works on.
    void aFullDiskLosesNoRemnant() {
        const QString database = NewBook(QStringLiteral("sqlite"));
        {
            // Closed before the helper starts, so the two do not hold the file at the same time.
            OrderBook book(BookLocationFrom(database));
            RemnantStore(book).add(kSheet, 1, {});
        }
        QProcess helper;
        helper.start(QStringLiteral(BOOK_HELPER),
                     {"add-remnant-note", database, QString::number(1 << 20), QString::number(64 << 10)});
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(120000));
        // The helper's exit code for the refused addition; a crash or a success would not give the
        // 1 expected here.
        QCOMPARE(helper.exitCode(), 1);
        OrderBook book(BookLocationFrom(database));
        RemnantStore store(book);
        QCOMPARE(store.remnants().size(), 1);
        // This process has no such limit, so the same file takes a second remnant.
        store.add(kGuide, 1, {});
        QCOMPARE(store.remnants().size(), 2);
    }

    // The server stops under an open book: the acceptance fails with a message, changing nothing, and once the
    // server is back the same book accepts it.
    void aStoppedServerAcceptsNothingAndTheBookRecovers() {
        OrderBook book(BookLocationFrom(NewBook(QStringLiteral("postgresql"))));
        RemnantStore store(book);
        const QStringList orders = NewOrders(book, {OrderStatus::Accepted});
        store.add(kGuide, 1, {});
        // Kept in a constant, so what is accepted after the restart is the very plan that failed.
        const PlanToAccept plan{orders, {{kGuide, 1}}, {{kShortGuide, 1}}};
        Postgres().stop();
        QVERIFY_THROWS_EXCEPTION(BookError, store.accept(plan));
        Postgres().start();
        QCOMPARE(book.order(orders[0]).status, OrderStatus::Accepted);
        store.accept(plan);
        // The guide was cut and the short one left in its place: 1 - 1 + 1 = 1. Had the failed
        // attempt taken or added anything, the count or the size would differ.
        QCOMPARE(store.remnants().size(), 1);
        QVERIFY(store.remnants()[0].size == kShortGuide);
        QCOMPARE(book.order(orders[0]).status, OrderStatus::InWork);
    }
};

// No window is needed, so the program gets a QCoreApplication. The include after it holds the
// meta-object code for the class above.
QTEST_GUILESS_MAIN(TestRemnantStore)
#include "tst_remnant_store.moc"
