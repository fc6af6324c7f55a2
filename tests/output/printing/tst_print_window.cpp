// The print command through the real main window, on a real CUPS scheduler (run under with-cups).
#include "ui/uMain.h"

#include "platform/qt/ErrorBox.h"

#include "ModalDialogs.h"
#include "PdfTools.h"
#include "TestScheduler.h"

#include <cups/cups.h>

#include <QMessageBox>
#include <QtTest>

using namespace TestScheduler;

class TestPrintWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noDefaultPrinterShowsErrorBox();  // first: the program has not found a printer yet
    void buttonPrintsTheReport();

private:
    // Each test gets a fresh window, destroyed in cleanup() before the scheduler is put back.
    std::unique_ptr<TForm1> form_;
};

void TestPrintWindow::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    RemovePrintedPdfs();
}

void TestPrintWindow::cleanup() {
    form_.reset();
    Restore();
}

void TestPrintWindow::noDefaultPrinterShowsErrorBox() {
    const QString extra = "korvena-extra";
    // Making a printer the default and then removing it leaves the scheduler with no default,
    // while the printer from with-cups remains.
    AddPrinter(extra);
    Run({"lpadmin", "-d", extra});
    Run({"lpadmin", "-x", extra});
    const int lastJob = LastJobId();

    SeenMessageBox box;
    // Must come before the click: the modal box holds up mouseClick until something closes it.
    CloseNextMessageBox(box);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QVERIFY(box.seen);
    QCOMPARE(box.caption, ApplicationTitle());
    // The box ends the message with a full stop, which the text of the raised EPrinter does not
    // have.
    QCOMPARE(box.text, "There is no default printer currently selected.");
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(JobsAfter(lastJob).size(), 0);
}

void TestPrintWindow::buttonPrintsTheReport() {
    // Local to this test, since the other one expects a box.
    UnexpectedModalWatchdog watchdog;
    const int lastJob = LastJobId();
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    // Checked before the jobs, so that an error box is reported with its own text and not just as
    // a missing job.
    QVERIFY2(!watchdog.sawUnexpectedModal(), qPrintable(watchdog.unexpectedText()));

    const QList<Job> jobs = JobsAfter(lastJob);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].printer, PrinterName());
    QCOMPARE(jobs[0].state, int(IPP_JSTATE_COMPLETED));
    QCOMPARE(PrintedPdfs().size(), 1);
    QCOMPARE(PdfPageCount(PrintedPdfs().first()), 1);
}

QTEST_MAIN(TestPrintWindow)
#include "tst_print_window.moc"
