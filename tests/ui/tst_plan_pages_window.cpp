// The cutting tab's plan saved as a PDF from the companion window, on a real X server: the bars'
// pages and the sheets' are numbered together, each under the date.

#include "ui/CuttingTab.h"
#include "ui/DiagramView.h"
#include "ui/PicturesWindow.h"
#include "ui/uMain.h"

#include "PdfTools.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Saves the plan of a four-door order through the companion window and reads the PDF back page by
// page, checking that bar pages and sheet pages share one numbering and that each carries today's
// date. init() clears the settings before starting the main window, and the test waits for the
// plan to settle before it saves.
class TestPlanPagesWindow : public QObject {
    Q_OBJECT

    WindowFixture window_;
    QTemporaryDir dir_;

private slots:
    // Must run before init() clears the settings, or the user's own would be wiped.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear();
        window_.start();
    }

    void cleanup() { window_.finish(); }

    void everyPageOfTheSavedPlanIsNumberedAmongAll() {
        TForm1* form = window_.form();
        form->CBDoorsAmount->setCurrentText("4");
        form->SketchAndCutting1->trigger();
        PicturesWindow* pictures = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<PicturesWindow*>(window)) pictures = found;
        QVERIFY(pictures && QTest::qWaitForWindowExposed(pictures));
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        QVERIFY(QTest::qWaitFor([pictures] { return !pictures->Cutting->planning(); }, 30000));
        // Without sheets the file would hold only bar pages, and the numbering across both parts
        // would go untested.
        QVERIFY(pictures->Cutting->Diagram->sheets());

        const QString path = dir_.filePath("plan.pdf");
        pictures->savePdf(path);
        const QStringList pages = PdfPageTexts(path);
        QVERIFY(pages.size() >= 2);
        // Exactly one page is headed as sheets, so with at least two pages in all the rest belong
        // to the bars.
        QCOMPARE(pages.filter("раскрой листов").size(), 1);
        const QString date = "Дата: " + QDate::currentDate().toString("dd.MM.yyyy");
        // Counts from 1 as the printed numbers do: in a file of two pages, pages[0] must read
        // "Страница 1 из 2".
        for (qsizetype number = 1; number <= pages.size(); ++number) {
            const QString& page = pages[number - 1];
            QVERIFY2(page.contains(date), qPrintable(page));
            QVERIFY2(page.contains(QString("Страница %1 из %2").arg(number).arg(pages.size())), qPrintable(page));
        }
    }
};

QTEST_MAIN(TestPlanPagesWindow)
#include "tst_plan_pages_window.moc"
