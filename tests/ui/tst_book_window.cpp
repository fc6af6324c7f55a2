// The order book's window with the real main window, on a SQLite file and on a PostgreSQL cluster
// of the test's own: orders opened into the main window and saved back, another desk's changes,
// refused saves and books that cannot be opened.

#include "BookEngines.h"
#include "BookWindowSteps.h"
#include "DesignerSteps.h"
#include "PdfTools.h"
#include "PrivatePostgres.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "drawing/QuoteSettings.h"
#include "orders/OrderFile.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"
#include "orders/book/RemnantStore.h"
#include "ui/BookCompanion.h"
#include "ui/CuttingTab.h"
#include "ui/DiagramView.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"
#include "ui/book/BookWindow.h"
#include "ui/book/BookWindowSettings.h"
#include "ui/book/NewOrderDialog.h"
#include "ui/book/OrderHistoryDialog.h"
#include "ui/book/PaymentDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <fstream>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// Engine names in the spelling NewBook takes. Tests written for both engines build their rows from
// this list, so a name added here adds rows to each of them.
const QStringList kEngines{QStringLiteral("sqlite"), QStringLiteral("postgresql")};

// The order's row among those the list shows, fetching as a view scrolling down would; -1 when absent.
int RowOf(BookWindow& window, const QString& number) {
    // An absent order costs a read of the whole list, because the loop ends only when the row
    // turns up or nothing is left to fetch. A result of -1 therefore means that the order is not
    // in the list as now filtered, not just that it is further down.
    OrderListModel& list = *window.list();
    while (list.rowOf(number) < 0 && list.canFetchMore()) list.fetchMore();
    return list.rowOf(number);
}

// Answers the next message box with the button of this caption, keeping its text.
void AnswerNextBox(const QString& caption, QString& text) {
    // Has to be called before the click that raises the box. The caption is copied into the
    // handler, but the text is written through a reference, so the caller's string must still
    // exist when the box appears. A failing QVERIFY or QFAIL in here marks the test as failed and
    // leaves only the handler, not the test function.
    WhenModalAppears([caption, &text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        // Buttons are compared by their visible caption, which must match exactly. A match clicks
        // and returns at once, so the failure below is reached only when no button bears the
        // caption.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) return button->click();
        QFAIL(qPrintable("no button " + caption));
    });
}

// For boxes made of standard buttons: the answer is found by its role, whatever its caption says.
// Like AnswerNextBox, it is armed before the click that asks the question.
void AnswerNextQuestion(QMessageBox::StandardButton answer) {
    WhenModalAppears([answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box && box->button(answer));
        box->button(answer)->click();
    });
}

// The orders whose pieces a plan cuts.
QSet<QString> OrdersCut(const BarPlan& plan) {
    // A set, so an order with many cuts counts once. Cuts of an order without an id add the empty
    // string, which is how the main window's own order shows up in the result.
    QSet<QString> orders;
    for (const KindPlan& kind : plan.kinds)
        for (const PlanBar& bar : kind.bars)
            for (const PlanCut& cut : bar.cuts) orders << QString::fromStdString(cut.order);
    return orders;
}

// A small price list that prices every part of the usual order.
QString WritePriceList() {
    // The file has one fixed name in the book folder, so a second call writes over the first list.
    // The path returned goes into SaveQuoteSettings; without a price list there, the tests of
    // totals would have no prices of their own to count on.
    const QString path = BookFolder() + "/prices.csv";
    WriteFile(path,
              "code,name,unit,price\n"
              "guide_upper,Направляющая верхняя,м,333.33\nguide_lower,Направляющая нижняя,м,333.33\n"
              "vertical_H,Профиль Н,м,500\nframe_upper,Рамка верхняя,м,200\nframe_lower,Рамка нижняя,м,200\n"
              "fill_4,Стекло,м²,1000\nwheel_set,Ролики,шт.,750\nseal,Уплотнитель,м,3\nwork_door,Сборка,шт.,1500\n");
    return path;
}

// Makes the quote tab current before saving, then reads the PDF back as lines of its layout joined
// by newlines. A phrase looked for in the result must therefore stand within one line of the page.
QString QuotePdfText(PicturesWindow& pictures, const QString& path) {
    pictures.Tabs->setCurrentWidget(pictures.Quote);
    pictures.savePdf(path);
    return PdfLayoutLines(path).join('\n');
}

// Finds the button box by its type, so the dialog needs one with a Save button; neither pointer is
// checked. A successful save ends with the dialog gone, so callers look at their own pointer
// afterwards, not at this reference.
void PressDialogSave(NewOrderDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
}

}  // namespace

// Each test function, and each of its data rows, starts with a fresh main window and companion and
// makes its own book. Most tests play two parts: the book window is driven through its widgets,
// while a separate OrderBook on the same database either acts as another desk or reads back what
// was stored. Answers to message boxes are armed before the click that raises the box. Failed
// checks return from the test function, so cleanup() has to cope with any state in between.
class TestBookWindow : public QObject {
    Q_OBJECT

private slots:
    // The companion is built on the main window's form, so the fixture has to start first.
    void init() {
        fixture_.start();
        host_ = std::make_unique<BookCompanion>(*fixture_.form());
    }
    // Takes things down in the reverse order of their making: the book window holds references to
    // the companion and the form, and the companion to the form. Resetting window_ does nothing in
    // tests that never called OpenWindow.
    void cleanup() {
        window_.reset();
        host_.reset();
        fixture_.finish();
    }
    // Qt Test calls this once after the last test function, unlike cleanup(), which follows each
    // function and data row.
    void cleanupTestCase() { RemoveBooks(); }

    void fileMenuOpensTheBookWindowFromItsModule() {
        // Here the book window comes from the menu action and not from OpenWindow, so window_
        // stays null and the variable naming the book is set by hand, before the action is
        // triggered.
        qputenv("KORVENA_DATABASE", QFile::encodeName(NewBook("sqlite")));
        TForm1& form = *fixture_.form();
        QVERIFY(!form.OrderBookWindow());
        form.OrderBook1->trigger();
        QVERIFY(form.OrderBookWindow());
        QVERIFY(QTest::qWaitForWindowExposed(form.OrderBookWindow()));
        QCOMPARE(form.OrderBookWindow()->windowTitle(), "Книга заказов — Korvena");
        form.OrderBook1->trigger();
        QCOMPARE(QApplication::topLevelWidgets().count(form.OrderBookWindow()), 1);
        // Closing the main window hides the book window but does not destroy it: the pointer is
        // asked for again and used after the close.
        form.close();
        QVERIFY(!form.OrderBookWindow()->isVisible());
    }

    void openChangeSaveReopen_data() { EngineRows(); }
    // The width tells the states apart: 1800 goes into the book as a new order, 2000 is saved over
    // it, and 1500 is typed but never saved. Opening the order again must bring back 2000 together
    // with the report calculated for it.
    void openChangeSaveReopen() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        TForm1& form = *fixture_.form();
        BookWindow& window = OpenWindow(database);

        form.SEWidth->setText("1800");
        fixture_.watchdog().expectModal(true);
        // With no order opened, Save asks for a new order's customer. The click returns while the
        // dialog is still up, so the test can fill it in through window.NewOrder.
        window.SaveButton->click();
        QVERIFY(window.NewOrder);
        window.NewOrder->Customer->setText("Иванова");
        window.NewOrder->Phone->setText("+7 900 000-00-00");
        PressDialogSave(*window.NewOrder);
        // The pointer clears only once the event loop has run, so this waits instead of checking
        // once. The order counts as opened after that, and its number is first known here.
        QTRY_VERIFY(!window.NewOrder);
        QVERIFY(window.opened());
        const QString number = window.opened()->number;
        QVERIFY(window.OpenedLabel->text().contains(number));

        form.SEWidth->setText("2000");
        const QString reportOf2000 = form.MResults->toPlainText();
        // Saving onto an order that is already open raises a question first, so the answer is
        // armed before the click.
        AnswerSaveOver(number);
        window.SaveButton->click();
        form.SEWidth->setText("1500");
        QVERIFY(form.MResults->toPlainText() != reportOf2000);

        QVERIFY(RowOf(window, number) >= 0);
        window.selectOrders({number});
        QString leaving;
        // The main window holds an unsaved 1500, so opening an order asks what to do with it. This
        // answer drops the change; were it saved instead, the checks for 2000 below would fail.
        AnswerNextBox("Не сохранять", leaving);
        window.OpenButton->click();
        QCOMPARE(form.SEWidth->text(), "2000");
        QCOMPARE(form.MResults->toPlainText(), reportOf2000);

        // Read through a new OrderBook, so the values come from the database and not from the
        // window's memory. The version must equal the one the window holds for its opened order.
        const BookOrder stored = OrderBook(BookLocationFrom(database)).order(number);
        QCOMPARE(stored.customer, "Иванова");
        QCOMPARE(stored.phone, "+7 900 000-00-00");
        QCOMPARE(stored.inputs.WidthText, "2000");
        QCOMPARE(stored.version, window.opened()->version);
    }

    // SQLite has no notifications: the list reloads when its window comes to the front.
    void anotherDesksChangesReachTheList_data() { EngineRows(); }
    void anotherDesksChangesReachTheList() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        BookWindow& window = OpenWindow(database);
        // The list has read the book before the other desk writes to it.
        while (window.list()->canFetchMore()) window.list()->fetchMore();
        // Stands for the other desk: an OrderBook apart from the window's, writing to the same
        // database. The order's number is used only after add().
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Петров", "2400");
        desk.add(order);
        desk.setStatus(order.number, OrderStatus::InWork);
        if (engine == u"sqlite") {
            // Activating the main window first takes the focus from the book window, so that its
            // return to the front is a real change of activation. On PostgreSQL this step is left
            // out, and the list has to reload with no change of focus.
            fixture_.form()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fixture_.form()));
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        // The reload may come some time after the write, so the search is repeated. RowOf also
        // fetches further rows, so the order is found wherever the sorting puts it.
        QTRY_VERIFY(RowOf(window, order.number) >= 0);
        const int row = window.list()->rowOf(order.number);
        QCOMPARE(window.list()->index(row, OrderListModel::Customer).data().toString(), "Петров");
        QCOMPARE(window.list()->index(row, OrderListModel::Status).data().toString(), "В работе");
    }

    // The main window keeps what was typed unless the user takes the other desk's order instead.
    void aRefusedSaveLosesNothing_data() {
        AddEngineColumn();
        QTest::addColumn<bool>("reload");
        // Two engines by two answers give four rows, such as "sqlite: kept". addRow takes a printf
        // format, hence qPrintable for the engine's name.
        for (const QString& engine : kEngines) {
            QTest::addRow("%s: kept", qPrintable(engine)) << engine << false;
            QTest::addRow("%s: reloaded", qPrintable(engine)) << engine << true;
        }
    }
    // Three widths tell whose text won: 2400 is what the window opened, 2600 what the other desk
    // saved since, 2100 what the user typed. After the refused save the book must hold 2600 either
    // way, while the form shows 2100 when the user cancels and 2600 when they reload.
    void aRefusedSaveLosesNothing() {
        QFETCH(QString, engine);
        QFETCH(bool, reload);
        const QString database = NewBook(engine);
        TForm1& form = *fixture_.form();
        BookWindow& window = OpenWindow(database);
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Сидоров", "2400");
        desk.add(order);
        window.openOrder(order.number);
        QCOMPARE(form.SEWidth->text(), "2400");

        // Read afresh from the book, so the other desk's save is accepted. It leaves the window
        // holding an order older than the book's.
        BookOrder theirs = desk.order(order.number);
        theirs.inputs.WidthText = "2600";
        desk.save(theirs);
        form.SEWidth->setText("2100");
        fixture_.watchdog().expectModal(true);
        QString text;
        // Two boxes come one after the other: the question about saving over the order, then the
        // one that reports the refusal. The second answer is handed over as a callback, so it
        // belongs to the second box and does not meet the first.
        AnswerSaveOver(order.number, [&] { AnswerNextBox(reload ? "Загрузить заново" : "Отмена", text); });
        window.SaveButton->click();
        QVERIFY2(text.contains("Загрузить заказ из книги заново?"), qPrintable(text));

        QCOMPARE(form.SEWidth->text(), reload ? "2600" : "2100");
        QCOMPARE(desk.order(order.number).inputs.WidthText, "2600");
        QCOMPARE(window.opened()->number, order.number);
        // A reload must leave the window with the book's current order, so the next save goes
        // through: 2700 replaces 2600. Had it refreshed only the text on the form, this save would
        // be refused again.
        if (reload) {
            form.SEWidth->setText("2700");
            AnswerSaveOver(order.number);
            window.SaveButton->click();
            QCOMPARE(desk.order(order.number).inputs.WidthText, "2700");
        }
    }

    // The connection is typed in the window's own field; its message keeps the password hidden.
    void aBrokenConnectionStringShowsNoPassword() {
        BookWindow& window = OpenWindow(NewBook("sqlite"));
        // The unquoted space cuts the password in two: "se" is the option's value and "cret2" a
        // stray word after it. Masking only up to the space would show the second half, so the
        // message must read "password=*** ***".
        window.Database->setText("host=localhost user=anna password=se cret2");
        window.ConnectButton->click();
        QVERIFY(window.Problem->isVisible());
        QVERIFY2(window.Problem->text().contains("password=*** ***"), qPrintable(window.Problem->text()));
        QVERIFY2(!window.Problem->text().contains("cret2"), qPrintable(window.Problem->text()));
    }

    // The window makes a book that is not there yet, and says so only then.
    void aNewBookIsMadeAndSaidToBeNew_data() { EngineRows(); }
    void aNewBookIsMadeAndSaidToBeNew() {
        QFETCH(QString, engine);
        const QString database = NewBook(engine);
        BookWindow& window = OpenWindow(database);
        // OpenWindow is the first to open this database, so the notice shows that the window
        // itself made the book. Its text uses shownConnection, the form of the connection meant
        // for display, not the string that was typed.
        QVERIFY(window.NewBookNotice->isVisible());
        QCOMPARE(window.NewBookNotice->text(),
                 QStringLiteral("Создана новая книга заказов %1.").arg(BookLocationFrom(database).shownConnection));
        QVERIFY(!window.Problem->isVisible());

        // Connects to the same database again. The book exists by now, so the notice must go away.
        window.ConnectButton->click();
        QVERIFY(!window.NewBookNotice->isVisible());
    }

    // The window says why, the main window goes on calculating and the new order's dialog keeps
    // what was typed until the book can take it.
    void aBookThatCannotBeOpenedLosesNothing_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("not a database") << "file";
        QTest::newRow("server stopped") << "server";
    }
    // Each fault is in place before the window opens, and is put right only after one save has
    // failed. The second save comes from the same dialog, without typing anything again or
    // pressing Retry, so Save has to open the book by itself.
    void aBookThatCannotBeOpenedLosesNothing() {
        QFETCH(QString, fault);
        QString database;
        if (fault == u"file") {
            database = NewBook("sqlite");
            WriteFile(database, "это не база данных\n");
        } else {
            database = NewBook("postgresql");
            Postgres().stop();
        }
        TForm1& form = *fixture_.form();
        // The window must still come up when its book cannot be opened: the fault shows in its
        // Problem label, with Retry on offer, and not as a failure to build the window.
        BookWindow& window = OpenWindow(database);
        QVERIFY(window.Problem->isVisible());
        QVERIFY(!window.Problem->text().isEmpty());
        QVERIFY(window.RetryButton->isVisible());

        const QString report = form.MResults->toPlainText();
        // The report must change with the width even though there is no book. This 1900 is also
        // the width that has to reach the book in the end.
        form.SEWidth->setText("1900");
        QVERIFY(form.MResults->toPlainText() != report);

        fixture_.watchdog().expectModal(true);
        window.SaveNewButton->click();
        // A guarded pointer, because the dialog has to outlive the failed save and be destroyed
        // after the successful one. A plain pointer could not tell the two apart.
        QPointer<NewOrderDialog> dialog = window.NewOrder;
        QVERIFY(dialog);
        dialog->Customer->setText("Кузнецова");
        dialog->Note->setPlainText("позвонить в пятницу");
        PressDialogSave(*dialog);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->Problem->isVisible());
        QCOMPARE(dialog->Customer->text(), "Кузнецова");
        QCOMPARE(dialog->Note->toPlainText(), "позвонить в пятницу");

        // With the spoiled file removed the path is free, and the window makes a new book there,
        // as it does for any book not there yet. On the server the cluster only has to run again.
        if (fault == u"file") QVERIFY(QFile::remove(database));
        else Postgres().start();
        PressDialogSave(*dialog);
        QTRY_VERIFY(!dialog);
        QVERIFY(!window.Problem->isVisible());
        const BookOrder stored = OrderBook(BookLocationFrom(database)).order(window.opened()->number);
        QCOMPARE(stored.customer, "Кузнецова");
        QCOMPARE(stored.note, "позвонить в пятницу");
        QCOMPARE(stored.inputs.WidthText, "1900");
    }

    void statusBinAndEmptyingTheBin() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder first = OrderFor("Первый", "2000"), second = OrderFor("Второй", "2100");
        desk.add(first);
        desk.add(second);
        BookWindow& window = OpenWindow(database);

        window.selectOrders({first.number, second.number});
        // The menu's actions are picked by the value of the status, so the menu must list the
        // statuses in the order of the enum, with nothing else before them.
        window.StatusButton->menu()->actions().at(int(OrderStatus::Ready))->trigger();
        QCOMPARE(desk.order(first.number).status, OrderStatus::Ready);
        QCOMPARE(desk.order(second.number).status, OrderStatus::Ready);
        // Two entries: the order's entry into the book and the change to Ready.
        QCOMPARE(desk.history(second.number).size(), 2);

        // Selected anew after the change of status, so the test does not depend on a selection
        // outliving the list's update.
        window.selectOrders({first.number, second.number});
        window.DeleteButton->click();
        QVERIFY(desk.order(first.number).inBin);
        QCOMPARE(RowOf(window, first.number), -1);

        // Switches the list over to the bin, where RowOf finds the order it has just reported as
        // -1. Only the first order is restored; the second stays in the bin for the emptying
        // below.
        window.BinButton->click();
        QVERIFY(RowOf(window, first.number) >= 0);
        window.selectOrders({first.number});
        window.RestoreButton->click();
        QVERIFY(!desk.order(first.number).inBin);

        fixture_.watchdog().expectModal(true);
        // The same button is pressed twice, with No and then Yes. After No the second order is
        // still in the bin; after Yes the book no longer knows it and throws, while the restored
        // first order is untouched.
        AnswerNextQuestion(QMessageBox::No);
        window.EmptyBinButton->click();
        QVERIFY(desk.order(second.number).inBin);
        AnswerNextQuestion(QMessageBox::Yes);
        window.EmptyBinButton->click();
        QVERIFY_THROWS_EXCEPTION(OrderNotFoundError, desk.order(second.number));
        QCOMPARE(desk.order(first.number).customer, "Первый");
    }

    // Cancelling drops the plan being made and goes back to the main window's order, which has no id.
    void planningTheSelectedOrdersTogether_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("planned") << false;
        QTest::newRow("cancelled") << true;
    }
    void planningTheSelectedOrdersTogether() {
        QFETCH(bool, cancel);
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder first = OrderFor("Первый", "2000"), second = OrderFor("Второй", "2400");
        desk.add(first);
        desk.add(second);
        BookWindow& window = OpenWindow(database);
        window.selectOrders({first.number, second.number});
        window.PlanButton->click();

        PicturesWindow* pictures = ShownPicturesWindow();
        QVERIFY(pictures);
        CuttingTab& cutting = *pictures->Cutting;
        QCOMPARE(pictures->Tabs->currentWidget(), &cutting);
        QVERIFY(cutting.Progress->isVisible());
        QVERIFY(cutting.CancelButton->isVisible());
        if (cancel) cutting.CancelButton->click();
        // planShown is emitted later, from the event loop, so a spy made after the clicks still
        // catches it. In the cancelled case the signal awaited is that of the plan for the main
        // window's order.
        QSignalSpy shown(&cutting, &CuttingTab::planShown);
        QVERIFY(shown.wait(60000));
        QVERIFY(cutting.Diagram->plan());
        // The cancelled case expects a set of one empty string, not an empty set: the main
        // window's order is cut, and its cuts carry no id. The comparison is exact, so a plan
        // mixing that order with the selected ones would fail.
        const QSet<QString> expected = cancel ? QSet<QString>{QString()} : QSet<QString>{first.number, second.number};
        QCOMPARE(OrdersCut(*cutting.Diagram->plan()), expected);
        QVERIFY(!cutting.Progress->isVisible());
        QVERIFY(!cutting.CancelButton->isVisible());
    }

    // The selected orders planned from the book's store: «Принять план» records the plan shown off the window's
    // thread, its orders in «В работе» (one of «Расчёт» agreeing its quote) and the store without the remnants it cut;
    // when another desk took them meanwhile, nothing is recorded, the tab says that the store changed, and plans again
    // from the store as it is.
    void acceptingAPlanFromTheStore_data() {
        QTest::addColumn<bool>("takenMeanwhile");
        QTest::newRow("accepted") << false;
        QTest::newRow("the store changed") << true;
    }
    // The first order is in Calculation and the second in Accepted, so acceptance has to work from
    // two starting statuses. The store holds two upper guide bars of 2500 and the plan must use
    // both. When one is taken after the plan is shown, the plan asks for two where one is left,
    // and the whole acceptance must be refused.
    void acceptingAPlanFromTheStore() {
        QFETCH(bool, takenMeanwhile);
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder first = OrderFor("Первый", "1200"), second = OrderFor("Второй", "1300");
        second.status = OrderStatus::Accepted;
        desk.add(first);
        desk.add(second);
        // The store is built on the desk's own book, so it reads and writes the same database as
        // the window. add() returns the id that the later removal needs.
        RemnantStore store(desk);
        const RemnantSize guide{RemnantShape::Bar, QStringLiteral("upper_guide"), {}, 2500, 0};
        const qint64 remnant = store.add(guide, 2, {});
        BookWindow& window = OpenWindow(database);
        window.selectOrders({first.number, second.number});
        window.PlanButton->click();
        CuttingTab& cutting = *ShownPicturesWindow()->Cutting;
        QVERIFY(cutting.UseStore->isEnabled());
        cutting.UseStore->setChecked(true);
        // The plan shown, ready to accept, takes this many upper guide remnants of 2500 mm.
        const auto takesRemnants = [&](std::int64_t count) {
            // The button is checked first, because the diagram may have no plan to look into while
            // one is being made. The map is then compared whole: {2500: 2} matches two bars of
            // 2500 and nothing else, so a remnant of another length would fail it.
            if (!cutting.AcceptButton->isEnabled()) return false;
            for (const KindPlan& kind : cutting.Diagram->plan()->kinds)
                if (kind.kind == "upper_guide")
                    return kind.remnantsUsed == std::map<std::int64_t, std::int64_t>{{2500, count}};
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(takesRemnants(2), 60000);

        // Takes one of the two bars behind the window's back, after the plan was shown and before
        // it is accepted.
        if (takenMeanwhile) store.remove(remnant, 1, QStringLiteral("другое рабочее место"));
        // Acceptance ends on a signal, as it runs off the window's thread. The spy is made before
        // the click so that the signal cannot be missed.
        QSignalSpy ended(&cutting, &CuttingTab::acceptanceEnded);
        cutting.AcceptButton->click();
        QVERIFY(ended.wait(60000));
        // Both orders move or neither does: a refusal must leave each in the status it had, not
        // put only one of them into work.
        QCOMPARE(desk.order(first.number).status, takenMeanwhile ? OrderStatus::Calculation : OrderStatus::InWork);
        QCOMPARE(desk.order(second.number).status, takenMeanwhile ? OrderStatus::Accepted : OrderStatus::InWork);
        // The order of «Расчёт» agreed the quote the window prices, on its way to «В работе».
        QCOMPARE(bool(desk.order(first.number).agreed), !takenMeanwhile);
        // Counts are added up, as one size may be held in several records. Accepted, the plan used
        // 2 of 2 and leaves 0; refused, only the other desk's removal counts, 2 - 1 = 1.
        qint64 guides = 0;
        for (const StoredRemnant& held : store.remnants())
            if (held.size == guide) guides += held.count;
        QCOMPARE(guides, takenMeanwhile ? 1 : 0);
        if (!takenMeanwhile) {
            QVERIFY2(cutting.AcceptResult->text().startsWith(QStringLiteral("Раскрой принят")),
                     qPrintable(cutting.AcceptResult->text()));
            QVERIFY(store.remnants().size() > 0);  // the usable leftovers
            // The checks below are about the refusal only.
            return;
        }
        QVERIFY2(cutting.AcceptResult->text().contains(QStringLiteral("Склад остатков изменился")),
                 qPrintable(cutting.AcceptResult->text()));
        // The bars short are named as the plan names them, not by their kind's code.
        QVERIFY2(cutting.AcceptResult->text().contains(QStringLiteral("«Направляющая верхняя» 2500 мм")) &&
                     !cutting.AcceptResult->text().contains(QStringLiteral("upper_guide")),
                 qPrintable(cutting.AcceptResult->text()));
        // The next plan takes the one remnant left.
        QTRY_VERIFY_WITH_TIMEOUT(takesRemnants(1), 60000);
    }

    // The file korvena-report --orders and korvena-plan --orders read: the order's number as its id.
    void exportWritesTheSelectedOrdersAsAnOrderFile() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        // The semicolon and the double quotes in the name are characters with a meaning of their
        // own in a CSV file. The name comes back whole only if the export quotes the field and
        // doubles the quotes inside it.
        BookOrder kept = OrderFor("Экспорт; \"кавычки\"", "2200"), other = OrderFor("Другой", "1700");
        desk.add(kept);
        desk.add(other);
        BookWindow& window = OpenWindow(database);
        window.selectOrders({kept.number});
        const QString path = BookFolder() + "/export.csv";
        // Called with a path directly, so no file dialog comes up.
        window.exportSelected(path);

        std::ifstream file(path.toStdString(), std::ios::binary);
        // The export is read back with the program's own order reader, so the test checks that the
        // file can be used and not its exact bytes. The width has to come back as the number 2200.
        OrderFileReader reader(file, OrderFileFormat::Csv, InputEncoding::Utf8, {});
        OrderRecord record;
        QVERIFY(reader.Next(record));
        QCOMPARE(QString::fromStdString(record.id), kept.number);
        QVERIFY(record.order);
        QCOMPARE(record.order->params.OpeningWidth, 2200);
        QCOMPARE(record.customer[std::size_t(CustomerField::Customer)].value_or(""), "Экспорт; \"кавычки\"");
        // The second order was not selected, so the file must end after one record.
        QVERIFY(!reader.Next(record));
    }

    // The customer's page of a book's order names it and its customer, also once its inputs change,
    // and the book keeps the total the quote tab shows for what was saved.
    void aBookOrdersQuoteNamesItAndTheBookKeepsItsTotal() {
        SaveQuoteSettings({WritePriceList(), "Мастерская", "", 10});
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Кузнецова", "1200");
        desk.add(order);
        TForm1& form = *fixture_.form();
        form.SketchAndCutting1->trigger();
        PicturesWindow* pictures = ShownPicturesWindow();
        QVERIFY(pictures);
        // Taken before any book order is opened: the main window's own order has a total but
        // neither a customer nor a number, so the page must name neither.
        const QString before = QuotePdfText(*pictures, BookFolder() + "/before.pdf");
        QVERIFY2(before.contains("Итого:") && !before.contains("Заказчик") && !before.contains(" — заказ "),
                 qPrintable(before));

        BookWindow& window = OpenWindow(database);
        window.openOrder(order.number);
        // Changes the width after opening, so the page is made for inputs that differ from the
        // book's. It must still name the order and its customer.
        form.SEWidth->setText("1700");
        const QString page = QuotePdfText(*pictures, BookFolder() + "/book-order.pdf");
        QVERIFY2(page.contains("заказ " + order.number), qPrintable(page));
        QVERIFY2(page.contains("Заказчик: Кузнецова"), qPrintable(page));

        fixture_.watchdog().expectModal(true);
        AnswerSaveOver(order.number);
        window.SaveButton->click();
        QCOMPARE(desk.order(order.number).inputs.WidthText, "1700");
        const int row = RowOf(window, order.number);
        QVERIFY(row >= 0);
        // The list's Total is compared with the quote tab's text, digit for digit, so the sum kept
        // in the book and the one shown to the user must agree in value and in format.
        const QString listed = window.list()->index(row, OrderListModel::Total).data().toString();
        QVERIFY(!listed.isEmpty());
        QCOMPARE(pictures->Quote->Total->text(), "Итого: " + listed + " руб.");
        SaveQuoteSettings({});
    }

    // «Заказчик…» shows an order's dates and sets or clears them, each change kept in the book as a
    // change of status is; the list's columns show them.
    void theDatesAreSetInTheCustomersDialog() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("С монтажом", "2400");
        desk.add(order);
        // The first of the three date changes counted below. The dialog adds two more: the due
        // date cleared and the installation set.
        desk.setDue(order.number, QDate(2027, 2, 1));
        BookWindow& window = OpenWindow(database);
        window.selectOrders({order.number});
        fixture_.watchdog().expectModal(true);
        window.CustomerButton->click();
        QPointer<NewOrderDialog> dialog = window.CustomerEdit;
        QVERIFY(dialog);
        // A date the order lacks shows as an unchecked box. Unchecking the box is also how a date
        // is cleared: the stored value becomes nullopt and the list's cell an empty text.
        QVERIFY(dialog->HasDue->isChecked() && !dialog->HasInstall->isChecked());
        QCOMPARE(dialog->Due->date(), QDate(2027, 2, 1));
        dialog->HasDue->setChecked(false);
        dialog->HasInstall->setChecked(true);
        dialog->Install->setDateTime(QDateTime(QDate(2027, 2, 3), QTime(9, 30)));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QTRY_VERIFY(!dialog);
        fixture_.watchdog().expectModal(false);

        const BookOrder stored = desk.order(order.number);
        QCOMPARE(stored.due, std::nullopt);
        QCOMPARE(stored.install, QDateTime(QDate(2027, 2, 3), QTime(9, 30)));
        QCOMPARE(desk.dateChanges(order.number).size(), 3);
        const int row = RowOf(window, order.number);
        QCOMPARE(window.list()->index(row, OrderListModel::Due).data().toString(), "");
        QCOMPARE(window.list()->index(row, OrderListModel::Install).data().toString(), "03.02.2027 09:30");
    }

    // «Оплата…» starts with the balance and enters the payment: the list's columns show what was paid
    // and what is left, a click on a column's header sorts the list by it in the book (one that sorts
    // nothing gives the header its sort back), «Не оплачены» leaves out the paid, and the opened
    // order's quote page lists the payment with the balance.
    void aPaymentFromTheWindowReachesTheListAndTheQuotePage() {
        SaveQuoteSettings({WritePriceList(), "Мастерская", "", 10});
        // A failed check returns from the function, so the settings are put back by a guard, not
        // by a last line that might never run. Later tests would otherwise find this price list.
        const auto putBack = qScopeGuard([] { SaveQuoteSettings({}); });
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder small = OrderFor("Малый", "1200"), large = OrderFor("Большой", "2400"),
                  paid = OrderFor("Оплачен", "1300");
        // Sums are whole numbers of hundredths: 1000000 is shown as "10 000,00". The three orders
        // owe 5 000,00, 10 000,00 and, once the payment below is entered, nothing.
        small.total = 500000;
        large.total = 1000000;
        paid.total = 100000;
        // Goes through pointers, so add() works on the named variables, whose numbers are read
        // afterwards, and not on copies of them.
        for (BookOrder* order : {&small, &large, &paid}) desk.add(*order);
        Payment full;
        full.date = QDate::currentDate();
        full.amount = 100000;
        desk.pay(paid.number, full);
        TForm1& form = *fixture_.form();
        form.SketchAndCutting1->trigger();
        PicturesWindow* pictures = ShownPicturesWindow();
        QVERIFY(pictures);

        BookWindow& window = OpenWindow(database);
        // Opening and selecting are separate: the quote page follows the opened order, while the
        // payment button works on the selected one.
        window.openOrder(large.number);
        window.selectOrders({large.number});
        fixture_.watchdog().expectModal(true);
        window.PayButton->click();
        QPointer<PaymentDialog> dialog = window.PaymentEntry;
        QVERIFY(dialog);
        QCOMPARE(dialog->Amount->text(), "10 000,00");
        // Typed with a space between the thousands and a single decimal, to check the reading of
        // it: "3 000,5" must become 300050, which leaves 1000000 - 300050 = 699950 to pay.
        dialog->Amount->setText("3 000,5");
        dialog->Way->setCurrentIndex(int(PaymentWay::Card));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QTRY_VERIFY(!dialog);
        fixture_.watchdog().expectModal(false);
        QCOMPARE(desk.order(large.number).paid, 300050);
        const int row = RowOf(window, large.number);
        QCOMPARE(window.list()->index(row, OrderListModel::Paid).data().toString(), "3 000,50");
        QCOMPARE(window.list()->index(row, OrderListModel::Balance).data().toString(), "6 999,50");

        QHeaderView& header = *window.Orders->horizontalHeader();
        // Sorting by balance, largest first, gives 6 999,50, then 5 000,00, then 0,00: the large
        // order, the small one and the paid one. Rows are fetched before they are looked at, as
        // the list reads them in portions.
        header.setSortIndicator(OrderListModel::Balance, Qt::DescendingOrder);
        window.list()->fetchMore();
        QCOMPARE(window.list()->orderAt(0).number, large.number);
        QCOMPARE(window.list()->orderAt(2).number, paid.number);
        // The list cannot be sorted by this column, so the header must fall back to Balance and
        // the rows must keep their order.
        header.setSortIndicator(OrderListModel::Opening, Qt::AscendingOrder);
        QCOMPARE(header.sortIndicatorSection(), int(OrderListModel::Balance));
        window.list()->fetchMore();
        QCOMPARE(window.list()->orderAt(0).number, large.number);
        // Entry 1 of the filter leaves out paid orders. Two rows remain, still sorted by balance,
        // so the small order comes second.
        window.MoneyFilter->setCurrentIndex(1);
        window.list()->fetchMore();
        QCOMPARE(window.list()->rowCount(), 2);
        QCOMPARE(window.list()->orderAt(1).number, small.number);

        const QString page = QuotePdfText(*pictures, BookFolder() + "/paid-order.pdf");
        QVERIFY2(page.contains("Оплачено " + QDate::currentDate().toString("dd.MM.yyyy") + ", карта: 3 000,50 руб."),
                 qPrintable(page));
        QVERIFY2(page.contains("Остаток к оплате:"), qPrintable(page));
    }

    // «Оплата…» lists the order's payments; «Отменить платёж» asks first and cancels the chosen one,
    // which stays listed, marked, while the sums, the amount offered and the list follow. One that
    // another desk cancelled meanwhile is refused with why, and the dialog shows it cancelled.
    void aPaymentIsCancelledFromThePaymentDialog() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Отмена", "2400");
        order.total = 1000000;
        desk.add(order);
        Payment advance, wrong, other;
        // The tuples hold pointers, so pay() is given the named payments themselves; the id of
        // "other" is needed further down. The payments come to 300000 + 200000 + 100000 = 600000
        // out of 1000000, so the dialog offers 4 000,00.
        for (auto [payment, amount, way] :
             {std::tuple{&advance, 300000, PaymentWay::Cash}, std::tuple{&wrong, 200000, PaymentWay::Card},
              std::tuple{&other, 100000, PaymentWay::Transfer}}) {
            payment->date = QDate(2027, 1, 2);
            payment->amount = amount;
            payment->way = way;
            payment->note = "аванс";
            desk.pay(order.number, *payment);
        }

        BookWindow& window = OpenWindow(database);
        window.selectOrders({order.number});
        fixture_.watchdog().expectModal(true);
        window.PayButton->click();
        QPointer<PaymentDialog> dialog = window.PaymentEntry;
        QVERIFY(dialog);
        QTableWidget& rows = *dialog->Payments;
        // Rows follow the order of entry, so row 1 is the payment of 200000, the same one that
        // payments()[1] gives.
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(rows.item(1, 0)->text(), "02.01.2027");
        QCOMPARE(rows.item(1, 1)->text(), "2 000,00");
        QCOMPARE(rows.item(1, 2)->text(), "карта");
        QCOMPARE(rows.item(1, 3)->text(), "аванс");
        QVERIFY(!rows.item(1, 4)->text().isEmpty());
        QCOMPARE(dialog->Amount->text(), "4 000,00");

        rows.selectRow(1);
        // Answered No first: the payment must stay valid in the book. Only the second press,
        // answered Yes, cancels it.
        AnswerNextQuestion(QMessageBox::No);
        dialog->CancelPaymentButton->click();
        QVERIFY(!desk.payments(order.number)[1].cancelled);
        AnswerNextQuestion(QMessageBox::Yes);
        dialog->CancelPaymentButton->click();
        QVERIFY(desk.payments(order.number)[1].cancelled);
        // Cancelling marks a payment and does not remove it. The book still lists three, while the
        // sums leave out the cancelled 200000: 400000 paid, 600000 left.
        QCOMPARE(desk.payments(order.number).size(), 3);
        QVERIFY2(rows.item(1, 5)->text().startsWith("отменён"), qPrintable(rows.item(1, 5)->text()));
        QVERIFY(rows.item(0, 5)->text().isEmpty());
        QCOMPARE(dialog->Sums->text(), "Сумма 10 000,00, оплачено 4 000,00, остаток 6 000,00");
        QCOMPARE(dialog->Amount->text(), "6 000,00");
        // A payment already cancelled cannot be cancelled again, so choosing its row turns the
        // button off.
        rows.selectRow(1);
        QVERIFY(!dialog->CancelPaymentButton->isEnabled());
        QCOMPARE(window.list()->index(RowOf(window, order.number), OrderListModel::Paid).data().toString(), "4 000,00");

        // Cancelled behind the dialog, which still shows row 2 as valid and so lets the user press
        // the button. The book refuses, and the dialog has to show the reason and also catch up:
        // only 300000 stays paid and 7 000,00 is left.
        desk.cancelPayment(other.id);
        rows.selectRow(2);
        AnswerNextQuestion(QMessageBox::Yes);
        dialog->CancelPaymentButton->click();
        QVERIFY(dialog->Problem->isVisible());
        QVERIFY(rows.item(2, 5)->text().startsWith("отменён"));
        QCOMPARE(dialog->Sums->text(), "Сумма 10 000,00, оплачено 3 000,00, остаток 7 000,00");
        QCOMPARE(desk.order(order.number).paid, 300000);
        // Closed without entering a payment, although the dialog offers an amount.
        dialog->reject();
        QTRY_VERIFY(!dialog);
        fixture_.watchdog().expectModal(false);
    }

    // «История…» lists, under the saved versions, the order's changes of status and of its dates,
    // newest first, as the book keeps them.
    void theHistoryShowsStatusAndDateChanges() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Даты", "2400");
        // Five changes follow one another here: the entry, the due date, the installation, the
        // status and the due date cleared. Each must give one row in the history.
        desk.add(order);
        desk.setDue(order.number, QDate(2027, 2, 1));
        desk.setInstall(order.number, QDateTime(QDate(2027, 2, 3), QTime(9, 30)));
        desk.setStatus(order.number, OrderStatus::InWork);
        desk.setDue(order.number, std::nullopt);

        BookWindow& window = OpenWindow(database);
        window.selectOrders({order.number});
        fixture_.watchdog().expectModal(true);
        window.HistoryButton->click();
        QTRY_VERIFY(window.History);
        QTableWidget& changes = *window.History->Changes;
        QStringList shown;
        for (int row = 0; row < changes.rowCount(); ++row) {
            shown << changes.item(row, 2)->text();
            QVERIFY(!changes.item(row, 1)->text().isEmpty());
            // The times shown have whole seconds, and changes made this quickly can share one, so
            // neighbours may be equal. The order within a second is checked below instead, by the
            // two changes of the due date.
            if (row > 0)
                QVERIFY(QDateTime::fromString(changes.item(row - 1, 0)->text(), "dd.MM.yyyy HH:mm:ss") >=
                        QDateTime::fromString(changes.item(row, 0)->text(), "dd.MM.yyyy HH:mm:ss"));
        }
        for (const QString& expected :
             {"Заказ внесён: Расчёт", "Срок: нет → 01.02.2027", "Монтаж: нет → 03.02.2027 09:30",
              "Статус: Расчёт → В работе", "Срок: 01.02.2027 → нет"})
            QVERIFY2(shown.contains(expected), qPrintable(shown.join(" | ")));
        // No more than the five expected, so a change listed twice would be noticed.
        QCOMPARE(shown.size(), 5);
        QVERIFY(shown.indexOf("Срок: 01.02.2027 → нет") < shown.indexOf("Срок: нет → 01.02.2027"));
        window.History->reject();
        QTRY_VERIFY(!window.History);
        fixture_.watchdog().expectModal(false);
    }

    // An order's colour and design, as typed, survive its opening and a save of its width from there, and the list
    // names the design's materials as the workshop's catalogue does.
    void anOpenedDesignIsSavedAsItWasAndListedByItsMaterials() {
        SaveQuoteSettings({WritePriceList(), "Мастерская", "", 10});
        const QString materials = qEnvironmentVariable("XDG_CONFIG_HOME") + "/korvena/materials.csv";
        QDir().mkpath(QFileInfo(materials).path());
        // Runs however the test ends. The catalogue lies in the configuration folder shared by the
        // whole run, so one left behind would change the names of materials in later tests.
        const auto putBack = qScopeGuard([&] {
            QFile::remove(materials);
            SaveQuoteSettings({});
        });
        WriteFile(materials,
                  "code;name;thickness;kind;sheet;trim;kerf;turn\nglass_matt;Стекло матовое "
                  "сатин;4;стекло;3210×2250;0;0;да\n");
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Белова", "2400");
        order.inputs.ColourText = "white";
        // glass_matt stands in the design twice, yet the list must name it once, followed by
        // fill_10. Its name comes from the catalogue written above, which has no line for fill_10.
        order.inputs.DesignText = "glass_matt | glass_matt/fill_10";
        desk.add(order);

        BookWindow& window = OpenWindow(database);
        const int row = RowOf(window, order.number);
        QVERIFY(row >= 0);
        QCOMPARE(window.list()->index(row, OrderListModel::Colour).data().toString(), "white");
        QCOMPARE(window.list()->index(row, OrderListModel::Fill).data().toString(),
                 "Стекло матовое сатин, Плита 10 мм");
        window.openOrder(order.number);
        fixture_.form()->SEWidth->setText("1700");
        fixture_.watchdog().expectModal(true);
        AnswerSaveOver(order.number);
        window.SaveButton->click();
        // Only the width was changed in the main window. The design is compared as text, so even
        // an equivalent design written another way would fail.
        const TOrderInputs stored = desk.order(order.number).inputs;
        QCOMPARE(stored.WidthText, "1700");
        QCOMPARE(stored.ColourText, "white");
        QCOMPARE(stored.DesignText, order.inputs.DesignText);
    }

    // A design made in the designer and saved in the book is the same design when a window started
    // afresh opens it again.
    void aDesignFromTheDesignerReopensAfterARestart() {
        const QString database = NewBook("sqlite");
        BookWindow& window = OpenWindow(database);
        PicturesWindow* pictures = OpenDesigner(*fixture_.form());
        QVERIFY(pictures);
        // Adding a frame splits the section clicked, which gives the "fill_4/" part of the text
        // below. The section after the frame then gets the material fill_10 and the height 900,
        // written "fill_10:900".
        ClickSection(*pictures, 1, 0);
        ClickButton(*pictures, "addFrame");
        ClickSection(*pictures, 1, 1);
        ChooseMaterial(*pictures, "fill_10");
        TypeHeight(*pictures, 900);
        const TOrderInputs designed = fixture_.form()->ReadInputs();
        QCOMPARE(designed.DesignText, "fill_4 | fill_4/fill_10:900");
        const QString designedReport = fixture_.form()->MResults->toPlainText();

        fixture_.watchdog().expectModal(true);
        window.SaveButton->click();
        QVERIFY(window.NewOrder);
        window.NewOrder->Customer->setText("Орлова");
        PressDialogSave(*window.NewOrder);
        QTRY_VERIFY(!window.NewOrder);
        const QString number = window.opened()->number;

        // Acts out a restart of the program: everything is taken down in the order of cleanup()
        // and built again as in init(). The references taken above, window and pictures among
        // them, are dead from here on, so the form is asked for anew.
        window_.reset();
        host_.reset();
        fixture_.finish();
        fixture_.start();
        host_ = std::make_unique<BookCompanion>(*fixture_.form());
        OpenWindow(database).openOrder(number);
        const TOrderInputs reopened = fixture_.form()->ReadInputs();
        // The design must come back as the same text, and the report calculated from it must match
        // too, which shows that the inputs were loaded into the calculation and not just
        // displayed.
        QCOMPARE(reopened.DesignText, designed.DesignText);
        QCOMPARE(reopened.DoorsText, designed.DoorsText);
        QCOMPARE(fixture_.form()->MResults->toPlainText(), designedReport);
    }

    void sizeAndColumnsAreRemembered() {
        const QString database = NewBook("sqlite");
        {
            // The block keeps this reference from outliving the window destroyed at its end. The
            // window opened afterwards is a new object, so its size and column width can only come
            // from what was kept.
            BookWindow& window = OpenWindow(database);
            window.resize(1100, 520);
            window.Orders->horizontalHeader()->resizeSection(OrderListModel::Customer, 260);
            window.close();
            window_.reset();
        }
        BookWindow& window = OpenWindow(database);
        QCOMPARE(window.size(), QSize(1100, 520));
        QCOMPARE(window.Orders->horizontalHeader()->sectionSize(OrderListModel::Customer), 260);
    }

    void theSettingsNeverKeepAPassword_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("password");
        QTest::newRow("option") << "host=db password=secret dbname=shop" << true;
        // An option's name counts in any case and with spaces around the equals sign.
        QTest::newRow("option in capitals") << "host=db PASSWORD = secret" << true;
        QTest::newRow("URI") << "postgresql://anna:secret@db/shop" << true;
        QTest::newRow("URI parameter") << "postgresql://db/shop?sslmode=require&password=secret" << true;
        QTest::newRow("URI without") << "postgresql://anna@db/shop" << false;
        QTest::newRow("service") << "workshop" << false;
        // Here the word "password" is only part of a value. A plain search of the text for it
        // would wrongly answer true.
        QTest::newRow("options without") << "host=db dbname=passwords" << false;
    }
    void theSettingsNeverKeepAPassword() {
        QFETCH(QString, database);
        QFETCH(bool, password);
        // Checks the function alone on seven spellings of a connection; no book is opened and no
        // server is needed.
        QCOMPARE(GivesPassword(database), password);
    }

private:
    // Qt Test needs the columns declared before the first row, so the engine's column is added
    // first.
    static void EngineRows() {
        AddEngineColumn();
        for (const QString& engine : kEngines) NewEngineRow(engine, "book");
    }

    // The variable is set before the window is made, so that it starts on this database, be it a
    // file's path or a connection string. The reference returned is good until window_ is reset or
    // OpenWindow is called again. A window that does not become active gives only a warning, as
    // many tests do not depend on it.
    BookWindow& OpenWindow(const QString& database) {
        qputenv("KORVENA_DATABASE", database.toUtf8());
        window_ = std::make_unique<BookWindow>(*host_, *fixture_.form());
        window_->show();
        if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the book window is not active");
        return *window_;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes before the companion and the companion before the main window, as in cleanup().
    WindowFixture fixture_;
    std::unique_ptr<BookCompanion> host_;
    std::unique_ptr<BookWindow> window_;
};

// Makes main() with a QApplication and runs the slots above. The class with Q_OBJECT is declared
// in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestBookWindow)
#include "tst_book_window.moc"
