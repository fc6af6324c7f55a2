// The "Файл" label on the banner, its menu and the About area, through the real window
// (run under with-cups, so that printing from the menu reaches a real printer).
#include "platform/qt/ErrorBox.h"
#include "ui/uMain.h"

#include "TestScheduler.h"
#include "WindowFixture.h"

#include <cups/cups.h>

#include <QEnterEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace TestScheduler;

// Works on the window that init() opens and cleanup() closes, with form_ pointing into the fixture
// in between. The menu tests share openMenu() and choose(), so a real click on the label, the
// popup and the item's action are exercised as one chain.
class TestFileMenu : public QObject {
    Q_OBJECT

    WindowFixture window_;
    TForm1* form_ = nullptr;

    void openMenu() {
        QTest::mouseClick(form_->Label6, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(form_->PopupMenu1));
    }

    // Clicks the middle of the item's rectangle, so the menu has to be open already. Returning
    // only after it has closed lets the caller go on to check what the item did.
    void choose(QAction* item) {
        QMenu* menu = form_->PopupMenu1;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    }

private slots:
    void init() {
        window_.start();
        form_ = window_.form();
        RemovePrintedPdfs();
    }

    void cleanup() {
        form_ = nullptr;
        window_.finish();
    }

    void fileIsUnderlinedWhileThePointerIsOverIt() {
        QLabel* file = form_->Label6;
        QCOMPARE(file->text(), "Файл");
        // Enter and leave are sent by hand, so the outcome does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(file, &enter);
        QVERIFY(file->font().underline());
        QVERIFY(!file->font().bold() && !file->font().italic());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(file, &leave);
        QVERIFY(!file->font().underline());
    }

    // The menu's corner: window's outer corner + the label's place, and 28 pixels for a title bar.
    void menuOpensUnderFile() {
        form_->move(100, 60);
        QTRY_COMPARE(form_->pos(), QPoint(100, 60));
        openMenu();
        // The label sits at (7, 3) and is 13 pixels high, so with the window at (100, 60) the menu
        // belongs at x = 107 and y = 60 + 3 + 13 + 28 = 104.
        QCOMPARE(form_->PopupMenu1->pos(), QPoint(100 + 7, 60 + 3 + 13 + 28));
        const QStringList items = {form_->SaveResults1->text(), form_->Print1->text(), form_->Exit1->text()};
        QCOMPARE(items, QStringList({"Сохранить результаты", "Печать", "Выход"}));
        QTest::keyClick(form_->PopupMenu1, Qt::Key_Escape);
    }

    void menuStaysOnTheScreen() {
        const QRect screen = form_->screen()->availableGeometry();
        // About 20 pixels of the window stay on the screen in each direction, so a menu at its
        // usual corner, 44 pixels down, would fall below the edge.
        form_->move(screen.right() - 20, screen.bottom() - 20);
        openMenu();
        QVERIFY(screen.contains(form_->PopupMenu1->geometry()));
        QTest::keyClick(form_->PopupMenu1, Qt::Key_Escape);
    }

    void escapeClosesTheMenuAndRunsNothing() {
        const QString report = form_->MResults->toPlainText();
        const int lastJob = LastJobId();
        openMenu();
        QTest::keyClick(form_->PopupMenu1, Qt::Key_Escape);
        QTRY_VERIFY(!form_->PopupMenu1->isVisible());
        // Gives an action that is still queued time to run, or the checks below would pass too
        // early.
        QTest::qWait(100);
        QVERIFY(form_->isVisible());
        QCOMPARE(form_->MResults->toPlainText(), report);
        QCOMPARE(JobsAfter(lastJob).size(), 0);
    }

    void rightClickOpensNoMenu() {
        for (QWidget* widget :
             std::initializer_list<QWidget*>{form_->Label6, form_->Label7, form_->Image1, form_->GroupBox1})
            QTest::mouseClick(widget, Qt::RightButton);
        QTest::qWait(100);
        QVERIFY(!form_->PopupMenu1->isVisible());
    }

    void saveItemOpensTheSaveDialog() {
        QString title;
        // The handler has to be in place before the item is chosen, because a modal dialog holds
        // up the test until something closes it.
        window_.watchdog().expectModal(true);
        WhenModalAppears([&title](QWidget* dialog) {
            title = dialog->windowTitle();
            qobject_cast<QFileDialog*>(dialog)->reject();
        });
        openMenu();
        choose(form_->SaveResults1);
        QTRY_COMPARE(title, "Сохранить расчеты Korvena");
    }

    void printItemPrintsTheResults() {
        const int lastJob = LastJobId();
        openMenu();
        choose(form_->Print1);
        // Counting from the last job before the click keeps the printing of earlier tests out of
        // the result.
        const QList<Job> jobs = JobsAfter(lastJob);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].state, int(IPP_JSTATE_COMPLETED));
    }

    // The program's event loop ends with exit code 0 once "Выход" closes the window.
    void exitEndsTheProgramWithoutAQuestion() {
        form_->MResults->setPlainText("edited, never saved");
        // The zero timer fires once exec() below is running. Choosing the item sooner would not
        // end that loop, since a quit before exec() has no effect on it.
        QTimer::singleShot(0, this, [this] {
            openMenu();
            choose(form_->Exit1);
        });
        // If the item does not end the loop, this does so after five seconds with code 1, and the
        // comparison fails instead of hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form_->isVisible());
    }

    void aboutAreaShowsTheAboutBox() {
        QVERIFY(form_->Label7->text().isEmpty());
        QCOMPARE(form_->Label7->geometry(), QRect(304, 3, 33, 18));
        SeenMessageBox about;
        window_.watchdog().expectModal(true);
        // Set up before the click, which may not return until the box is closed.
        CloseNextMessageBox(about);
        QTest::mouseClick(form_->Label7, Qt::LeftButton);
        QVERIFY(about.seen);
        QCOMPARE(about.text, "Расчетный калькулятор Корвена\nПрограмма написана в https://korvena.org");
        QCOMPARE(about.icon, int(QMessageBox::NoIcon));
        QCOMPARE(about.buttons, QStringList({"OK"}));
        QCOMPARE(about.caption, ApplicationTitle());
    }
};

QTEST_MAIN(TestFileMenu)
#include "tst_file_menu.moc"
