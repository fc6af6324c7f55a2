// The piece labels printed on a real CUPS queue of the user's choosing (run under with-cups), at the label size asked
// for, whatever the queue's default paper.
#include "output/PrintLabels.h"

#include "PdfTools.h"
#include "TestScheduler.h"

#include "platform/qt/PlatformErrors.h"

#include <cups/cups.h>

#include <QtTest>

using namespace TestScheduler;

namespace {

const QString LabelPrinter = "korvena-labels";

// Gives `count` labels that differ in piece number and text, numbered from 1; a count of 0 gives
// an empty list.
std::vector<PieceLabel> Labels(int count) {
    std::vector<PieceLabel> labels;
    for (int piece = 1; piece <= count; ++piece)
        labels.push_back({"П-7", piece, "Д1, рамка средняя " + std::to_string(piece), "цвет серебро", "706 мм", ""});
    return labels;
}

}  // namespace

class TestPrintLabels : public QObject {
    Q_OBJECT

    int lastJob_ = 0;

private slots:
    void init() {
        RemovePrintedPdfs();
        AddPrinter(LabelPrinter);
        // Taken before the print, so that only the test's own jobs are counted.
        lastJob_ = LastJobId();
    }

    void cleanup() {
        // The "removed" row has already deleted the printer, so a failure here is no fault.
        RunQuietly({"lpadmin", "-x", LabelPrinter});
        Restore();
    }

    void printsAtTheLabelSize_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("pageMm");
        // A roll carries one label per page, so pages equal labels. An A4 sheet of 3 × 8 holds 24,
        // so 30 labels fill one page and put 6 on a second.
        QTest::newRow("a roll of 58 × 40") << "58x40" << 3 << 3 << QSizeF(58, 40);
        QTest::newRow("a roll of 100 × 50") << "100x50" << 2 << 2 << QSizeF(100, 50);
        QTest::newRow("A4 sheets of 3 × 8") << "a4-3x8" << 30 << 2 << QSizeF(210, 297);
    }

    // On a printer that is not the default, which the user picked for labels.
    void printsAtTheLabelSize() {
        QFETCH(QString, size);
        QFETCH(int, labels);
        QFETCH(int, pages);
        QFETCH(QSizeF, pageMm);
        // The layout is dereferenced unchecked, so every size in the rows must be a name that
        // LabelLayoutNamed() knows.
        PrintLabels(LabelPrinter, Labels(labels), *LabelLayoutNamed(size.toStdString()));
        const QList<Job> jobs = JobsAfter(lastJob_);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].printer, LabelPrinter);
        QCOMPARE(jobs[0].state, int(IPP_JSTATE_COMPLETED));
        QCOMPARE(PrintedPdfs().size(), 1);
        const QString printed = PrintedPdfs().first();
        QCOMPARE(PdfPageCount(printed), pages);
        const QSizeF page = PdfPageSize(printed);
        // Millimetres to PDF points, 72 to the inch: 58 × 40 mm becomes about 164.4 × 113.4 pt.
        // The tolerance of 1.5 pt below is roughly half a millimetre.
        const QSizeF expected = pageMm * 72 / 25.4;
        QVERIFY2(qAbs(page.width() - expected.width()) < 1.5 && qAbs(page.height() - expected.height()) < 1.5,
                 qPrintable(QString("%1 x %2 pt").arg(page.width()).arg(page.height())));
    }

    void refusesAQueueThatCannotPrint_data() {
        QTest::addColumn<QString>("command");
        // A fragment looked for inside the error's text, not the whole message.
        QTest::addColumn<QString>("message");
        QTest::newRow("stopped") << "cupsdisable"
                                 << "is stopped";
        QTest::newRow("refusing jobs") << "cupsreject"
                                       << "is not accepting jobs";
        QTest::newRow("removed") << "lpadmin -x"
                                 << "There is no printer";
    }

    void refusesAQueueThatCannotPrint() {
        QFETCH(QString, command);
        QFETCH(QString, message);
        // Splitting at the space turns "lpadmin -x" into a command and its option; the printer's
        // name then follows as the last argument.
        Run(command.split(' ') + QStringList{LabelPrinter});
        try {
            PrintLabels(LabelPrinter, Labels(2), LabelLayout{});
            // Reached only when PrintLabels raised nothing. An exception of another type is not
            // caught here and fails the test as well.
            QFAIL("printed");
        } catch (const EInOutError& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        // The refusal must come before a job is created, so none may be left in the queue.
        QCOMPARE(JobsAfter(lastJob_).size(), 0);
    }
};

QTEST_MAIN(TestPrintLabels)
#include "tst_print_labels.moc"
