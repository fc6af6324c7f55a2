#include "platform/qt/SpinEdit.h"

#include "platform/ConvertError.h"
#include "platform/StrToInt.h"
#include "platform/qt/Cp1251Text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::changed);
}

void TSpinEdit::setText(const QString& text) {
    if (text != this->text()) lineEdit()->setText(text);
}

int TSpinEdit::cursorPosition() const {
    return lineEdit()->cursorPosition();
}

void TSpinEdit::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(position);
}

void TSpinEdit::stepBy(int steps) {
    const long long current = wholeNumber().value_or(minValue_);
    setText(QString::number(clamped(current + static_cast<long long>(steps) * increment_)));
}

// Stepping is always offered; a step that cannot move the value leaves the text as it is.
QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    if (refuses(*event)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// The first step of a button press may open a modal box (the error box of a recalculation). The
// button's release then goes to the box, and the repeat the press started would run on by itself:
// a press whose button is up again by the time its step is done stops repeating.
void TSpinEdit::mousePressEvent(QMouseEvent* event) {
    QAbstractSpinBox::mousePressEvent(event);
    if (!(QGuiApplication::mouseButtons() & event->button())) stopStepping();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    if (const auto value = wholeNumber(); value && clamped(*value) != *value) setText(QString::number(clamped(*value)));
    QAbstractSpinBox::focusOutEvent(event);
}

// Ends a button's repeat as its release does.
void TSpinEdit::stopStepping() {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QAbstractSpinBox::mouseReleaseEvent(&release);
}

// The wheel does not step the value; it goes on to the window.
void TSpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

std::optional<int> TSpinEdit::wholeNumber() const {
    try {
        return StrToInt(ToCp1251WithQuestionMarks(text()));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

int TSpinEdit::clamped(long long value) const {
    return static_cast<int>(std::max<long long>(minValue_, std::min<long long>(maxValue_, value)));
}

// Typed characters: digits, signs and the decimal separator are taken; Enter and every other
// character are refused. Control characters (Backspace) and Control with a key (the clipboard
// shortcuts, whatever text the platform sends with them) keep their editing meaning.
bool TSpinEdit::refuses(const QKeyEvent& event) const {
    if (event.key() == Qt::Key_Enter || event.key() == Qt::Key_Return) return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return false;
    const QString decimalSeparator = QLocale().decimalPoint();
    for (const QChar c : event.text()) {
        const bool control = c.unicode() < 32 || c.unicode() == 127;
        const bool taken = (c >= '0' && c <= '9') || c == '+' || c == '-' || decimalSeparator.contains(c);
        if (!control && !taken) return true;
    }
    return false;
}
