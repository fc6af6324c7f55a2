/*
 * Checks a numeric field by what a user does to it: typing, pasting, stepping with keys and
 * buttons, and moving the focus. Before each test init builds a window with the field, limited to
 * 1 to 9999 in steps of 10, and a neighbour to take the focus. Text may be out of range or no
 * number at all while it is being edited; a step or the loss of focus brings numbers back within
 * the limits. Several tests also count the changed signal, which should come once for a new text
 * and not at all for the same one.
 */
#include "SpinButtons.h"
#include "platform/qt/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A key press as the keyboard sends it, with the character it types (also for Cyrillic).
void Type(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The text is passed in explicitly, so a letter without a Qt key code of its own can be sent
    // as well.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // The window owns both fields as their parent; these pointers are good from init until
    // cleanup.
    TSpinEdit* field_ = nullptr;
    QLineEdit* neighbour_ = nullptr;

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        field_ = new TSpinEdit(window_.get());
        field_->setIncrement(10);
        field_->setMinValue(1);
        field_->setMaxValue(9999);
        field_->setGeometry(10, 10, 80, 22);
        neighbour_ = new QLineEdit(window_.get());
        neighbour_->setGeometry(10, 40, 80, 22);
        window_->show();
        // The window has to be active before setFocus, or the field would not really hold the
        // focus and leaving it would raise no event.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        field_->setFocus();
    }

    void cleanup() { window_.reset(); }

    void typedCharacters_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digit") << int(Qt::Key_7) << "7"
                               << "127";
        QTest::newRow("plus") << int(Qt::Key_Plus) << "+"
                              << "12+";
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-"
                               << "12-";
        // The separator comes from the default locale, so the row holds whether that is a point or
        // a comma.
        QTest::newRow("decimal separator")
            << int(Qt::Key_Period) << QLocale().decimalPoint() << "12" + QLocale().decimalPoint();
        QTest::newRow("Latin letter") << int(Qt::Key_A) << "a"
                                      << "12";
        QTest::newRow("Cyrillic letter") << int(Qt::Key_unknown) << "ж"
                                         << "12";
        QTest::newRow("space") << int(Qt::Key_Space) << " "
                               << "12";
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r"
                               << "12";
        // Backspace arrives with a control character as its text, yet it must get past the filter
        // and remove the "2".
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b"
                                   << "1";
    }

    void typedCharacters() {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        field_->setText("12");
        // Puts the caret after "12", so an accepted character is appended and a refused one leaves
        // "12".
        field_->setCursorPosition(2);
        Type(field_, Qt::Key(key), typed);
        QCOMPARE(field_->text(), expected);
    }

    void deleteAndPasteAreNotFiltered() {
        field_->setText("12");
        field_->setCursorPosition(0);
        QTest::keyClick(field_, Qt::Key_Delete);
        QCOMPARE(field_->text(), "2");

        QApplication::clipboard()->setText("ab 1,5\tx");
        QTest::keyClick(field_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        // The filter works on typed keys, so pasted letters, the space and the tab stay.
        QCOMPARE(field_->text(), "ab 1,5\tx");
    }

    // A step at a limit leaves the text as it is and says nothing.
    void steps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up") << "1200" << int(Qt::Key_Up) << "1210";
        QTest::newRow("down") << "1200" << int(Qt::Key_Down) << "1190";
        // 9995 + 10 is 10005, which is held at the maximum.
        QTest::newRow("up to the maximum") << "9995" << int(Qt::Key_Up) << "9999";
        QTest::newRow("down to the minimum") << "5" << int(Qt::Key_Down) << "1";
        QTest::newRow("up at the maximum") << "9999" << int(Qt::Key_Up) << "9999";
        QTest::newRow("down at the minimum") << "1" << int(Qt::Key_Down) << "1";
        // Text that is no number counts as the minimum, 1. Up gives 1 + 10 = 11; down gives 1 - 10
        // = -9, which is raised to 1.
        QTest::newRow("up on empty counts from the minimum") << "" << int(Qt::Key_Up) << "11";
        QTest::newRow("down on empty") << "" << int(Qt::Key_Down) << "1";
        QTest::newRow("up on a lone sign") << "-" << int(Qt::Key_Up) << "11";
        QTest::newRow("down on letters") << "abc" << int(Qt::Key_Down) << "1";
        // The number is not brought into range before the step: -5 + 10 = 5, whereas starting from
        // the minimum would give 11.
        QTest::newRow("up on a negative number") << "-5" << int(Qt::Key_Up) << "5";
        // "$" marks a hexadecimal number: 16 + 10 = 26, written back in decimal.
        QTest::newRow("up on a hexadecimal number") << "$10" << int(Qt::Key_Up) << "26";
        // Adding 10 here does not fit a 32-bit integer, so the step has to end at the limit
        // without wrapping round to a negative number.
        QTest::newRow("up on the largest integer") << "2147483647" << int(Qt::Key_Up) << "9999";
        QTest::newRow("down on the smallest integer") << "-2147483648" << int(Qt::Key_Down) << "1";
    }

    void steps() {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, expected);
        field_->setText(text);
        // Made after setText, so that the signal counted is the step's own.
        QSignalSpy changes(field_, &TSpinEdit::changed);
        QTest::keyClick(field_, Qt::Key(key));
        QCOMPARE(field_->text(), expected);
        QCOMPARE(changes.count(), expected == text ? 0 : 1);
    }

    void buttonsStepOncePerClick() {
        field_->setText("1200");
        QTest::mouseClick(field_, Qt::LeftButton, {}, SpinButtonCentre(*field_, QStyle::SC_SpinBoxUp));
        QCOMPARE(field_->text(), "1210");
        QTest::mouseClick(field_, Qt::LeftButton, {}, SpinButtonCentre(*field_, QStyle::SC_SpinBoxDown));
        QTest::mouseClick(field_, Qt::LeftButton, {}, SpinButtonCentre(*field_, QStyle::SC_SpinBoxDown));
        QCOMPARE(field_->text(), "1190");
    }

    // Only a press that has ended stops the repeat (see the window's test of a press whose step
    // shows the error box).
    void holdingAButtonRepeatsUntilReleased() {
        // Pressed and released as the platform delivers it, so that the application knows the
        // button is down.
        const QPoint up = field_->mapTo(window_.get(), SpinButtonCentre(*field_, QStyle::SC_SpinBoxUp));
        field_->setText("1200");
        // The event goes to the window and not to the field, which is why the button's centre was
        // mapped to window coordinates.
        QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, up);
        // One step gives 1210, so a text above 1220 takes at least three and proves that the
        // repeat is running.
        QTRY_VERIFY2(field_->text().toInt() > 1220, qPrintable(field_->text()));
        QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, up);
        // Read after the release, as more steps may have come since the check above.
        const QString reached = field_->text();
        // Two of the field's own repeat intervals: a repeat still running would have stepped by then.
        int ticks = 0;
        QTimer repeatRate;
        connect(&repeatRate, &QTimer::timeout, [&] { ++ticks; });
        repeatRate.start(field_->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, field_));
        QTRY_VERIFY(ticks >= 2);
        QCOMPARE(field_->text(), reached);
    }

    void pageKeysAndWheelDoNotStep() {
        field_->setText("1200");
        QTest::keyClick(field_, Qt::Key_PageUp);
        // An angle of 120 is one notch of an ordinary mouse wheel.
        QWheelEvent wheel(QPointF(5, 5), field_->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(field_, &wheel);
        QCOMPARE(field_->text(), "1200");
    }

    // Leaving the field limits a number to 1 to 9999, but does not put one where there is none: a
    // lone sign and an empty text stay.
    void leavingTheField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative") << "-5"
                                  << "1";
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("above the maximum") << "12345"
                                           << "9999";
        QTest::newRow("in range") << "50"
                                  << "50";
        QTest::newRow("lone sign stays") << "-"
                                         << "-";
        QTest::newRow("empty stays") << ""
                                     << "";
    }

    void leavingTheField() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        field_->setText(text);
        QSignalSpy changes(field_, &TSpinEdit::changed);
        // Moving the focus to the neighbour is what makes the field check its text.
        neighbour_->setFocus(Qt::TabFocusReason);
        QCOMPARE(field_->text(), expected);
        QCOMPARE(changes.count(), text == expected ? 0 : 1);
    }

    void enteringByKeyboardSelectsAll() {
        field_->setText("1200");
        neighbour_->setFocus();
        // The field was created before the neighbour, so it comes just before it in the tab order
        // and Shift+Tab leads to it.
        QTest::keyClick(neighbour_, Qt::Key_Backtab);
        QVERIFY(field_->hasFocus());
        QTest::keyClick(field_, Qt::Key_5);
        // The digit replaced "1200" as a whole, which shows that the text was selected on entry.
        QCOMPARE(field_->text(), "5");
    }

    void writingTheSameTextRaisesNoChange() {
        field_->setText("1200");
        QSignalSpy changes(field_, &TSpinEdit::changed);
        field_->setText("1200");
        QCOMPARE(changes.count(), 0);
        field_->setText("120");
        QCOMPARE(changes.count(), 1);
    }
};

QTEST_MAIN(TestSpinEdit)
#include "tst_spin_edit.moc"
