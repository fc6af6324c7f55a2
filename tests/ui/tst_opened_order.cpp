// The book's order the main window holds, driven without a window: what counts as changed, when a
// save over it asks first, a save refused because another desk saved the order meanwhile (nothing
// of the user's is lost, and a reload takes the other desk's version), and a save as a new order.

#include "BookEngines.h"
#include "calc/OrderChoices.h"
#include "orders/book/BookLocation.h"
#include "orders/book/OrderBook.h"
#include "ui/book/OpenedOrder.h"

#include <QtTest>

namespace {

TOrderInputs InputsOfWidth(const char* width) {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.WidthText = width;
    return inputs;
}

// A new SQLite book with one order of 2400 mm entered, and that order opened.
struct OpenedInNewBook {
    explicit OpenedInNewBook(const QString& customer) {
        entered.customer = customer;
        entered.inputs = InputsOfWidth("2400");
        book.add(entered);
        opened.open(entered, entered.inputs, book.location().shownConnection);
    }

    const QString database = NewBook(QStringLiteral("sqlite"));
    OrderBook book{BookLocationFrom(database)};
    BookOrder entered;
    OpenedOrder opened;
};

}  // namespace

class TestOpenedOrder : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { RemoveBooks(); }

    void aChangeIsSavedOverTheOpenedOrderAfterOneQuestion() {
        QVERIFY(!OpenedOrder().isOpen());
        QVERIFY(!OpenedOrder().modified(InputsOfWidth("1800")));
        OpenedInNewBook fixture(QStringLiteral("Иванов"));
        auto& [database, book, entered, opened] = fixture;
        QVERIFY(opened.isOpen());
        QVERIFY(!opened.modified(entered.inputs));

        const TOrderInputs changed = InputsOfWidth("1800");
        QVERIFY(opened.modified(changed));
        QVERIFY(opened.asksBeforeSaving(changed));
        opened.agreeToOverwrite();
        QVERIFY(!opened.asksBeforeSaving(changed));
        opened.save(book, changed, std::nullopt);
        QCOMPARE(opened.order()->version, entered.version + 1);
        QCOMPARE(book.order(entered.number).inputs.WidthText, std::string("1800"));
        QVERIFY(!opened.modified(changed));
        // Once for each order opened: the next change goes over it without asking.
        QVERIFY(!opened.asksBeforeSaving(InputsOfWidth("1900")));

        opened.open(book.order(entered.number), changed, book.location().shownConnection);
        QVERIFY(opened.asksBeforeSaving(InputsOfWidth("1900")));
        opened.leave();
        QVERIFY(!opened.isOpen());
        QVERIFY(!opened.modified(InputsOfWidth("1900")));
    }

    void aSaveOverAnotherDesksChangeIsRefusedAndLosesNothing() {
        OpenedInNewBook fixture(QStringLiteral("Петров"));
        auto& [database, book, entered, opened] = fixture;

        OrderBook otherDesk(BookLocationFrom(database));
        BookOrder theirs = otherDesk.order(entered.number);
        theirs.inputs = InputsOfWidth("2000");
        otherDesk.save(theirs);

        const TOrderInputs mine = InputsOfWidth("1800");
        QVERIFY_THROWS_EXCEPTION(OrderChangedError, opened.save(book, mine, std::nullopt));
        QCOMPARE(opened.order()->version, entered.version);
        QVERIFY(opened.modified(mine));
        QCOMPARE(book.order(entered.number).inputs.WidthText, std::string("2000"));

        // Reloaded, the order is the other desk's, and a save goes over that version.
        const BookOrder reloaded = book.order(entered.number);
        opened.open(reloaded, reloaded.inputs, book.location().shownConnection);
        opened.save(book, mine, std::nullopt);
        QCOMPARE(book.order(entered.number).inputs.WidthText, std::string("1800"));
    }

    void anotherDesksChangeOfTheCustomerLeavesTheShownInputs() {
        OpenedInNewBook fixture(QStringLiteral("Сидоров"));
        auto& [database, book, entered, opened] = fixture;
        BookOrder theirs = book.order(entered.number);
        theirs.phone = QStringLiteral("+7 912 345-67-89");
        book.save(theirs);

        opened.update(book.order(entered.number));
        QCOMPARE(opened.order()->phone, theirs.phone);
        QVERIFY(!opened.modified(entered.inputs));
        opened.save(book, entered.inputs, std::nullopt);  // over the version it was told of
        QCOMPARE(book.order(entered.number).phone, theirs.phone);
    }

    // A colour and design the main window shows as opened, here none, as where its catalogue lacks
    // the design's materials: saves of its other fields keep the opened order's with its own texts of
    // the doors; a change of the doors, the design or the colour there is saved as the window has it.
    void anOpenedDesignSurvivesASaveOfOtherFields() {
        OrderBook book{BookLocationFrom(NewBook(QStringLiteral("sqlite")))};
        BookOrder entered;
        entered.inputs = InputsOfWidth("2400");
        entered.inputs.DoorsText.clear();  // as an order file with a design may leave it
        entered.inputs.ColourText = "gold";
        entered.inputs.DesignText = "mirror_silver | fill_10/mirror_silver:1200/fill_10";
        book.add(entered);
        OpenedOrder opened;
        opened.open(entered, InputsOfWidth("2400"), book.location().shownConnection);
        const auto stored = [&] { return book.order(entered.number).inputs; };

        for (const char* width : {"1800", "1700"}) {
            const TOrderInputs inputs = opened.inputsToSave(InputsOfWidth(width));
            QCOMPARE(inputs.DesignText, entered.inputs.DesignText);
            opened.save(book, InputsOfWidth(width), std::nullopt);
            QCOMPARE(stored().WidthText, std::string(width));
            QCOMPARE(stored().ColourText, "gold");
            QCOMPARE(stored().DesignText, entered.inputs.DesignText);
            QCOMPARE(stored().DoorsText, "");
            QVERIFY(!opened.modified(InputsOfWidth(width)));
        }

        BookOrder copy;
        opened.saveAsNew(book, copy, InputsOfWidth("1700"), std::nullopt);
        QCOMPARE(book.order(copy.number).inputs.DesignText, entered.inputs.DesignText);

        TOrderInputs threeDoors = InputsOfWidth("1700");
        threeDoors.DoorsText = "3";
        opened.save(book, threeDoors, std::nullopt);
        QCOMPARE(book.order(copy.number).inputs.DoorsText, "3");
        QCOMPARE(book.order(copy.number).inputs.DesignText, "");
        QCOMPARE(book.order(copy.number).inputs.ColourText, "gold");

        TOrderInputs redesigned = threeDoors;
        redesigned.ColourText = "white";
        redesigned.DesignText = "fill_4 | fill_4 | fill_10";
        QVERIFY(opened.modified(redesigned));
        opened.save(book, redesigned, std::nullopt);
        QCOMPARE(book.order(copy.number).inputs.ColourText, "white");
        QCOMPARE(book.order(copy.number).inputs.DesignText, "fill_4 | fill_4 | fill_10");
    }

    void aSaveAsNewEntersAnotherOrderAndOpensIt() {
        OpenedInNewBook fixture(QStringLiteral("Кузнецова"));
        auto& [database, book, entered, opened] = fixture;
        opened.agreeToOverwrite();

        BookOrder another;
        another.customer = QStringLiteral("Новый заказчик");
        const TOrderInputs inputs = InputsOfWidth("1500");
        opened.saveAsNew(book, another, inputs, std::nullopt);
        QVERIFY(opened.order()->number != entered.number);
        QCOMPARE(opened.order()->customer, another.customer);
        QVERIFY(!opened.modified(inputs));
        QVERIFY(opened.asksBeforeSaving(InputsOfWidth("1600")));
        QCOMPARE(book.order(entered.number).inputs.WidthText, std::string("2400"));
        QCOMPARE(book.order(another.number).inputs.WidthText, std::string("1500"));
    }
};

QTEST_GUILESS_MAIN(TestOpenedOrder)
#include "tst_opened_order.moc"
