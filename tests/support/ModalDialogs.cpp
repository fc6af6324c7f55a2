/*
 * Polls from the event loop for modal widgets, so that they are answered even while the code under
 * test is blocked inside a dialog. WhenModalAppears waits for one announced modal and
 * CloseNextMessageBox builds on it, while the watchdog closes a modal nobody announced and
 * remembers it. The file dialog helpers act on a dialog already found this way.
 */
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

void WhenModalAppears(std::function<void(QWidget* modal)> act, int timeoutMs) {
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before act runs: act may spin an event loop of its own, and a live poll
            // would then call it again.
            poll->stop();
            poll->deleteLater();
            act(modal);
        } else if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            QTest::qFail("no modal widget appeared", __FILE__, __LINE__);
        }
    });
    // Ticks need a running event loop, so arm this before the command that blocks.
    poll->start(10);
}

void CloseNextMessageBox(SeenMessageBox& seen, int timeoutMs) {
    // seen is held by reference and must outlive the wait.
    WhenModalAppears(
        [&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                modal->close();
                return;
            }
            // Everything is read before the click, which ends the box.
            seen.seen = true;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
            box->buttons().value(0)->click();
        },
        timeoutMs);
}

UnexpectedModalWatchdog::UnexpectedModalWatchdog() : timer_(startTimer(50)) {}

UnexpectedModalWatchdog::~UnexpectedModalWatchdog() {
    killTimer(timer_);
}

void UnexpectedModalWatchdog::timerEvent(QTimerEvent*) {
    QWidget* modal = QApplication::activeModalWidget();
    if (expected_ || !modal || !modal->isVisible()) return;
    sawUnexpected_ = true;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) unexpectedText_ = box->text();
    modal->close();  // free the event loop; the test then fails on sawUnexpectedModal()
}

QLineEdit* FileNameField(QWidget* dialog) {
    // The object name belongs to Qt's own dialog; a native one has no such child.
    return dialog->findChild<QLineEdit*>("fileNameEdit");
}

void ConfirmFileDialog(QWidget* dialog) {
    QTest::keyClick(FileNameField(dialog), Qt::Key_Return);
    // With dialog as context, the shot is dropped if the dialog is destroyed first.
    QTimer::singleShot(5000, dialog, [dialog] {
        if (auto* fileDialog = qobject_cast<QDialog*>(dialog)) fileDialog->reject();
    });
}

void EnterFileNameAndConfirm(QWidget* dialog, const QString& name) {
    FileNameField(dialog)->setText(name);
    ConfirmFileDialog(dialog);
}
