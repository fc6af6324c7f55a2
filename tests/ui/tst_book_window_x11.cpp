// The order book's window with the real main window on a real X server, where its fonts, its
// layout and its dialogs are those a user sees: the list's columns, the export for a spreadsheet,
// the customer's details corrected and an accepted order's agreed quote.

#include "BookEngines.h"
#include "ModalDialogs.h"
#include "TestFiles.h"
#include "calc/OrderChoices.h"
#include "orders/book/OrderBook.h"
#include "orders/book/OrderListModel.h"
#include "ui/BookCompanion.h"
#include "ui/book/BookWindow.h"
#include "ui/uMain.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

BookOrder OrderFor(const QString& customer, const char* width) {
    BookOrder order;
    order.customer = customer;
    order.inputs = DefaultOrderInputs();
    order.inputs.WidthText = width;
    return order;
}

}  // namespace

class TestBookWindowX11 : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        watchdog_ = std::make_unique<UnexpectedModalWatchdog>();
        host_ = std::make_unique<BookCompanion>(*form_);
    }
    void cleanup() {
        window_.reset();
        host_.reset();
        const bool unexpected = watchdog_->sawUnexpectedModal();
        const QString text = watchdog_->unexpectedText();
        watchdog_.reset();
        Form1 = nullptr;
        form_.reset();
        QVERIFY2(!unexpected, qPrintable("unexpected modal box: " + text));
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
        QTRY_COMPARE(window.list()->rowCount(), 1);
        QCOMPARE(window.list()->index(0, OrderListModel::Fill).data().toString(), "4 мм");
        const QHeaderView& header = *window.Orders->horizontalHeader();
        for (int column = 0; column < OrderListModel::ColumnCount; ++column) {
            const QString title = window.list()->headerData(column, Qt::Horizontal).toString();
            const QString text = window.list()->index(0, column).data().toString();
            const int width = header.sectionSize(column);
            QVERIFY2(width >= header.fontMetrics().horizontalAdvance(title), qPrintable(title));
            QVERIFY2(width >= window.Orders->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }
    }

    // The window's export opens in a spreadsheet of a Russian locale as it is; the order file the
    // programs read is the other choice. A phone keeps its plus, a formula is still guarded.
    void theExportIsForASpreadsheetUnlessChosenOtherwise_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("default") << QString()
                                 << QByteArray(
                                        "\xEF\xBB\xBFНомер;Дата;Заказчик;Телефон;Адрес;Примечание;Статус;"
                                        "Профиль;Шлегель;Ширина;Высота;Двери;Средние рамки;Заполнение, мм;"
                                        "Сумма, руб.\r\n")
                                 << QByteArray(
                                        ";\"Иванов; Пётр\";+7 (912) 345-67-89;;'=HYPERLINK(1);Расчёт;Н;нет;"
                                        "2400;2500;2;0;4;1234567,89\r\n");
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
        QFile::remove(path);
        watchdog_->expectModal(true);
        QString offered;
        WhenModalAppears([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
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

private:
    BookWindow& OpenWindow(const QString& database) {
        qputenv("KORVENA_DATABASE", database.toUtf8());
        window_ = std::make_unique<BookWindow>(*host_, *form_);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the book window is not shown");
        return *window_;
    }

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<UnexpectedModalWatchdog> watchdog_;
    std::unique_ptr<BookCompanion> host_;
    std::unique_ptr<BookWindow> window_;
};

QTEST_MAIN(TestBookWindowX11)
#include "tst_book_window_x11.moc"
