// Print jobs on a real CUPS scheduler (run under with-cups), its faults included.
#include "output/PrintLines.h"
#include "output/Printer.h"

#include "ModalDialogs.h"
#include "PdfTools.h"
#include "PrintOutcome.h"
#include "TestScheduler.h"
#include "tests/support/DefaultReport.h"

#include <cups/cups.h>

#include <QMessageBox>
#include <QtTest>

#include <memory>

using namespace TestScheduler;

namespace {

const QString ExtraPrinter = "korvena-extra";

}  // namespace

// QtTest runs the slots in the order they are declared, so the order here is part of the test.
// Each test starts from the job id that init() notes and judges a print by the jobs that came
// after it.
class TestPrintJob : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void printsOneCompletedJob_data();
    void printsOneCompletedJob();
    void queueNotTakingJobsShowsPrintError_data();
    void queueNotTakingJobsShowsPrintError();
    void noDefaultPrinter_data();
    void noDefaultPrinter();
    void printerInUseRemoved();
    void secondPrintWhileJobOpen();
    void schedulerStopped();  // last: the scheduler stays down

private:
    void expectPrintErrorDialog();
    void checkPrintErrorDialog();
    void checkOneCompletedJob(const QString& printer);

    // Made anew by init(), so one test's dialogs are not held against the next.
    std::unique_ptr<UnexpectedModalWatchdog> watchdog_;
    SeenMessageBox dialog_;
    // Jobs up to this id are already accounted for; checkOneCompletedJob() moves it forward.
    int lastJob_ = 0;
    bool schedulerDown_ = false;
};

void TestPrintJob::init() {
    watchdog_ = std::make_unique<UnexpectedModalWatchdog>();
    dialog_ = {};
    RemovePrintedPdfs();
    lastJob_ = LastJobId();
}

void TestPrintJob::cleanup() {
    QVERIFY2(!watchdog_->sawUnexpectedModal(), qPrintable(watchdog_->unexpectedText()));
    if (schedulerDown_) return;
    // Many tests never add this printer, or have removed it themselves, so a failure here is
    // expected and must stay quiet.
    RunQuietly({"lpadmin", "-x", ExtraPrinter});
    Restore();
}

// Call this before the print: the box has to be announced to the watchdog and its closing arranged
// while the test still has control. What the box showed lands in dialog_ for
// checkPrintErrorDialog().
void TestPrintJob::expectPrintErrorDialog() {
    watchdog_->expectModal(true);
    CloseNextMessageBox(dialog_);
}

void TestPrintJob::checkPrintErrorDialog() {
    QVERIFY(dialog_.seen);
    QCOMPARE(dialog_.caption, "Error");
    QCOMPARE(dialog_.text, "Ошибка печати.");
    QCOMPARE(dialog_.icon, int(QMessageBox::Critical));
    QCOMPARE(dialog_.buttons, QStringList{"OK"});
}

// JobsAfter() waits for the jobs to end, so the PDF can be counted right after it. The last two
// steps reset the baseline, which lets one test print and check several times and still expect
// exactly one job and one file.
void TestPrintJob::checkOneCompletedJob(const QString& printer) {
    const QList<Job> jobs = JobsAfter(lastJob_);
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].printer, printer);
    QCOMPARE(jobs[0].state, int(IPP_JSTATE_COMPLETED));
    QCOMPARE(jobs[0].title, "");
    QCOMPARE(PrintedPdfs().size(), 1);
    QCOMPARE(PdfPageCount(PrintedPdfs().first()), 1);
    lastJob_ = jobs[0].id;
    RemovePrintedPdfs();
}

void TestPrintJob::printsOneCompletedJob_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the default report") << DefaultReportLines();
    // An empty list is still a print: it must give one job with one page.
    QTest::newRow("no lines") << QStringList();
}

void TestPrintJob::printsOneCompletedJob() {
    QFETCH(QStringList, lines);
    Printer printer;
    PrintLines(lines, printer);
    checkOneCompletedJob(PrinterName());
}

void TestPrintJob::queueNotTakingJobsShowsPrintError_data() {
    // The CUPS command that puts the queue in this state; it takes the printer's name as its only
    // argument.
    QTest::addColumn<QString>("command");
    QTest::newRow("queue disabled") << "cupsdisable";
    QTest::newRow("queue refusing jobs") << "cupsreject";
}

void TestPrintJob::queueNotTakingJobsShowsPrintError() {
    QFETCH(QString, command);
    Run({command, PrinterName()});
    Printer printer;
    expectPrintErrorDialog();
    PrintLines(DefaultReportLines(), printer);
    checkPrintErrorDialog();
    // A disabled queue can still accept jobs in CUPS, so this also proves that nothing was left
    // waiting in it.
    QCOMPARE(JobsAfter(lastJob_).size(), 0);
}

void TestPrintJob::noDefaultPrinter_data() {
    QTest::addColumn<bool>("keepAPrinter");
    QTest::newRow("no printer at all") << false;
    QTest::newRow("a printer, but none is the default") << true;
}

void TestPrintJob::noDefaultPrinter() {
    QFETCH(bool, keepAPrinter);
    // The default printer's removal leaves the scheduler without one.
    if (keepAPrinter) {
        // The printer from with-cups stays in place here, so the error must come from the missing
        // default and not from an empty printer list.
        AddPrinter(ExtraPrinter);
        Run({"lpadmin", "-d", ExtraPrinter});
        Run({"lpadmin", "-x", ExtraPrinter});
    } else {
        Run({"lpadmin", "-x", PrinterName()});
    }
    Printer printer;
    // This failure leaves PrintLines as an exception, unlike the queue faults above, which end in
    // a dialog.
    QCOMPARE(PrinterErrorOf([&] { PrintLines(DefaultReportLines(), printer); }),
             "There is no default printer currently selected");
    QCOMPARE(JobsAfter(lastJob_).size(), 0);
}

// One Printer object makes all three prints, because the test is about which printer it remembers
// between them.
void TestPrintJob::printerInUseRemoved() {
    AddPrinter(ExtraPrinter);
    Run({"lpadmin", "-d", ExtraPrinter});
    Printer printer;
    PrintLines(DefaultReportLines(), printer);
    checkOneCompletedJob(ExtraPrinter);

    Run({"lpadmin", "-x", ExtraPrinter});
    // A valid default exists again before the second print, so the error shows that the object
    // still holds the removed printer.
    Run({"lpadmin", "-d", PrinterName()});
    QCOMPARE(PrinterErrorOf([&] { PrintLines(DefaultReportLines(), printer); }), "Printer selected is not valid");
    QCOMPARE(JobsAfter(lastJob_).size(), 0);

    // The next print starts again from the default printer.
    PrintLines(DefaultReportLines(), printer);
    checkOneCompletedJob(PrinterName());
}

void TestPrintJob::secondPrintWhileJobOpen() {
    Printer printer;
    // Stays as it is if the timer never fires, so the comparison below also proves that the second
    // print was tried.
    QString secondPrint = "not asked for";
    // The timer can fire only once events are processed, which happens inside the PrintLines call
    // below, while its job is still open.
    QTimer::singleShot(0, this, [&] { secondPrint = PrinterErrorOf([&] { PrintLines({"second"}, printer); }); });
    PrintLines(DefaultReportLines(), printer);
    QCOMPARE(secondPrint, "Printing in progress");
    checkOneCompletedJob(PrinterName());
}

void TestPrintJob::schedulerStopped() {
    Printer found;
    // This first print makes `found` look up its printer while the scheduler still runs, so the
    // later failure comes from the job and not from the lookup.
    PrintLines(DefaultReportLines(), found);
    checkOneCompletedJob(PrinterName());

    Stop();
    // Set before any further check, so that cleanup() leaves the stopped scheduler alone even if
    // one of them fails.
    schedulerDown_ = true;
    expectPrintErrorDialog();
    PrintLines(DefaultReportLines(), found);
    checkPrintErrorDialog();

    // Not yet looked up: the failure of the lookup itself is shown.
    Printer notFound;
    const QString error = PrinterErrorOf([&] { PrintLines(DefaultReportLines(), notFound); });
    QVERIFY2(error.startsWith(QStringLiteral("Сервер печати «")), qPrintable(error));
}

QTEST_MAIN(TestPrintJob)
#include "tst_print_job.moc"
