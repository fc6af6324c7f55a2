/*
 * Drives the main form through simulated keys, clicks and clipboard pastes, then checks the
 * results box, the fields and the dialogs that appear. Before each test function or data row, init
 * starts the fixture and takes its form; cleanup lets the form go afterwards. Slots ending in
 * _data supply the rows for the test of the same name. An error box blocks the call that raised
 * it, so the helpers above the class answer boxes from a timer that keeps firing inside the box's
 * own event loop. Tests that expect a dialog tell the fixture's watchdog first.
 */
#include "DefaultReport.h"
#include "SpinButtons.h"
#include "Typing.h"
#include "WindowFixture.h"
#include "platform/qt/ErrorBox.h"
#include "platform/qt/MemoLines.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QMessageBox>
#include <QTextBlock>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// As the results box holds it: the report's lines, the last one's line end included.
const QString kDefaultReport = QString::fromUtf8(kDefaultReportText);

using FormAction = std::function<void(TForm1&)>;

// The value a report line gives after its label and dots; a null string when there is no such line.
QString ReportValue(const TForm1& form, const QString& label) {
    // The label is escaped because labels such as "Количество дверей, шт." contain characters with
    // a meaning in a pattern. After the label come a space, a run of dots and, optionally, a space
    // with the value: "Ширина проема, мм ..... 120" gives "120", while a line that stops after the
    // dots still matches and gives an empty value.
    const QRegularExpression line("^" + QRegularExpression::escape(label) + " \\.*(?: (.*))?$");
    // The first matching line wins, so a label has to be given whole, up to the space before the
    // dots.
    for (const QString& text : form.MResults->toPlainText().split('\n'))
        if (const auto match = line.match(text); match.hasMatch()) return match.captured(1);
    return {};
}

// The text arrives as one edit, replacing any selection, so a bad text brings up one error box
// where typing it key by key could bring up several. The clipboard's previous content is lost.
void Paste(TSpinEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Runs the action and closes every message box it opens; returns their texts.
QStringList MessagesDuring(const std::function<void()>& action) {
    QStringList texts;
    QTimer poll;
    // The lambda holds references to locals; the connection ends with the timer, which is
    // destroyed before the list it writes to.
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            // Title and text are joined in the same form that ConversionError builds, so the two
            // can be compared directly.
            texts << box->windowTitle() + " | " + box->text();
            // Clicking the first button ends the box's event loop and lets the blocked action go
            // on.
            box->buttons().value(0)->click();
        }
    });
    // The timer has to run before the action starts, since the action does not return while a box
    // is open.
    poll.start(10);
    action();
    // Leaves time for several more polls, so a box that opens just after the action returns is
    // still caught and closed.
    QTest::qWait(50);
    return texts;
}

// A click on the field's up button as the platform delivers it: the press, then the release,
// which goes to the error box when the press's step showed one. Returns the boxes' texts.
QStringList ClickThroughErrorBox(TSpinEdit& field) {
    // Events sent to the QWindow pass through Qt's own dispatch, which picks the receiving widget
    // and respects an open modal box. Events sent straight to the field would skip that choice.
    QWindow* window = field.window()->windowHandle();
    const QPoint up = field.mapTo(field.window(), SpinButtonCentre(field, QStyle::SC_SpinBoxUp));
    bool released = false;
    // Two places may send the release: the timer while a box is open, or the code after the press.
    // The flag lets the first one send it and turns the second into a no-op.
    const auto release = [&] {
        if (!std::exchange(released, true)) QTest::mouseRelease(window, Qt::LeftButton, {}, up);
    };
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            // The release has to go out before the box is closed, otherwise it would reach the
            // field and not the box.
            release();
            texts << box->windowTitle() + " | " + box->text();
            box->buttons().value(0)->click();
        }
    });
    poll.start(10);
    // When the step shows a box, this call returns only after the timer has closed it, so the
    // release cannot wait for the next line.
    QTest::mousePress(window, Qt::LeftButton, {}, up);
    release();
    QTest::qWait(50);
    return texts;
}

// The text appears in quotes as the field holds it, after any cut to four characters: pasting
// "abcdef" is reported as 'abcd'.
QString ConversionError(const QString& text) {
    return ApplicationTitle() + " | '" + text + "' is not a valid integer value.";
}

}  // namespace

// Makes the function type known to Qt's meta-type system, which a test data column requires. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FormAction)

class TestMainWindow : public QObject {
    Q_OBJECT

    WindowFixture window_;
    // Borrowed from the fixture and valid from init to cleanup; nothing here deletes it.
    TForm1* form_ = nullptr;

    // A user's edit of the results box, which only a recalculation replaces.
    void editResults() {
        // A failed check in this helper returns from the helper alone: the test is marked as
        // failed, but its remaining lines still run.
        form_->MResults->setFocus();
        QTest::keyClick(form_->MResults, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form_->MResults, Qt::Key_Return);
        QTest::keyClicks(form_->MResults, "note");
        QVERIFY(form_->MResults->toPlainText().endsWith("\nnote"));
    }

    // The typed tail serves as a marker. A recalculation rewrites the whole box, so a missing tail
    // proves that one happened even where the new report would read the same.
    bool resultsStillEdited() const { return form_->MResults->toPlainText().endsWith("\nnote"); }

private slots:
    void init() {
        window_.start();
        form_ = window_.form();
    }

    void cleanup() {
        // Cleared before the fixture finishes, so the pointer never refers to a form that may be
        // gone.
        form_ = nullptr;
        window_.finish();
    }

    void firstReportIsThereBeforeTheWindowShows() {
        // A separate form, because the fixture's one has already been started and could not show
        // the state before the first show.
        TForm1 form;
        QVERIFY(form.MResults->toPlainText().isEmpty());
        form.show();
        // Compared straight after show() returns, before waiting for the window to appear: the
        // report has to be filled in during that call, not by a later event.
        QCOMPARE(form.MResults->toPlainText(), kDefaultReport);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Each report line fits the box: 21 lines on screen, none wrapped, and the empty line
        // after the final line end.
        QCOMPARE(form.MResults->document()->blockCount(), 22);
        // A text block is one line of the report, and its line count exceeds 1 when the box is too
        // narrow and wraps it.
        for (QTextBlock block = form.MResults->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.lineCount() == 1, qPrintable(block.text()));
        QVERIFY(form.MResults->document()->lastBlock().text().isEmpty());
    }

    // Ctrl+End lands on the empty line after the report, so a note starts on a line of its own:
    // in the box, and so in the saved file and the printout.
    void aNoteTypedAtTheEndStartsOnItsOwnLine() {
        form_->MResults->setFocus();
        QTest::keyClick(form_->MResults, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form_->MResults, "note");
        // Nothing separates the two parts because the report already ends with a line end.
        QCOMPARE(form_->MResults->toPlainText(), kDefaultReport + "note");
        const QStringList lines = MemoLines(*form_->MResults);
        QCOMPARE(lines.size(), 22);
        // Index 20 is the last of the 21 report lines, so the note at index 21 has neither merged
        // with it nor left an empty line between.
        QCOMPARE(lines.at(20), kDefaultReport.split('\n').at(20));
        QCOMPARE(lines.at(21), "note");
    }

    void theUneditedReportPrintsItsLinesOnly() {
        // Without chopping the final line end, the split would give a 22nd, empty entry. MemoLines
        // has to drop that empty last line here, yet keep the last line once a note stands on it.
        QCOMPARE(MemoLines(*form_->MResults), kDefaultReport.chopped(1).split('\n'));
    }

    void windowAsItOpens() {
        QCOMPARE(form_->windowTitle(), "Расчетный калькулятор Korvena");
        QCOMPARE(form_->size(), QSize(337, 535));
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QCOMPARE(form_->frameGeometry().topLeft(), QPoint(0, 0));
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form_->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(QApplication::focusWidget(), form_->CBUseShlegel);
        // QFontInfo tells which font is really in use, whereas the QFont itself would just repeat
        // the one asked for.
        QCOMPARE(QFontInfo(form_->font()).family(), "Tahoma");
        QVERIFY(QFontInfo(form_->MResults->font()).fixedPitch());
        QVERIFY(!form_->MResults->isReadOnly());
        QCOMPARE(form_->MResults->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form_->Button1->text(), "Сохранить результаты");
        QCOMPARE(form_->Button2->text(), "Печать");
        QCOMPARE(form_->SaveResults1->text(), "Сохранить результаты");
        const QList<QAction*> items = form_->PopupMenu1->actions();
        QCOMPARE(items.size(), 7);
        // Index 5 is left out because it is the separator, checked on its own below.
        QCOMPARE((QList<QAction*>{items[0], items[1], items[2], items[3], items[4], items[6]}),
                 (QList<QAction*>{form_->SaveResults1, form_->Print1, form_->SketchAndCutting1, form_->OrderBook1,
                                  form_->NewOrder1, form_->Exit1}));
        QVERIFY(items[5]->isSeparator());
        QCOMPARE(form_->OrderBook1->text(), "Книга заказов…");
        QCOMPARE(form_->NewOrder1->text(), "Новый заказ");
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        // The object name doubles as the row's tag, so a failure names the control. Positions are
        // relative to the parent given in the row.
        const auto row = [](const char* name, const char* parent, int x, int y, int w, int h) {
            QTest::newRow(name) << name << parent << QRect(x, y, w, h);
        };
        row("Image1", "Form1", 0, 0, 337, 97);
        row("Label6", "Form1", 7, 3, 26, 13);
        row("Label7", "Form1", 304, 3, 33, 18);
        row("GroupBox1", "Form1", 8, 95, 160, 66);
        row("CBUseShlegel", "GroupBox1", 11, 44, 137, 17);
        row("CBProfileType", "GroupBox1", 11, 17, 137, 21);
        row("GroupBox2", "Form1", 176, 94, 153, 66);
        row("Label1", "GroupBox2", 10, 19, 63, 13);
        row("Label2", "GroupBox2", 10, 41, 60, 13);
        row("SEWidth", "GroupBox2", 88, 17, 54, 22);
        row("SEHeight", "GroupBox2", 88, 39, 54, 22);
        row("GroupBox3", "Form1", 8, 166, 321, 45);
        row("Label3", "GroupBox3", 9, 21, 79, 13);
        row("Label4", "GroupBox3", 169, 21, 81, 13);
        row("CBDoorsAmount", "GroupBox3", 94, 17, 54, 21);
        row("CBMiddleFrame", "GroupBox3", 256, 17, 54, 21);
        row("GroupBox4", "Form1", 8, 219, 321, 28);
        row("Label5", "GroupBox4", 11, 7, 111, 13);
        row("RBFillWidth1", "GroupBox4", 132, 6, 41, 17);
        row("RBFillWidth2", "GroupBox4", 200, 6, 41, 17);
        row("RBFillWidth3", "GroupBox4", 262, 6, 43, 17);
        row("GroupBox5", "Form1", 8, 251, 321, 246);
        row("MResults", "GroupBox5", 11, 24, 299, 209);
        row("Button1", "Form1", 105, 503, 144, 25);
        row("Button2", "Form1", 255, 503, 75, 25);
    }

    // Captions may widen a control for the stand-in font; nothing else moves.
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        // The search goes through nested children too, so the parent is checked separately: a
        // control moved into another group box would still be found here.
        const auto* widget = form_->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
        // The width may grow by up to 14 pixels. Label6, given as 26, passes from 26 to 40 and
        // fails at 41.
        QVERIFY2(widget->width() <= geometry.width() + 14, qPrintable(QString::number(widget->width())));
    }

    void captionsAreNotCutAndControlsDoNotOverlap() {
        for (const auto* box : form_->findChildren<QGroupBox*>()) {
            // Direct children alone are taken, which keeps the inner parts of combined controls,
            // such as the line edit inside a field, from counting as overlaps.
            const QWidgetList controls = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (const QWidget* control : controls) {
                // The width test binds labels and buttons, check boxes and radio buttons included,
                // since their size hint follows the caption. Other controls pass it at any width.
                QVERIFY2(control->width() >= control->sizeHint().width() ||
                             !(qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)),
                         qPrintable(control->objectName()));
                // A child's geometry is in its parent's coordinates, so it can be compared with
                // the box's own rectangle directly.
                QVERIFY2(box->rect().contains(control->geometry()), qPrintable(control->objectName()));
                for (const QWidget* other : controls)
                    QVERIFY2(other == control || !other->geometry().intersects(control->geometry()),
                             qPrintable(control->objectName() + " overlaps " + other->objectName()));
            }
        }
    }

    void tabOrder_data() {
        QTest::addColumn<QString>("checkedFill");
        QTest::newRow("4 mm checked") << "RBFillWidth1";
        QTest::newRow("10 mm checked") << "RBFillWidth3";
    }

    void tabOrder() {
        QFETCH(QString, checkedFill);
        // Tab stops at the checked radio button and passes over its neighbours, so the expected
        // order depends on which one is checked.
        form_->findChild<QRadioButton*>(checkedFill)->click();
        form_->CBUseShlegel->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // Ten presses visit eleven places counting the start, and the last equals the first, which
        // shows that the order closes into a ring. It also shows that the results box passes Tab
        // on and does not insert it.
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited,
                 (QStringList{"CBUseShlegel", "CBProfileType", "SEWidth", "SEHeight", "CBDoorsAmount", "CBMiddleFrame",
                              checkedFill, "MResults", "Button1", "Button2", "CBUseShlegel"}));
    }

    void everyInputRecalculates_data() {
        QTest::addColumn<FormAction>("change");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("schlegel ticked") << FormAction([](TForm1& f) {
            QTest::mouseClick(f.CBUseShlegel, Qt::LeftButton);
        }) << "Использование шлегеля"
                                         << "Да";
        QTest::newRow("schlegel by keyboard") << FormAction([](TForm1& f) {
            f.CBUseShlegel->setFocus();
            QTest::keyClick(f.CBUseShlegel, Qt::Key_Space);
        }) << "Использование шлегеля"
                                              << "Да";
        QTest::newRow("profile") << FormAction([](TForm1& f) { QTest::keyClick(f.CBProfileType, Qt::Key_Down); })
                                 << "Тип профиля"
                                 << "Профиль С";
        QTest::newRow("doors") << FormAction([](TForm1& f) { QTest::keyClick(f.CBDoorsAmount, Qt::Key_Down); })
                               << "Количество дверей, шт."
                               << "3";
        QTest::newRow("middle frames") << FormAction([](TForm1& f) { QTest::keyClick(f.CBMiddleFrame, Qt::Key_Down); })
                                       << "Средняя рамка, шт."
                                       << "1";
        // Backspace at the end turns 1200 into 120, so the report has to follow each edit without
        // waiting for the field to lose focus.
        QTest::newRow("width typed") << FormAction([](TForm1& f) {
            f.SEWidth->setFocus();
            QTest::keyClick(f.SEWidth, Qt::Key_End);
            QTest::keyClick(f.SEWidth, Qt::Key_Backspace);
        }) << "Ширина проема, мм"
                                     << "120";
        QTest::newRow("height stepped") << FormAction([](TForm1& f) { QTest::keyClick(f.SEHeight, Qt::Key_Up); })
                                        << "Высота проема, мм"
                                        << "2510";
        QTest::newRow("8 mm") << FormAction([](TForm1& f) { QTest::mouseClick(f.RBFillWidth2, Qt::LeftButton); })
                              << "Толщина заполнения, мм"
                              << "8";
        QTest::newRow("10 mm") << FormAction([](TForm1& f) { QTest::mouseClick(f.RBFillWidth3, Qt::LeftButton); })
                               << "Толщина заполнения, мм"
                               << "10";
    }

    // Each change replaces the whole text, the user's edits included.
    void everyInputRecalculates() {
        QFETCH(FormAction, change);
        QFETCH(QString, label);
        QFETCH(QString, value);
        // The edit comes before the change, so the marker's absence at the end can be put down to
        // that change.
        editResults();
        change(*form_);
        QCOMPARE(ReportValue(*form_, label), value);
        QVERIFY(!resultsStillEdited());
    }

    void whatIsNoChangeLeavesTheResultsAlone() {
        // Both fields are put at the ends of their ranges before the results are edited, because
        // setting the texts recalculates and would wipe the marker.
        form_->SEWidth->setText("9999");
        form_->SEHeight->setText("1");
        editResults();
        // These actions leave the inputs as they are: the 4 mm button is already checked, 9999
        // cannot step up and 1 cannot step down.
        QTest::mouseClick(form_->RBFillWidth1, Qt::LeftButton);
        QTest::keyClick(form_->SEWidth, Qt::Key_Up);
        QTest::keyClick(form_->SEHeight, Qt::Key_Down);
        // Entering and leaving a field whose number is in range has nothing to correct, so it must
        // not recalculate either.
        form_->SEWidth->setFocus();
        form_->CBUseShlegel->setFocus();
        QVERIFY(resultsStillEdited());
        QVERIFY(form_->RBFillWidth1->isChecked());
    }

    void savingLeavesTheResultsAlone() {
        editResults();
        window_.watchdog().expectModal(true);
        QString dialogClass;
        // Arranged before the click, as the click may not return while the dialog is open. The
        // lambda writes to a local of this test, so the test has to wait for it below.
        WhenModalAppears([&dialogClass](QWidget* dialog) {
            dialogClass = dialog->metaObject()->className();
            dialog->close();
        });
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // Keeps processing events until the dialog has been seen, which also covers one that opens
        // after the click returns.
        QTRY_VERIFY(!dialogClass.isEmpty());
        QCOMPARE(dialogClass, "QFileDialog");
        QVERIFY(resultsStillEdited());
    }

    void checkingAFillUnchecksTheOthers() {
        QTest::mouseClick(form_->RBFillWidth2, Qt::LeftButton);
        QVERIFY(!form_->RBFillWidth1->isChecked());
        QVERIFY(!form_->RBFillWidth3->isChecked());
        QCOMPARE(form_->GetFillWidth(), 8);
    }

    void tickingTheSchlegelTwiceGivesTheReportBack() {
        QTest::mouseClick(form_->CBUseShlegel, Qt::LeftButton);
        // Proves that the first click had an effect; without this, two clicks that did nothing
        // would pass the comparison below.
        QVERIFY(form_->MResults->toPlainText() != kDefaultReport);
        QTest::mouseClick(form_->CBUseShlegel, Qt::LeftButton);
        QCOMPARE(form_->MResults->toPlainText(), kDefaultReport);
    }

    void sizeFieldKeepsFourCharacters_data() {
        QTest::addColumn<FormAction>("edit");
        QTest::addColumn<QString>("expected");
        // The new digit goes in first and the excess falls off the end: "51200" is cut to "5120".
        // The next row makes "12007", whose cut gives back "1200".
        QTest::newRow("5 typed in front of 1200") << FormAction([](TForm1& f) {
            QTest::keyClick(f.SEWidth, Qt::Key_Home);
            QTest::keyClick(f.SEWidth, Qt::Key_5);
        }) << "5120";
        QTest::newRow("digit typed after four") << FormAction([](TForm1& f) {
            QTest::keyClick(f.SEWidth, Qt::Key_End);
            QTest::keyClick(f.SEWidth, Qt::Key_7);
        }) << "1200";
        QTest::newRow("six digits pasted into an empty field") << FormAction([](TForm1& f) {
            f.SEWidth->setText("");
            Paste(f.SEWidth, "123456");
        }) << "1234";
        // Three characters leave room for the digit, so nothing is cut: "120" becomes "1920". The
        // caret would normally stand at 2 after this, yet the test expects it at 4.
        QTest::newRow("digit typed in the middle of three") << FormAction([](TForm1& f) {
            f.SEWidth->setText("120");
            f.SEWidth->setCursorPosition(1);
            QTest::keyClick(f.SEWidth, Qt::Key_9);
        }) << "1920";
    }

    // The caret ends after the text, so typing goes on at the end.
    void sizeFieldKeepsFourCharacters() {
        QFETCH(FormAction, edit);
        QFETCH(QString, expected);
        form_->SEWidth->setFocus();
        edit(*form_);
        QCOMPARE(form_->SEWidth->text(), expected);
        QCOMPARE(form_->SEWidth->cursorPosition(), expected.size());
        QCOMPARE(ReportValue(*form_, "Ширина проема, мм"), expected);
    }

    void badTextShowsTheErrorAndKeepsTheReport() {
        form_->SEWidth->setFocus();
        // With the text selected, the dash replaces the whole number and does not add to it.
        form_->SEWidth->selectAll();
        window_.watchdog().expectModal(true);
        QCOMPARE(MessagesDuring([&] { TypeText(form_->SEWidth, "-"); }), QStringList{ConversionError("-")});
        QCOMPARE(form_->SEWidth->text(), "-");
        // The conversion has to fail before the box is touched, so the old report stays whole.
        QCOMPARE(form_->MResults->toPlainText(), kDefaultReport);

        // Every other change meets the same text until the field holds a number again.
        QCOMPARE(MessagesDuring([&] { form_->CBUseShlegel->click(); }), QStringList{ConversionError("-")});
        QCOMPARE(form_->MResults->toPlainText(), kDefaultReport);
        // Leaving the field neither reports nor corrects a text that is not a number; the
        // correction on leaving concerns numbers outside the range.
        QCOMPARE(MessagesDuring([&] { form_->CBProfileType->setFocus(); }), QStringList{});
        QCOMPARE(form_->SEWidth->text(), "-");
        QCOMPARE(MessagesDuring([&] { QTest::keyClick(form_->SEWidth, Qt::Key_Up); }), QStringList{});
        // A step from a text that is no number starts at the range's lower end: 1 plus a step of
        // 10 gives 11, and the calculation works again.
        QCOMPARE(ReportValue(*form_, "Ширина проема, мм"), "11");
        // The tick made while the width was bad was not lost: the first successful calculation
        // picks it up.
        QCOMPARE(ReportValue(*form_, "Использование шлегеля"), "Да");
    }

    void bothSizesBadNamesTheHeight() {
        window_.watchdog().expectModal(true);
        // Setting the text raises a box of its own, so it has to run inside the helper even though
        // its message is not checked here.
        MessagesDuring([&] { form_->SEWidth->setText("1-2"); });
        form_->SEHeight->selectAll();
        // With two bad texts the height is the one named, so it is converted before the width, or
        // at least reported first. The six pasted characters are cut to four before the
        // conversion.
        QCOMPARE(MessagesDuring([&] { Paste(form_->SEHeight, "abcdef"); }), QStringList{ConversionError("abcd")});
        QCOMPARE(form_->SEHeight->text(), "abcd");
        QCOMPARE(form_->MResults->toPlainText(), kDefaultReport);
    }

    // A click on a size field's button whose step shows the error box: the release goes to the
    // box, and the field must not go on stepping by itself afterwards.
    void aClickThatShowsTheErrorBoxStepsOnce() {
        window_.watchdog().expectModal(true);
        form_->SEWidth->selectAll();
        QCOMPARE(MessagesDuring([&] { Paste(form_->SEWidth, "abc"); }), QStringList{ConversionError("abc")});

        // The height steps, but the recalculation that follows meets the bad width, so the box
        // names "abc" and not the field that was clicked.
        QCOMPARE(ClickThroughErrorBox(*form_->SEHeight), QStringList{ConversionError("abc")});
        // Long enough for a button still taken as held down to start repeating, which would raise
        // further boxes and move the height past 2510.
        QCOMPARE(MessagesDuring([] { QTest::qWait(1500); }), QStringList{});
        QCOMPARE(form_->SEHeight->text(), "2510");

        // A later click elsewhere: the width becomes a number and the height stays where it was.
        QCOMPARE(ClickThroughErrorBox(*form_->SEWidth), QStringList{});
        QCOMPARE(MessagesDuring([] { QTest::qWait(1000); }), QStringList{});
        QCOMPARE(form_->SEHeight->text(), "2510");
        QCOMPARE(ReportValue(*form_, "Высота проема, мм"), "2510");
    }

    void emptyWidthComputesWithZero() {
        form_->SEWidth->setFocus();
        form_->SEWidth->selectAll();
        QTest::keyClick(form_->SEWidth, Qt::Key_Delete);
        // The report shows the field's own text, here empty, while the calculated lines take the
        // width as 0.
        QCOMPARE(ReportValue(*form_, "Ширина проема, мм"), "");
        QCOMPARE(ReportValue(*form_, "Направляющая верхняя, мм"), "0");
        form_->CBUseShlegel->setFocus();
        // An empty field stays empty on leaving, unlike a typed 0, which becomes 1.
        QCOMPARE(form_->SEWidth->text(), "");
    }

    void leavingAFieldCorrectsAnOutOfRangeNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("minus five") << "-5";
        QTest::newRow("zero") << "0";
    }

    void leavingAFieldCorrectsAnOutOfRangeNumber() {
        QFETCH(QString, typed);
        form_->SEWidth->setFocus();
        form_->SEWidth->selectAll();
        // Pasted in one piece, because typing "-5" key by key would pass through "-" and raise an
        // error box this test does not expect.
        Paste(form_->SEWidth, typed);
        // While the field has focus the number is used as typed, even outside the range. The
        // correction to 1 and a second calculation come when focus leaves.
        QCOMPARE(ReportValue(*form_, "Ширина проема, мм"), typed);
        form_->CBUseShlegel->setFocus();
        QCOMPARE(form_->SEWidth->text(), "1");
        QCOMPARE(ReportValue(*form_, "Ширина проема, мм"), "1");
    }

    void typingIntoTheDoorsList() {
        form_->CBDoorsAmount->setFocus();
        // A key that picks an item selects it at once and leaves the list closed.
        TypeText(form_->CBDoorsAmount, "3");
        QCOMPARE(ReportValue(*form_, "Количество дверей, шт."), "3");
        QVERIFY(!form_->CBDoorsAmount->isDroppedDown());

        editResults();
        form_->CBDoorsAmount->setFocus();
        // Here 6 selects nothing: the list drops down, the choice stays at 3 and no recalculation
        // runs, so the edited results survive.
        TypeText(form_->CBDoorsAmount, "6");
        QVERIFY(form_->CBDoorsAmount->isDroppedDown());
        QCOMPARE(form_->CBDoorsAmount->currentText(), "3");
        QVERIFY(resultsStillEdited());
        // Closes the list so that its popup does not stay open into cleanup.
        form_->CBDoorsAmount->hidePopup();
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc output
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
