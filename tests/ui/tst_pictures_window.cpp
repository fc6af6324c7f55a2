// The companion window of pictures, through the real main window (run under with-cups, so that
// its printing reaches a real printer).
#include "ui/CuttingSettings.h"
#include "ui/CuttingTab.h"
#include "ui/DiagramView.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"
#include "ui/SketchView.h"
#include "ui/uMain.h"

#include "PdfTools.h"
#include "TestFiles.h"
#include "TestScheduler.h"
#include "WindowFixture.h"

#include <cups/cups.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace TestScheduler;

namespace {

// Searches the application's top-level widgets, so it needs no pointer from the main window and
// also serves to prove that no companion exists yet. Returns null when none is found, and the
// first match otherwise.
PicturesWindow* OpenCompanion() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* pictures = qobject_cast<PicturesWindow*>(window)) return pictures;
    return nullptr;
}

}  // namespace

// Drives the companion window from the main window's own controls and checks what its three tabs
// (sketch, cutting, quote) show, store, save and print. Each test starts from cleared settings and
// a fresh main window made by init(), opens the companion, changes inputs on form_ and reads the
// result from the companion's public widgets. The sketch and the quote are compared straight after
// an input changes, while cutting plans arrive later, so those tests wait with PlanSettles()
// before they read the diagram.
class TestPicturesWindow : public QObject {
    Q_OBJECT

    WindowFixture window_;
    // Borrowed from window_ and valid only between init() and cleanup().
    TForm1* form_ = nullptr;
    // One folder for the whole run, not one per test: prices.csv and cutting.pdf are written by
    // more than one test, so a file merely being there proves nothing about the current one.
    QTemporaryDir dir_;

    // Goes the user's way: a click on the label opens the popup, and a second click lands in the
    // middle of the item's rectangle. The popup must be exposed before that rectangle is clicked,
    // and the last wait lets it close before the caller looks at window activation.
    void chooseSketchItem() {
        QTest::mouseClick(form_->Label6, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(form_->PopupMenu1));
        QMenu* menu = form_->PopupMenu1;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(form_->SketchAndCutting1).center());
        QTRY_VERIFY(!menu->isVisible());
    }

    // Triggers the action directly, without the mouse, for tests that are not about the menu.
    // Returns null both when no companion appears and when it is not exposed in time, so callers
    // check the result before using it.
    PicturesWindow* openCompanion() {
        form_->SketchAndCutting1->trigger();
        PicturesWindow* pictures = OpenCompanion();
        if (pictures && !QTest::qWaitForWindowExposed(pictures)) return nullptr;
        return pictures;
    }

    // The reference points into the sketch now in the view, so call this again after each input
    // change instead of keeping the result. A sketch must be shown.
    const TOrderParams& sketched(PicturesWindow* pictures) { return pictures->Sketch->sketch()->order.params; }

    // Waits for the cutting tab's plans in hand; false when they take too long.
    // A small price list: the window's order costs 13 411,27 with its 1,2 % markup and 1 % discount.
    QString writePriceList() {
        const QString path = dir_.filePath("prices.csv");
        WriteFile(path,
                  "код;наименование;ед.;цена\n"
                  "guide_upper;Направляющая верхняя;м;333,33\nguide_lower;Направляющая нижняя;м;333,33\n"
                  "vertical_H;Профиль Н;м;500\nframe_upper;Рамка верхняя;м;200\nframe_lower;Рамка нижняя;м;200\n"
                  "fill_4;Стекло;м²;1 000\nwheel_set;Ролики;шт.;750\nseal;Уплотнитель;м;3,00\n"
                  "work_door;Сборка;шт.;1 500\nmarkup_percent;;%;1,2\ndiscount_percent;;%;1\n");
        // The settings are what lead the quote tab to the file, so callers write them before
        // opening the companion. The 10 comes back on the customer's page as the days the quote is
        // valid.
        SaveQuoteSettings({path, "Мастерская «Дверь»", "+7 000 000-00-00", 10});
        return path;
    }

    static bool PlanSettles(PicturesWindow* pictures) {
        // qWaitFor keeps the event loop running, which lets a plan finished on the worker thread
        // be delivered. It returns false if planning still goes on after 30 seconds.
        return QTest::qWaitFor([pictures] { return !pictures->Cutting->planning(); }, 30000);
    }

    // The vertical profiles the plan shown cuts.
    static std::int64_t PlannedVerticals(PicturesWindow* pictures) {
        std::int64_t count = 0;
        // Sums the piece counts of the kind "vertical_h" only. The tests expect two per door: 4
        // for two doors, 6 for three, 8 for four. A plan must be shown, so callers wait with
        // PlanSettles() first.
        for (const KindPlan& kind : pictures->Cutting->Diagram->plan()->kinds)
            if (kind.kind == "vertical_h")
                for (const PlanPieces& pieces : kind.pieces) count += pieces.count;
        return count;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);  // the user's own settings stay untouched
        QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear();
    }

    // The settings are cleared before the window starts, so nothing remembered by an earlier test
    // can reach it. Old printed PDFs are removed so that a count of one means this test's own
    // print.
    void init() {
        QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).clear();
        window_.start();
        form_ = window_.form();
        RemovePrintedPdfs();
    }

    void cleanup() {
        // Dropped before finish() takes the window down, so no stale pointer is left between
        // tests.
        form_ = nullptr;
        window_.finish();
    }

    void nothingOfTheCompanionExistsUntilItIsOpened() {
        QCOMPARE(form_->SketchAndCutting1->text(), "Эскиз и раскрой…");
        QVERIFY(!OpenCompanion());
    }

    void menuItemOpensTheCompanionAndASecondTimeRaisesIt() {
        chooseSketchItem();
        PicturesWindow* pictures = OpenCompanion();
        QVERIFY(pictures);
        QVERIFY(QTest::qWaitForWindowActive(pictures));
        QCOMPARE(pictures->windowTitle(), "Эскиз и раскрой — Korvena");
        QVERIFY(!pictures->isModal() && !QApplication::activeModalWidget());
        // Differing minimum and maximum sizes mean that the user can resize the window.
        QVERIFY(pictures->minimumSize() != pictures->maximumSize());
        QCOMPARE(pictures->Tabs->tabText(0), "Эскиз");
        QCOMPARE(pictures->SavePdfButton->text(), "Сохранить PDF…");
        QCOMPARE(pictures->PrintButton->text(), "Печать");
        QCOMPARE(sketched(pictures).DoorsAmount, 2);

        // The main window takes the focus first; otherwise the companion would still be active and
        // the second choice would prove nothing about raising it. The same pointer afterwards
        // shows that no second window was made.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        chooseSketchItem();
        QCOMPARE(OpenCompanion(), pictures);
        QVERIFY(QTest::qWaitForWindowActive(pictures));
    }

    void followsTheInputsAndKeepsItsPictureOnAConversionError() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        // The order in the sketch changes within setCurrentText(), but the repaint comes through
        // the event loop, hence a direct comparison for the one and a wait for the other.
        QSignalSpy painted(pictures->Sketch, &SketchView::painted);
        form_->CBDoorsAmount->setCurrentText("4");
        QCOMPARE(sketched(pictures).DoorsAmount, 4);
        QVERIFY(painted.wait(2000));

        SeenMessageBox error;
        // Both calls must come before setText(): the message box opens inside it and blocks until
        // it is closed, so nothing after that line could close it.
        window_.watchdog().expectModal(true);
        CloseNextMessageBox(error);
        form_->SEWidth->setText("1-2");
        QVERIFY(error.seen);
        // "1-2" is no number, so the sketch keeps the last good order: the four doors chosen above
        // and the width of 1200 from before the edit.
        QCOMPARE(sketched(pictures).DoorsAmount, 4);
        QCOMPARE(sketched(pictures).OpeningWidth, 1200);

        form_->SEWidth->setText("1500");
        QCOMPARE(sketched(pictures).OpeningWidth, 1500);
    }

    // Below the bars, the fill panels on sheets of the size, kerf and trim of their fill's fields (4 mm here),
    // remembered.
    void cuttingTabPlansTheSheetsWithTheRememberedSettings() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        QVERIFY(PlanSettles(pictures));
        CuttingTab* cutting = pictures->Cutting;
        QVERIFY(cutting->Diagram->sheets());
        QCOMPARE(cutting->Diagram->sheets()->materials.size(), std::size_t(1));

        // Only three of the fields are set. Trim is left alone on purpose, so that the checks
        // below can tell a value never given from one that was stored.
        cutting->Sheets[0].Length->setValue(3000);
        cutting->Sheets[0].Width->setValue(2000);
        cutting->Sheets[0].Kerf->setValue(2);
        QVERIFY(PlanSettles(pictures));
        // Taken only after the new plan has settled; before that the diagram could still hold the
        // sheets of the earlier settings.
        const MaterialPlan& material = cutting->Diagram->sheets()->materials.front();
        QCOMPARE(material.kerf, 2);
        QCOMPARE(material.sheets.front().size, (SheetSize{3000, 2000}));
        std::size_t panels = 0;
        for (const PlannedSheet& sheet : material.sheets) panels += sheet.panels.size();
        // Two doors with one fill panel each, counted over all sheets, because the panels need not
        // share one.
        QCOMPARE(panels, std::size_t(2));
        const CuttingSettings stored = LoadCuttingSettings();
        QCOMPARE(stored.sheets[0].length, 3000);
        QCOMPARE(stored.sheets[0].kerf, 2);
        QCOMPARE(stored.sheets[0].trim, std::nullopt);
        // A second tab reads its fields from the stored settings, so it stands for the next start
        // of the program. The trim that was never stored shows as the spin box's minimum.
        CuttingTab again;
        QCOMPARE(again.Sheets[0].Width->value(), 2000);
        QCOMPARE(again.Sheets[0].Trim->value(), again.Sheets[0].Trim->minimum());
    }

    void cuttingTabPlansTheOrderWithTheRememberedSettings() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        QVERIFY(!pictures->Cutting->Diagram->plan());  // no plan is made while the sketch is in front
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        QCOMPARE(pictures->Tabs->tabText(1), "Раскрой");
        QVERIFY(PlanSettles(pictures));
        QVERIFY(pictures->Cutting->Diagram->plan());
        QCOMPARE(PlannedVerticals(pictures), 4);
        QCOMPARE(pictures->Cutting->Kerf->value(), 4);

        form_->CBDoorsAmount->setCurrentText("3");
        QVERIFY(PlanSettles(pictures));
        QCOMPARE(PlannedVerticals(pictures), 6);
        pictures->Cutting->Kerf->setValue(3);
        pictures->Cutting->StockLength->setValue(6000);
        QVERIFY(PlanSettles(pictures));
        QCOMPARE(pictures->Cutting->Diagram->plan()->settings.kerf, 3);
        // Confirms that test mode is in force, and so that the values read back below come from
        // the test's settings file and not the user's.
        QVERIFY(QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).fileName().contains(".qttest"));
        const CuttingSettings stored = LoadCuttingSettings();
        QCOMPARE(stored.kerf, 3);
        QCOMPARE(stored.stockLength, 6000);
        QCOMPARE(CuttingTab().Kerf->value(), 3);

        const QString path = dir_.filePath("cutting.pdf");
        pictures->savePdf(path);
        QVERIFY(PdfLayoutLines(path).join('\n').contains("раскрой профиля"));
    }

    void cuttingTabPlansOffTheWindowsThreadAndShowsOnlyTheNewestPlan() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        CuttingTab* cutting = pictures->Cutting;
        // The spy is in place before the tab is shown, since that is what requests the first plan;
        // a spy made later could miss a signal.
        QSignalSpy shown(cutting, &CuttingTab::planShown);
        pictures->Tabs->setCurrentWidget(cutting);
        QVERIFY(!cutting->Diagram->plan());  // the request returned before its plan was made
        QVERIFY(cutting->PlanningLabel->isVisible());
        QCOMPARE(cutting->PlanningLabel->text(), "Идёт расчёт раскроя…");

        // Orders changed while the first plan runs: only the last one's plan is shown.
        form_->CBDoorsAmount->setCurrentText("3");
        form_->CBDoorsAmount->setCurrentText("4");
        QVERIFY(PlanSettles(pictures));
        // Three plans were requested, for two, three and four doors, yet planShown came once. The
        // eight verticals below show that it was the plan for four doors.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(PlannedVerticals(pictures), 8);
        QVERIFY(!cutting->PlanningLabel->isVisible());
    }

    // An order whose door frames come out of no length cannot be planned; the tab says why, in Russian.
    void cuttingTabSaysInRussianWhyAnOrderCannotBePlanned() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        form_->SEWidth->setText("100");
        QVERIFY(PlanSettles(pictures));
        QVERIFY(!pictures->Cutting->Diagram->plan());
        QCOMPARE(pictures->Cutting->Diagram->message(),
                 "Верхняя рамка двери: длина -2 мм; для этого заказа нельзя отрезать ни одной детали");
    }

    void savingTheCuttingTabWaitsForThePlanOfTheCurrentOrder() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        QVERIFY(PlanSettles(pictures));

        form_->CBDoorsAmount->setCurrentText("3");
        // True at once, because the input change itself starts the planning. The test does not
        // wait before saving, so planning being over right after savePdf() shows that savePdf()
        // did the waiting.
        QVERIFY(pictures->Cutting->planning());
        pictures->savePdf(dir_.filePath("cutting.pdf"));
        QVERIFY(!pictures->Cutting->planning());
        QCOMPARE(PlannedVerticals(pictures), 6);
    }

    void closingWhileAPlanRunsEndsCleanly() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        QVERIFY(pictures->Cutting->planning());
        form_->close();  // cleanup() then destroys both windows with the plan still running
    }

    // Each row gives a remembered length and the one expected back, where 0 stands for no length
    // of its own. 100 and 20000 lie outside the accepted range and come back as 0, while 6000
    // survives.
    void stockLengthStepsFromTheUsualLengthsToOnesAWorkshopUses_data() {
        QTest::addColumn<qint64>("remembered");
        QTest::addColumn<qint64>("restored");
        QTest::newRow("usual") << qint64(0) << qint64(0);
        QTest::newRow("one length") << qint64(6000) << qint64(6000);
        QTest::newRow("too short") << qint64(100) << qint64(0);
        QTest::newRow("too long") << qint64(20000) << qint64(0);
    }

    void stockLengthStepsFromTheUsualLengthsToOnesAWorkshopUses() {
        QFETCH(qint64, remembered);
        QFETCH(qint64, restored);
        SaveCuttingSettings({remembered, 4, 10});
        // value_or(0) maps an absent length to the table's 0, so one comparison serves every row.
        QCOMPARE(LoadCuttingSettings().stockLength.value_or(0), restored);
        CuttingTab tab;
        if (restored == 0) {
            QCOMPARE(tab.StockLength->text(), "обычная (6000 и 5400)");
            tab.StockLength->stepUp();
            // One step up from the usual lengths lands on 3000, and the step alone stores it, with
            // no separate save.
            QCOMPARE(tab.StockLength->value(), 3000);
            QCOMPARE(LoadCuttingSettings().stockLength, 3000);
        } else {
            QCOMPARE(tab.StockLength->value(), restored);
        }
    }

    void quoteTabFollowsTheInputsAndNamesABadPriceList() {
        const QString prices = writePriceList();
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        QuoteTab* quote = pictures->Quote;
        QCOMPARE(pictures->Tabs->tabText(2), "Смета");
        pictures->Tabs->setCurrentWidget(quote);
        QCOMPARE(quote->Workshop->text(), "Мастерская «Дверь»");
        QCOMPARE(quote->Total->text(), "Итого: 13 411,27 руб.");
        // One row for each of the nine priced codes in the list; the markup and discount lines go
        // into the total and get no row.
        QCOMPARE(quote->Table->rowCount(), 9);
        QCOMPARE(quote->Table->item(7, 4)->text(), "39,71");  // 13 235 mm at 3,00: half a kopeck up

        form_->CBDoorsAmount->setCurrentText("3");
        QCOMPARE(quote->Total->text(), "Итого: 18 078,42 руб.");

        // The list is read again once it changes; a bad row is named in the tab, with no error box.
        WriteFile(prices, Contents(prices) + "frame_side;Рамка боковая;м;100\n");
        form_->CBDoorsAmount->setCurrentText("2");
        QVERIFY(!quote->quote());
        QCOMPARE(quote->Message->text(), "Смета не составлена: " + prices + ":13: неизвестный код «frame_side»");
        QCOMPARE(quote->Table->rowCount(), 0);
        QVERIFY(quote->Total->text().isEmpty());
        form_->SEWidth->setText("1500");  // the main window works on
        QCOMPARE(sketched(pictures).OpeningWidth, 1500);
    }

    void quoteTabSavesAndPrintsTheCustomersPageWithTheTotal() {
        writePriceList();
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        pictures->Tabs->setCurrentWidget(pictures->Quote);
        const QString path = dir_.filePath("quote.pdf");
        pictures->savePdf(path);
        const QString text = PdfLayoutLines(path).join('\n');
        QVERIFY(text.contains("Мастерская «Дверь»"));
        QVERIFY(text.contains("Смета действительна 10 дн."));
        QVERIFY(text.contains("Итого: 13 411,27 руб."));

        // The print button prints the same page.
        const int lastJob = LastJobId();
        QTest::mouseClick(pictures->PrintButton, Qt::LeftButton);
        const QList<Job> jobs = JobsAfter(lastJob);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].state, int(IPP_JSTATE_COMPLETED));
        QCOMPARE(PrintedPdfs().size(), 1);
        QCOMPARE(PdfPageCount(PrintedPdfs().first()), 1);  // what it prints is checked through the saved PDF
    }

    void closesWithTheMainWindow() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures && pictures->isVisible());
        // The companion is a top-level window of its own, so it would stay on screen if the main
        // window's closing did not reach it. It is hidden here but not yet destroyed, which is why
        // the pointer can still be asked.
        form_->close();
        QVERIFY(!pictures->isVisible());
    }

    void printButtonPrintsTheTabShown() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        const int lastJob = LastJobId();
        QTest::mouseClick(pictures->PrintButton, Qt::LeftButton);
        const QList<Job> jobs = JobsAfter(lastJob);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].state, int(IPP_JSTATE_COMPLETED));
        QCOMPARE(PrintedPdfs().size(), 1);
        QCOMPARE(PdfPageCount(PrintedPdfs().first()), 1);

        // The cutting tab prints too (what it prints is checked through its PDF file).
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        // Clears the sketch's print, so that the single PDF found below can only be the cutting
        // tab's.
        RemovePrintedPdfs();
        const int sketchJob = LastJobId();
        // No wait for the plan comes before this click; the two pages expected below need the
        // finished plan, bars and sheets.
        QTest::mouseClick(pictures->PrintButton, Qt::LeftButton);
        const QList<Job> cuttingJobs = JobsAfter(sketchJob);
        QCOMPARE(cuttingJobs.size(), 1);
        QCOMPARE(cuttingJobs[0].state, int(IPP_JSTATE_COMPLETED));
        QCOMPARE(PrintedPdfs().size(), 1);
        // The bars on one page, the fill panels' sheet on the next.
        QCOMPARE(PdfPageCount(PrintedPdfs().first()), 2);
    }

    void savePdfButtonWritesTheShownTab() {
        PicturesWindow* pictures = openCompanion();
        QVERIFY(pictures);
        const QString path = dir_.filePath("sketch");  // ".pdf" is added
        window_.watchdog().expectModal(true);
        // Set up before the click, because the file dialog runs its own event loop and the click
        // may not return until the dialog is closed.
        WhenModalAppears([path](QWidget* modal) {
            // A modal window without a file name field is not the save dialog; closing it makes
            // the test fail on the absent file instead of hanging.
            if (!FileNameField(modal)) return modal->close(), void();
            EnterFileNameAndConfirm(modal, path);
        });
        QTest::mouseClick(pictures->SavePdfButton, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(path + ".pdf"));
        QCOMPARE(PdfPageCount(path + ".pdf"), 1);
    }
};

QTEST_MAIN(TestPicturesWindow)
#include "tst_pictures_window.moc"
