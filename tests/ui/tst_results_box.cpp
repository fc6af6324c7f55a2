// The results box after a series of order changes, against a second window whose box is given
// each report whole by setPlainText: the same text, state and pixels at every step.

#include "calc/DoorSet.h"
#include "calc/Report.h"
#include "platform/qt/Cp1251Text.h"
#include "ui/uMain.h"

#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {

using FormAction = std::function<void(TForm1&)>;

// The report for what the window's controls hold, converted as the box showed it all along.
QString ExpectedReport(const TForm1& form) {
    // Works the report out from the controls alone and not from the box, so it can judge what the
    // box shows. It reads the controls as they are now, so call it after the change. The texts go
    // in as Windows-1251 bytes, as the calculation takes them.
    TOrderInputs inputs;
    inputs.ProfileText = ToCp1251WithQuestionMarks(form.CBProfileType->currentText());
    inputs.UseShlegel = form.CBUseShlegel->isChecked();
    inputs.WidthText = ToCp1251WithQuestionMarks(form.SEWidth->text());
    inputs.HeightText = ToCp1251WithQuestionMarks(form.SEHeight->text());
    inputs.DoorsText = ToCp1251WithQuestionMarks(form.CBDoorsAmount->currentText());
    inputs.MiddleFramesText = ToCp1251WithQuestionMarks(form.CBMiddleFrame->currentText());
    inputs.FillWidth = form.GetFillWidth();
    const TOrderParams order = ReadOrder(inputs);
    // The box gives its text back with plain line feeds, so the report's line ends are brought to
    // the same form.
    return FromCp1251(BuildReport(order, CalculateDoorSet(order))).replace("\r\n", "\n");
}

// Only one window can be active at a time and an inactive one may be drawn differently, so each is
// made active before its picture is taken.
QImage ActiveGrab(TForm1& form) {
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return {};
    return form.grab().toImage();
}

// One string holds the whole state, so a failed comparison prints both sides and shows which part
// differs. An anchor equal to the caret position means that nothing is selected.
QString BoxState(const TForm1& form) {
    const QPlainTextEdit& box = *form.MResults;
    return QString("caret %1-%2, scroll %3 of %4, undo %5, modified %6")
        .arg(box.textCursor().anchor())
        .arg(box.textCursor().position())
        .arg(box.verticalScrollBar()->value())
        .arg(box.verticalScrollBar()->maximum())
        .arg(box.document()->isUndoAvailable())
        .arg(box.document()->isModified());
}

// The user has scrolled the box to its end and typed there, as between two changes.
void ScrollAndType(TForm1& form) {
    QTextCursor cursor = form.MResults->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("note");
    // textCursor() gives a copy: the typing changes the document at once, but the box's own caret
    // moves only when the cursor is set back.
    form.MResults->setTextCursor(cursor);
    form.MResults->verticalScrollBar()->setValue(form.MResults->verticalScrollBar()->maximum());
}

}  // namespace

// Two real windows go through the same changes. The reference box is then overwritten whole, which
// resets its caret, undo history and modified mark, and the tested box must end up looking just
// the same.
class TestResultsBox : public QObject {
    Q_OBJECT

private slots:
    void boxMatchesAWholeReplacementAfterEveryChange();
};

void TestResultsBox::boxMatchesAWholeReplacementAfterEveryChange() {
    TForm1 window;
    TForm1 reference;
    window.show();
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowExposed(&reference));

    // The changes add up and their order matters: each starts from what the one before left in
    // both windows.
    const QList<std::pair<const char*, FormAction>> changes = {
        {"same report again", [](TForm1& f) { f.ActCalculateExecute(); }},
        {"width in the middle", [](TForm1& f) { f.SEWidth->setText("1210"); }},
        {"schlegel on", [](TForm1& f) { f.CBUseShlegel->setChecked(true); }},
        {"8 mm fill", [](TForm1& f) { f.RBFillWidth2->setChecked(true); }},
        {"10 mm fill", [](TForm1& f) { f.RBFillWidth3->setChecked(true); }},
        {"profile near the start", [](TForm1& f) { f.CBProfileType->setCurrentIndex(1); }},
        {"doors", [](TForm1& f) { f.CBDoorsAmount->setCurrentIndex(2); }},
        {"after scrolling and typing",
         [](TForm1& f) {
             // Runs in both windows, so the next report must clear the typed note, the scrolling
             // and the undo step from the tested box as a whole replacement does.
             ScrollAndType(f);
             f.CBMiddleFrame->setCurrentIndex(1);
         }},
        {"width of one digit", [](TForm1& f) { f.SEWidth->setText("7"); }},
        {"schlegel off", [](TForm1& f) { f.CBUseShlegel->setChecked(false); }},
        {"4 mm fill", [](TForm1& f) { f.RBFillWidth1->setChecked(true); }},
        {"width back", [](TForm1& f) { f.SEWidth->setText("1200"); }},
    };
    for (const auto& [name, change] : changes) {
        change(window);
        change(reference);
        // Only the reference is overwritten; the tested box keeps what its own change handling put
        // there.
        reference.MResults->setPlainText(ExpectedReport(reference));

        // Text is compared first and pixels last, so a wrong report is reported as such and not as
        // a differing picture.
        QVERIFY2(window.MResults->toPlainText() == ExpectedReport(window), name);
        QCOMPARE(BoxState(window), BoxState(reference));
        QVERIFY2(ActiveGrab(window) == ActiveGrab(reference), name);
    }
}

QTEST_MAIN(TestResultsBox)
#include "tst_results_box.moc"
