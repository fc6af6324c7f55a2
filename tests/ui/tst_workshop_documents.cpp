// The workshop's papers from the windows: the book's «Печать документов…» for the orders selected and the pictures
// window's «Документы…» for the current order, saved as PDF files and printed each on its own printer of the CUPS
// scheduler the test runs under (with-cups).

#include "BookEngines.h"
#include "BookWindowSteps.h"
#include "PdfTools.h"
#include "TestScheduler.h"
#include "WindowFixture.h"
#include "orders/book/OrderBook.h"
#include "plan/model/PieceLabels.h"
#include "ui/BookCompanion.h"
#include "ui/DocumentsDialog.h"
#include "ui/PicturesWindow.h"
#include "ui/book/BookWindow.h"

#include <cups/cups.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace TestScheduler;

namespace {

const QString LabelPrinter = "korvena-labels";

// The pieces the order's labels are, as its cut list gives them.
std::vector<PieceLabel> PiecesOf(const TOrderInputs& inputs) {
    return OrderLabels({CalculateOrder(inputs, {}), {}});
}

// The first page's size in millimetres.
QSizeF PageSizeMm(const QString& pdf) {
    return PdfPageSize(pdf) * 25.4 / 72;
}

bool NearlyOfSize(const QSizeF& page, const QSizeF& mm) {
    return qAbs(page.width() - mm.width()) < 0.6 && qAbs(page.height() - mm.height()) < 0.6;
}

// The dialog the command opened over `parent`, once it offers the printers.
DocumentsDialog* OpenedDialog(QWidget& parent) {
    DocumentsDialog* dialog = parent.findChild<DocumentsDialog*>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog)) qWarning("the documents dialog is not shown");
    if (dialog && !QTest::qWaitFor([&] { return dialog->printersListed(); }, 10'000)) return nullptr;
    return dialog;
}

// Every document to a file of the folder: the work orders, labels and supplier's list of these names.
void ToFiles(DocumentsDialog& dialog, const QTemporaryDir& folder) {
    const std::pair<DocumentsDialog::DocumentRow*, const char*> files[] = {
        {&dialog.WorkOrders, "наряды.pdf"}, {&dialog.Labels, "этикетки.pdf"}, {&dialog.SupplierList, "стекло.csv"}};
    for (const auto& [row, name] : files) {
        row->Destination->setCurrentIndex(0);
        row->File->setText(folder.filePath(name));
    }
}

void SendTo(const DocumentsDialog::DocumentRow& row, const QString& printer) {
    row.Destination->setCurrentIndex(row.Destination->findText(printer));
}

// Makes the papers and waits for them; false when some are not made.
bool Make(DocumentsDialog& dialog) {
    QSignalSpy made(&dialog, &DocumentsDialog::documentsMade);
    dialog.MakeButton->click();
    if (!made.wait(60'000)) return false;
    return !dialog.Status->text().contains(QStringLiteral("не сделано")) && dialog.Status->text().startsWith("Готово");
}

}  // namespace

class TestWorkshopDocuments : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Each case starts from the dialog's first offer, whatever an earlier run left.
        QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).remove("documents");
        RemovePrintedPdfs();
        fixture_.start();
        fixture_.watchdog().expectModal(true);  // the dialog is modal to its window
        host_ = std::make_unique<BookCompanion>(*fixture_.form());
    }
    void cleanup() {
        window_.reset();
        host_.reset();
        fixture_.finish();
        RunQuietly({"lpadmin", "-x", LabelPrinter});
        Restore();
    }
    void cleanupTestCase() { RemoveBooks(); }

    // Two orders of the book planned together: one PDF of both work orders with every figure of their cut lists,
    // a label for every piece of both, a page each on the roll, and the supplier's table of every panel of both.
    void bookOrdersToPdfFiles() {
        BookWindow& window = WindowOfTwoOrders();
        DocumentsDialog* dialog = OpenedDialog(window);
        QVERIFY(dialog);
        QVERIFY(dialog->WorkOrders.Chosen->isChecked() && dialog->Labels.Chosen->isChecked() &&
                dialog->SupplierList.Chosen->isChecked());
        const QTemporaryDir folder;
        ToFiles(*dialog, folder);
        QVERIFY2(Make(*dialog), qPrintable(dialog->Status->text()));

        const QString work = PdfLayoutLines(folder.filePath("наряды.pdf")).join('\n').simplified();
        int pieces = 0;
        for (const BookOrder& order : orders_) {
            QVERIFY2(work.contains(order.number) && work.contains(order.customer), qPrintable(order.number));
            for (const PieceLabel& piece : PiecesOf(order.inputs)) {
                // A plan of the two orders gives each profile piece its bar.
                QVERIFY2(work.contains(QString::fromStdString(piece.size)), piece.size.c_str());
                ++pieces;
            }
        }
        QVERIFY(work.contains(QStringLiteral("брус")));
        QVERIFY(work.contains(QStringLiteral("Комплект колёс")));
        const QString labels = folder.filePath("этикетки.pdf");
        QCOMPARE(PdfPageCount(labels), pieces);
        QVERIFY(NearlyOfSize(PageSizeMm(labels), {58, 40}));
        // Each label names its order: every piece of both is there.
        const QStringList pages = PdfPageTexts(labels);
        for (const BookOrder& order : orders_)
            QCOMPARE(pages.filter(order.number).size(), int(PiecesOf(order.inputs).size()));

        // For a spreadsheet in a Russian locale; each order's panels counted under its number, each with its sheet.
        QFile table(folder.filePath("стекло.csv"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QByteArray bytes = table.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QMap<QString, int> panels;
        for (const QString& row : QString::fromUtf8(bytes.mid(3)).split('\n', Qt::SkipEmptyParts).mid(1)) {
            const QStringList fields = row.split(';');
            panels[fields[6]] += fields[5].toInt();
            QVERIFY2(fields.last().contains(QStringLiteral("лист")), qPrintable(row));
        }
        for (const BookOrder& order : orders_) {
            const std::vector<PieceLabel> pieces = PiecesOf(order.inputs);
            QCOMPARE(panels.value(order.number),
                     int(std::count_if(pieces.begin(), pieces.end(),
                                       [](const PieceLabel& piece) { return piece.part == "панель"; })));
        }
    }

    // The labels to the label printer on a roll of the size typed, the work orders to the office's printer: a job on
    // each, nothing saved.
    void eachDocumentOnItsPrinter() {
        AddPrinter(LabelPrinter);
        const int lastJob = LastJobId();
        BookWindow& window = WindowOfTwoOrders();
        DocumentsDialog* dialog = OpenedDialog(window);
        QVERIFY(dialog);
        SendTo(dialog->WorkOrders, PrinterName());
        SendTo(dialog->Labels, LabelPrinter);
        dialog->SupplierList.Chosen->setChecked(false);
        QVERIFY(!dialog->Labels.File->isEnabled());
        dialog->LabelPaper->setCurrentIndex(2);
        dialog->LabelSize->setText("100x50");
        QVERIFY2(Make(*dialog), qPrintable(dialog->Status->text()));

        const QList<Job> jobs = JobsAfter(lastJob);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs[0].printer, PrinterName());
        QCOMPARE(jobs[1].printer, LabelPrinter);
        for (const Job& job : jobs) QCOMPARE(job.state, int(IPP_JSTATE_COMPLETED));
        const QStringList printed = PrintedPdfs();
        QCOMPARE(printed.size(), 2);
        const int pieces = int(PiecesOf(orders_[0].inputs).size() + PiecesOf(orders_[1].inputs).size());
        const QString labels = PdfPageCount(printed[0]) == pieces ? printed[0] : printed[1];
        QCOMPARE(PdfPageCount(labels), pieces);
        QVERIFY2(NearlyOfSize(PageSizeMm(labels), {100, 50}), qPrintable(labels));
        const QString work = labels == printed[0] ? printed[1] : printed[0];
        QVERIFY(NearlyOfSize(PageSizeMm(work), {210, 297}));
        // The printer's PDF keeps no text to read back: each order's work order is a page at least.
        QVERIFY(PdfPageCount(work) >= 2);

        // Next time each document is offered its printer again.
        dialog->close();
        QTRY_VERIFY(!window.findChild<DocumentsDialog*>());
        window.DocumentsButton->click();
        dialog = OpenedDialog(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->WorkOrders.Destination->currentText(), PrinterName());
        QCOMPARE(dialog->Labels.Destination->currentText(), LabelPrinter);
        QCOMPARE(dialog->LabelSize->text(), "100x50");
        QCOMPARE(dialog->LabelPaper->currentIndex(), 2);
    }

    // The label printer stopped: the labels are said not to be made, and why; the work orders are made all the same.
    void aPrinterThatCannotPrintIsSaid() {
        AddPrinter(LabelPrinter);
        BookWindow& window = WindowOfTwoOrders();
        DocumentsDialog* dialog = OpenedDialog(window);
        QVERIFY(dialog);
        const QTemporaryDir folder;
        ToFiles(*dialog, folder);
        dialog->SupplierList.Chosen->setChecked(false);
        SendTo(dialog->Labels, LabelPrinter);
        Run({"cupsdisable", LabelPrinter});
        const int lastJob = LastJobId();
        QVERIFY(!Make(*dialog));
        const QString status = dialog->Status->text();
        QVERIFY2(status.contains(QStringLiteral("Этикетки: не сделано")) && status.contains("is stopped"),
                 qPrintable(status));
        QVERIFY2(status.contains(QStringLiteral("Готово — Заказ-наряды")), qPrintable(status));
        QVERIFY(PdfPageCount(folder.filePath("наряды.pdf")) >= 2);
        QCOMPARE(JobsAfter(lastJob).size(), 0);
    }

    // A size the labels cannot take is said, and nothing is made.
    void refusesALabelSizeThatDoesNotFit() {
        BookWindow& window = WindowOfTwoOrders();
        DocumentsDialog* dialog = OpenedDialog(window);
        QVERIFY(dialog);
        const QTemporaryDir folder;
        ToFiles(*dialog, folder);
        dialog->LabelPaper->setCurrentIndex(2);
        dialog->LabelSize->setText("10x500");
        dialog->MakeButton->click();
        QVERIFY(dialog->Status->text().contains("10x500"));
        QVERIFY(!dialog->busy());
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    // The pictures window's «Документы…»: the current order alone, its labels on A4 sheets of 3 × 8.
    void picturesWindowMakesTheCurrentOrdersLabels() {
        TForm1& form = *fixture_.form();
        form.SEWidth->setText("2400");
        form.SketchAndCutting1Click();
        QVERIFY(ShownPicturesWindow());
        PicturesWindow& pictures = *ShownPicturesWindow();
        pictures.DocumentsButton->click();
        DocumentsDialog* dialog = OpenedDialog(pictures);
        QVERIFY(dialog);
        const QTemporaryDir folder;
        ToFiles(*dialog, folder);
        dialog->WorkOrders.Chosen->setChecked(false);
        dialog->SupplierList.Chosen->setChecked(false);
        dialog->LabelPaper->setCurrentIndex(1);
        QVERIFY2(Make(*dialog), qPrintable(dialog->Status->text()));
        const int pieces = int(PiecesOf(form.ReadInputs()).size());
        QCOMPARE(PdfPageCount(folder.filePath("этикетки.pdf")), (pieces + 23) / 24);
        QVERIFY(NearlyOfSize(PageSizeMm(folder.filePath("этикетки.pdf")), {210, 297}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }

    // An order of the book the main window holds: its work order from the pictures window is headed by the book's
    // fields of it.
    void picturesWindowHeadsABookOrdersWorkOrder() {
        BookWindow& window = WindowOfTwoOrders();
        OpenedDialog(window)->close();
        window.openOrder(orders_[0].number);
        TForm1& form = *fixture_.form();
        form.SketchAndCutting1Click();
        QVERIFY(ShownPicturesWindow());
        ShownPicturesWindow()->DocumentsButton->click();
        DocumentsDialog* dialog = OpenedDialog(*ShownPicturesWindow());
        QVERIFY(dialog);
        const QTemporaryDir folder;
        ToFiles(*dialog, folder);
        QVERIFY2(Make(*dialog), qPrintable(dialog->Status->text()));
        const QString work = PdfLayoutLines(folder.filePath("наряды.pdf")).join('\n');
        for (const QString& field :
             {orders_[0].number, orders_[0].customer, orders_[0].phone, QStringLiteral("Расчёт")})
            QVERIFY2(work.contains(field), qPrintable(field));
        QVERIFY(!work.contains(orders_[1].number));
    }

private:
    // The book's window with two orders of its book selected and «Печать документов…» clicked.
    BookWindow& WindowOfTwoOrders() {
        const QString database = NewBook("sqlite");
        OrderBook desk(BookLocationFrom(database));
        orders_ = {OrderFor("Первый", "2000"), OrderFor("Второй", "2400")};
        orders_[0].phone = "+7 900 111-22-33";
        for (BookOrder& order : orders_) desk.add(order);
        qputenv("KORVENA_DATABASE", database.toUtf8());
        window_ = std::make_unique<BookWindow>(*host_, *fixture_.form());
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the book window is not shown");
        window_->selectOrders({orders_[0].number, orders_[1].number});
        window_->DocumentsButton->click();
        return *window_;
    }

    WindowFixture fixture_;
    std::unique_ptr<BookCompanion> host_;
    std::unique_ptr<BookWindow> window_;
    QList<BookOrder> orders_;
};

QTEST_MAIN(TestWorkshopDocuments)
#include "tst_workshop_documents.moc"
