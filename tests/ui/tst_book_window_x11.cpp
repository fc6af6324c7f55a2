// The order book's window with the real main window on a real X server, where its fonts, its
// layout and its dialogs are those a user sees: the list's columns, the export for a spreadsheet,
// the customer's details corrected and an accepted order's agreed quote.

#include "BookEngines.h"
#include "BookWindowSteps.h"
#include "ModalDialogs.h"
#include "PdfTools.h"
#include "TestFiles.h"
#include "WindowFixture.h"
#include "drawing/QuoteSettings.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"
#include "ui/BookCompanion.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"
#include "ui/book/BookWindow.h"
#include "ui/book/NewOrderDialog.h"
#include "ui/uMain.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Makes the quote tab current before saving, and leaves it current. The page's lines come back
// joined by newlines, so a search can tell text on one line from text on two.
QString QuotePdfText(PicturesWindow& pictures, const QString& path) {
    pictures.Tabs->setCurrentWidget(pictures.Quote);
    pictures.savePdf(path);
    return PdfLayoutLines(path).join('\n');
}

// setText() alone does not emit editingFinished, which a line edit sends on Enter or on losing
// focus, so it is emitted by hand to have the new path taken up.
void ChoosePrices(QuoteTab& tab, const QString& path) {
    tab.PricesPath->setText(path);
    emit tab.PricesPath->editingFinished();
}

// The sum as the quote tab and the message boxes write it; callers put "Итого: " before it to
// compare with the tab's total.
QString SumText(Kopecks total) {
    return QString::fromStdString(RoublesText(total)) + " руб.";
}

}  // namespace

// Each test puts its order into a new database through an OrderBook of its own, the desk, and then
// opens the book window on the same database. The window is driven by its buttons, and the desk
// reads the order back, so the checks see what was stored and not just what the window shows.
class TestBookWindowX11 : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The companion takes a reference to the main window,
    // so the fixture has to start first.
    void init() {
        fixture_.start();
        host_ = std::make_unique<BookCompanion>(*fixture_.form());
    }
    // The book window holds references to the companion and the main window, and the companion to
    // the main window, so they go in the reverse of the order they were made in.
    void cleanup() {
        window_.reset();
        host_.reset();
        fixture_.finish();
    }
    void cleanupTestCase() { RemoveBooks(); }

    // Every column shows its title and its longest text whole; the fill says its unit.
    void theListsColumnsFitWhatTheyShow() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Константинопольская Анастасия Владимировна", "2400");
        order.phone = "+7 (912) 345-67-89";
        order.total = Q_INT64_C(123456789);
        desk.add(order);
        BookWindow& window = OpenWindow(database);
        // Polls while events are processed, as the row may arrive after the window is shown; the
        // cells read below need it to be there.
        QTRY_COMPARE(window.list()->rowCount(), 1);
        QCOMPARE(window.list()->index(0, OrderListModel::Fill).data().toString(), "4 мм");
        const QHeaderView& header = *window.Orders->horizontalHeader();
        for (int column = 0; column < OrderListModel::ColumnCount; ++column) {
            const QString title = window.list()->headerData(column, Qt::Horizontal).toString();
            const QString text = window.list()->index(0, column).data().toString();
            const int width = header.sectionSize(column);
            // Titles are measured in the header's font and cells in the table's, since the two may
            // differ.
            QVERIFY2(width >= header.fontMetrics().horizontalAdvance(title), qPrintable(title));
            QVERIFY2(width >= window.Orders->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }
    }

    // The window's export opens in a spreadsheet of a Russian locale as it is; the order file the
    // programs read is the other choice. A phone keeps its plus, a formula is still guarded.
    void theExportIsForASpreadsheetUnlessChosenOtherwise_data() {
        // An empty filter keeps the one the dialog offers. The start is compared with the file's
        // first bytes; the row is looked for anywhere, and leaves out the order's number and date,
        // which depend on the run.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("row");
        // The file opens with the UTF-8 byte order mark. The name is quoted because it holds the
        // separator, and 123456789 kopecks are written as 1234567,89 roubles.
        QTest::newRow("default") << QString()
                                 << QByteArray(
                                        "\xEF\xBB\xBFНомер;Дата;Заказчик;Телефон;Адрес;Примечание;Статус;"
                                        "Профиль;Шлегель;Ширина;Высота;Двери;Средние рамки;Заполнение, мм;"
                                        "Сумма, руб.\r\n")
                                 << QByteArray(
                                        ";\"Иванов; Пётр\";+7 (912) 345-67-89;;'=HYPERLINK(1);Расчёт;Н;нет;"
                                        "2400;2500;2;0;4;1234567,89\r\n");
        // Here the separator is a comma, so the semicolon in the name needs no quotes.
        QTest::newRow("for programs") << "CSV для программ (*.csv)" << QByteArray("id,profile,schlegel,")
                                      << QByteArray(",Иванов; Пётр,+7 (912) 345-67-89,,'=HYPERLINK(1),Расчёт,");
    }
    void theExportIsForASpreadsheetUnlessChosenOtherwise() {
        QFETCH(QString, filter);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, row);
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Иванов; Пётр", "2400");
        order.phone = "+7 (912) 345-67-89";
        order.note = "=HYPERLINK(1)";
        order.total = Q_INT64_C(123456789);
        desk.add(order);
        BookWindow& window = OpenWindow(database);
        window.selectOrders({order.number});
        const QString path = BookFolder() + "/export.csv";
        // A file left from before could pass for this export's result.
        QFile::remove(path);
        fixture_.watchdog().expectModal(true);
        QString offered;
        // Set up before the click, because the dialog is answered while click() is still running;
        // the file is read straight after it.
        WhenModalAppears([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // Read before another filter is selected, so both data rows check the default choice.
            offered = dialog->selectedNameFilter();
            if (!filter.isEmpty()) dialog->selectNameFilter(filter);
            EnterFileNameAndConfirm(dialog, path);
        });
        window.ExportButton->click();
        QCOMPARE(offered, "CSV для Excel (*.csv)");
        const QByteArray bytes = Contents(path);
        QVERIFY2(bytes.startsWith(start), bytes.constData());
        QVERIFY2(bytes.contains(row), bytes.constData());
    }

    // An accepted order is shown at the price it was accepted at, whatever list is chosen later,
    // and saved again it keeps it; once its figures change it is priced anew and the user is told.
    void anAcceptedOrderKeepsItsAgreedQuote() {
        const QString agreedList = WritePrices("agreed.csv", 1), laterList = WritePrices("later.csv", 2);
        // A name long enough to wrap moves the lines under it down.
        SaveQuoteSettings({agreedList, "Мастерская раздвижных дверей и встроенной мебели «Северный ветер» на Садовой",
                           "г. Вологда, ул. Садовая, 5, корпус 2, цокольный этаж; тел. +7 900 000-00-00, "
                           "+7 900 000-00-01; пн–пт 9–18, сб 10–15",
                           10});
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Кузнецова", "1200");
        desk.add(order);
        TForm1& form = *fixture_.form();
        form.SketchAndCutting1->trigger();
        PicturesWindow* pictures = ShownPicturesWindow();
        QVERIFY(pictures);
        QuoteTab& quote = *pictures->Quote;
        // The note's isVisible() below can be true only while its tab is the current one.
        pictures->Tabs->setCurrentWidget(&quote);
        BookWindow& window = OpenWindow(database);
        window.openOrder(order.number);
        const QString agreedTotal = quote.Total->text();
        window.selectOrders({order.number});
        // The action is picked by the status's number, so the menu must list the statuses in the
        // order of the enum.
        window.StatusButton->menu()->actions().at(int(OrderStatus::Accepted))->trigger();
        const BookOrder accepted = desk.order(order.number);
        QVERIFY(accepted.agreed);
        QCOMPARE("Итого: " + SumText(accepted.agreed->quote.total), agreedTotal);

        ChoosePrices(quote, laterList);
        QCOMPARE(quote.Total->text(), agreedTotal);
        QVERIFY(quote.AgreedNote->isVisible());
        const QString agreedLine =
            "Согласованная смета заказа " + order.number + " от " + QDate::currentDate().toString("dd.MM.yyyy");
        QVERIFY2(quote.AgreedNote->text().startsWith(agreedLine), qPrintable(quote.AgreedNote->text()));
        const QString page = QuotePdfText(*pictures, BookFolder() + "/agreed.pdf");
        QVERIFY2(page.contains(agreedTotal), qPrintable(page));
        // The pattern allows spaces but no newline between the two, so the customer and the agreed
        // quote must stand on one line of the page.
        const QRegularExpression customerAndAgreed("Заказчик: Кузнецова +" + QRegularExpression::escape(agreedLine));
        QVERIFY2(page.contains(customerAndAgreed), qPrintable(page));

        window.SaveButton->click();
        QCOMPARE(desk.order(order.number).total, accepted.agreed->quote.total);

        form.SEWidth->setText("1700");
        QVERIFY(quote.Total->text() != agreedTotal);
        QVERIFY2(quote.AgreedNote->text().contains("изменены после принятия"), qPrintable(quote.AgreedNote->text()));
        const QString newTotal = quote.Total->text();
        fixture_.watchdog().expectModal(true);
        SeenMessageBox told;
        // Two boxes follow one another: the question about saving over the order, then the news of
        // the changed price. Closing the second is arranged once the first is answered.
        AnswerSaveOver(order.number, [&] { CloseNextMessageBox(told); });
        window.SaveButton->click();
        QVERIFY(told.seen);
        // The tab's total without its "Итого: " is the new sum as the message gives it.
        QVERIFY2(told.text.contains("Была: " + SumText(accepted.agreed->quote.total)) &&
                     told.text.contains("Стала: " + newTotal.mid(QStringLiteral("Итого: ").size())),
                 qPrintable(told.text));
        QCOMPARE("Итого: " + SumText(*desk.order(order.number).total), newTotal);
        // Puts default settings back, so that this test's price list and workshop do not reach the
        // next one.
        SaveQuoteSettings({});
    }

    // The customer's fields of an order are corrected in the window and saved as any save is,
    // so that the history keeps what they held.
    void theCustomersFieldsAreCorrected() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        BookOrder order = OrderFor("Иванов", "2400");
        order.phone = "8 900";
        order.address = "ул. Мира, 1";
        desk.add(order);
        BookWindow& window = OpenWindow(database);
        // The order opened is the one corrected when none is selected.
        window.openOrder(order.number);
        fixture_.watchdog().expectModal(true);
        window.CustomerButton->click();
        // The dialog stays open after click() returns. The QPointer becomes null when the dialog
        // is deleted, which is what the wait after saving looks for.
        QPointer<NewOrderDialog> dialog = window.CustomerEdit;
        QVERIFY(dialog);
        QCOMPARE(dialog->Customer->text(), "Иванов");
        QCOMPARE(dialog->Phone->text(), "8 900");
        QCOMPARE(dialog->Address->text(), "ул. Мира, 1");
        dialog->Phone->setText("+7 (900) 123-45-67");
        dialog->Address->setText("ул. Мира, 3, кв. 5");
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QTRY_VERIFY(!dialog);

        const BookOrder stored = desk.order(order.number);
        QCOMPARE(stored.customer, "Иванов");
        QCOMPARE(stored.phone, "+7 (900) 123-45-67");
        QCOMPARE(stored.address, "ул. Мира, 3, кв. 5");
        QCOMPARE(stored.inputs.WidthText, "2400");
        // One version from adding the order and one from the correction.
        QCOMPARE(desk.versions(order.number).size(), 2);
        // The opened order is the corrected one: saving it again is no clash with another desk.
        QCOMPARE(window.opened()->phone, "+7 (900) 123-45-67");
        fixture_.form()->SEWidth->setText("2000");
        AnswerSaveOver(order.number);
        window.SaveButton->click();
        QCOMPARE(desk.order(order.number).inputs.WidthText, "2000");
        // A window still holding the order as first opened would have written "8 900" back along
        // with the new width.
        QCOMPARE(desk.order(order.number).phone, "+7 (900) 123-45-67");
    }

private:
    // The variable is set before the window is made, so that the window opens this database. The
    // reference returned holds until cleanup() or the next call, which replaces the window.
    BookWindow& OpenWindow(const QString& database) {
        qputenv("KORVENA_DATABASE", database.toUtf8());
        window_ = std::make_unique<BookWindow>(*host_, *fixture_.form());
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the book window is not shown");
        return *window_;
    }

    // Members are destroyed from the last to the first, so this order gives the same sequence as
    // cleanup(): window, companion, fixture.
    WindowFixture fixture_;
    std::unique_ptr<BookCompanion> host_;
    std::unique_ptr<BookWindow> window_;
};

QTEST_MAIN(TestBookWindowX11)
#include "tst_book_window_x11.moc"
