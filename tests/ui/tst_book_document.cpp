// The book's order the main window holds, kept as a document, on a real X server with the real
// main window: marked when changed, saved over only when the user says so, asked about before the
// user leaves it or closes the program, put back from its history; and the list following another
// program's changes to a SQLite book by itself.

#include "BookEngines.h"
#include "ModalDialogs.h"
#include "WindowFixture.h"
#include "calc/OrderChoices.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"
#include "ui/BookCompanion.h"
#include "ui/book/BookWindow.h"
#include "ui/book/NewOrderDialog.h"
#include "ui/book/OrderHistoryDialog.h"
#include "ui/uMain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

const QString kPlainTitle = QStringLiteral("Расчетный калькулятор Korvena");

// Иванов's order: 2400 × 2600, 3 doors, 8 mm.
BookOrder IvanovsOrder() {
    BookOrder order;
    order.customer = QStringLiteral("Иванов");
    order.inputs = DefaultOrderInputs();
    order.inputs.WidthText = "2400";
    order.inputs.HeightText = "2600";
    order.inputs.DoorsText = "3";
    order.inputs.FillWidth = 8;
    return order;
}

// A new customer's order typed over it: 1800 × 2400, 2 doors, 4 mm.
void TypeAnotherOrder(TForm1& form) {
    form.SEWidth->setText("1800");
    form.SEHeight->setText("2400");
    form.CBDoorsAmount->setCurrentText("2");
    form.RBFillWidth1->setChecked(true);
}

// Answers the next message box with the button of this caption, keeping its text and whether the
// window it stands over is shown.
void AnswerNextBox(const QString& caption, QString* text = nullptr, bool* overShownWindow = nullptr) {
    WhenModalAppears([caption, text, overShownWindow](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        if (text) *text = box->text();
        if (overShownWindow) *overShownWindow = box->parentWidget() && box->parentWidget()->isVisible();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) return button->click();
        QFAIL(qPrintable("no button " + caption + " in: " + box->text()));
    });
}

}  // namespace

class TestBookDocument : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture_.start();
        host_ = std::make_unique<BookCompanion>(*fixture_.form());
        database_ = NewBook("sqlite");
        desk_ = std::make_unique<OrderBook>(BookLocationFrom(database_));
        ivanov_ = IvanovsOrder();
        desk_->add(ivanov_);
    }
    void cleanup() {
        window_.reset();
        host_.reset();
        desk_.reset();
        fixture_.finish();
    }
    void cleanupTestCase() { RemoveBooks(); }

    // The order opened is marked as soon as the main window's order differs from it, and «Сохранить»
    // asks once whether it goes over it or becomes a new order.
    void aChangedOrderGoesOverTheOpenedOneOnlyWhenTheUserSaysSo_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("over it") << "Сохранить поверх %1";
        QTest::newRow("as a new order") << "Сохранить как новый…";
        QTest::newRow("cancelled") << "Отмена";
    }
    void aChangedOrderGoesOverTheOpenedOneOnlyWhenTheUserSaysSo() {
        QFETCH(QString, answer);
        BookWindow& window = OpenWindow();
        window.openOrder(ivanov_.number);
        QCOMPARE(window.OpenedLabel->text(), "Открыт заказ " + ivanov_.number + " — Иванов");
        QCOMPARE(fixture_.form()->windowTitle(), kPlainTitle);

        TypeAnotherOrder(*fixture_.form());
        QCOMPARE(window.OpenedLabel->text(), "Открыт заказ " + ivanov_.number + " — Иванов (изменён)");
        QCOMPARE(fixture_.form()->windowTitle(), kPlainTitle + " — заказ " + ivanov_.number + " изменён");

        fixture_.watchdog().expectModal(true);
        QString question;
        AnswerNextBox(answer.arg(ivanov_.number), &question);
        window.SaveButton->click();
        QVERIFY2(question.contains(ivanov_.number), qPrintable(question));

        const BookOrder stored = desk_->order(ivanov_.number);
        if (answer.startsWith("Сохранить поверх")) {
            QCOMPARE(stored.inputs.WidthText, "1800");
            QCOMPARE(fixture_.form()->windowTitle(), kPlainTitle);
            QVERIFY(!window.OpenedLabel->text().contains("изменён"));
            // Asked once: the next change goes over it without a word.
            fixture_.form()->SEWidth->setText("1900");
            window.SaveButton->click();
            QCOMPARE(desk_->order(ivanov_.number).inputs.WidthText, "1900");
            QCOMPARE(desk_->versions(ivanov_.number).front().inputs.WidthText, "2400");
            return;
        }
        QCOMPARE(stored.inputs.WidthText, "2400");
        QCOMPARE(stored.inputs.DoorsText, "3");
        QCOMPARE(stored.inputs.FillWidth, 8);
        if (answer == "Отмена") {
            QVERIFY(!window.NewOrder);
            QCOMPARE(window.opened()->number, ivanov_.number);
            QCOMPARE(fixture_.form()->SEWidth->text(), "1800");
            return;
        }
        QVERIFY(window.NewOrder);
        window.NewOrder->Customer->setText("Петров");
        window.NewOrder->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QTRY_VERIFY(!window.NewOrder);
        QVERIFY(window.opened()->number != ivanov_.number);
        const BookOrder added = desk_->order(window.opened()->number);
        QCOMPARE(added.customer, "Петров");
        QCOMPARE(added.inputs.WidthText, "1800");
        QCOMPARE(fixture_.form()->windowTitle(), kPlainTitle);
    }

    // «Новый заказ», from the book's window or the File menu, leaves the opened order, first asking
    // about its changes; the next «Сохранить» then enters a new order.
    void aNewOrderLeavesTheOpenedOne_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("unchanged, window") << false << false << QString();
        QTest::newRow("changed, menu, not saved") << true << true << "Не сохранять";
        QTest::newRow("changed, window, saved") << false << true << "Сохранить";
        QTest::newRow("changed, menu, cancelled") << true << true << "Отмена";
    }
    void aNewOrderLeavesTheOpenedOne() {
        QFETCH(bool, fromMenu);
        QFETCH(bool, changed);
        QFETCH(QString, answer);
        BookWindow& window = OpenWindow();
        window.openOrder(ivanov_.number);
        if (changed) {
            fixture_.form()->SEWidth->setText("1800");
            fixture_.watchdog().expectModal(true);
            AnswerNextBox(answer);
        }
        if (fromMenu) fixture_.form()->NewOrder1->trigger();
        else window.NewButton->click();

        QCOMPARE(desk_->order(ivanov_.number).inputs.WidthText, answer == "Сохранить" ? "1800" : "2400");
        if (answer == "Отмена") {
            QCOMPARE(window.opened()->number, ivanov_.number);
            QCOMPARE(fixture_.form()->SEWidth->text(), "1800");
            QVERIFY(window.OpenedLabel->text().endsWith("(изменён)"));
            return;
        }
        QVERIFY(!window.opened());
        QCOMPARE(window.OpenedLabel->text(), "Заказ из книги не открыт");
        QCOMPARE(fixture_.form()->ReadInputs().WidthText, DefaultOrderInputs().WidthText);
        QCOMPARE(fixture_.form()->windowTitle(), kPlainTitle);
        fixture_.watchdog().expectModal(true);
        window.SaveButton->click();
        QVERIFY(window.NewOrder);
        window.NewOrder->reject();
        QTRY_VERIFY(!window.NewOrder);
    }

    // Closing the main window ends the program: not before the opened order's changes are saved or
    // dropped as the user says.
    // The book's window may have been closed before: the question then stands over the main window.
    void closingTheProgramAsksAboutTheOpenedOrdersChanges_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("bookWindowClosed");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("saved") << "Сохранить" << false << true << QByteArray("1800");
        QTest::newRow("not saved") << "Не сохранять" << false << true << QByteArray("2400");
        QTest::newRow("cancelled") << "Отмена" << false << false << QByteArray("2400");
        QTest::newRow("book window closed, saved") << "Сохранить" << true << true << QByteArray("1800");
    }
    void closingTheProgramAsksAboutTheOpenedOrdersChanges() {
        QFETCH(QString, answer);
        QFETCH(bool, bookWindowClosed);
        QFETCH(bool, closed);
        QFETCH(QByteArray, stored);
        BookWindow& window = OpenWindow();
        window.openOrder(ivanov_.number);
        if (bookWindowClosed) window.close();
        fixture_.form()->SEWidth->setText("1800");
        fixture_.watchdog().expectModal(true);
        QString question;
        bool overShownWindow = false;
        AnswerNextBox(answer, &question, &overShownWindow);
        QCOMPARE(fixture_.form()->close(), closed);
        QVERIFY2(question.contains(ivanov_.number), qPrintable(question));
        QVERIFY(overShownWindow);
        QCOMPARE(fixture_.form()->isVisible(), !closed);
        QCOMPARE(desk_->order(ivanov_.number).inputs.WidthText, stored.toStdString());
    }

    void closingTheProgramWithTheOpenedOrderUnchangedAsksNothing() {
        BookWindow& window = OpenWindow();
        window.openOrder(ivanov_.number);
        QVERIFY(fixture_.form()->close());
    }

    // An order saved over is put back from its history as its newest version, and the main window
    // holds it again.
    void anOverwriteIsUndoneFromTheHistory() {
        BookWindow& window = OpenWindow();
        window.openOrder(ivanov_.number);
        TypeAnotherOrder(*fixture_.form());
        fixture_.watchdog().expectModal(true);
        AnswerNextBox("Сохранить поверх " + ivanov_.number);
        window.SaveButton->click();
        QCOMPARE(desk_->order(ivanov_.number).inputs.WidthText, "1800");

        window.selectOrders({ivanov_.number});
        window.HistoryButton->click();
        QTRY_VERIFY(window.History);
        QTableWidget& versions = *window.History->Versions;
        QCOMPARE(versions.rowCount(), 2);
        QVERIFY2(versions.item(1, 2)->text().contains("2400 × 2600"), qPrintable(versions.item(1, 2)->text()));
        QCOMPARE(versions.item(1, 3)->text(), "Иванов");
        versions.selectRow(1);
        window.History->RestoreButton->click();
        QTRY_VERIFY(!window.History);

        const BookOrder restored = desk_->order(ivanov_.number);
        QCOMPARE(restored.inputs.WidthText, "2400");
        QCOMPARE(restored.inputs.DoorsText, "3");
        QCOMPARE(restored.inputs.FillWidth, 8);
        QCOMPARE(desk_->versions(ivanov_.number).size(), 3);
        QCOMPARE(fixture_.form()->SEWidth->text(), "2400");
        QCOMPARE(window.opened()->version, restored.version);
        QCOMPARE(fixture_.form()->windowTitle(), kPlainTitle);
    }

    // SQLite tells no one of a change: the shown window finds another program's writes itself,
    // without being brought to the front.
    void anotherProgramsChangeReachesTheShownList() {
        BookWindow& window = OpenWindow();
        QTRY_VERIFY(window.list()->rowOf(ivanov_.number) >= 0);
        OrderBook program(BookLocationFrom(database_));
        program.setStatus(ivanov_.number, OrderStatus::InWork);
        BookOrder added = IvanovsOrder();
        program.add(added);
        QTRY_VERIFY(window.list()->rowOf(added.number) >= 0);
        const int row = window.list()->rowOf(ivanov_.number);
        QCOMPARE(window.list()->index(row, OrderListModel::Status).data().toString(), "В работе");
    }

private:
    BookWindow& OpenWindow() {
        qputenv("KORVENA_DATABASE", database_.toUtf8());
        window_ = std::make_unique<BookWindow>(*host_, *fixture_.form());
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the book window is not shown");
        return *window_;
    }

    WindowFixture fixture_;
    std::unique_ptr<BookCompanion> host_;
    std::unique_ptr<BookWindow> window_;
    QString database_;
    std::unique_ptr<OrderBook> desk_;
    BookOrder ivanov_;
};

QTEST_MAIN(TestBookDocument)
#include "tst_book_document.moc"
