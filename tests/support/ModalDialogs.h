#pragma once
// Driving the modal boxes and dialogs a command opens, from inside a widget test.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

// Runs `act` on the next modal widget to appear (polled on the event loop, so it also works
// while a command is blocked in exec()). Fails the test if none appears within `timeoutMs`.
void WhenModalAppears(std::function<void(QWidget* modal)> act, int timeoutMs = 5000);

// The text, caption, icon and buttons of a QMessageBox, taken when it appears and closed with
// its OK/first button.
struct SeenMessageBox {
    bool seen = false;
    QString caption;
    QString text;
    int icon = 0;  // QMessageBox::Icon
    QStringList buttons;
};
void CloseNextMessageBox(SeenMessageBox& seen, int timeoutMs = 5000);

// Qt's own file dialog: its file name field; Return in it, with the dialog cancelled a little
// later when it stays open, so that a failing test ends instead of waiting in it; and the name set
// whole and confirmed (typed key by key it would open the field's completion list, which takes
// the Return key when it shows in time).
QLineEdit* FileNameField(QWidget* dialog);
void ConfirmFileDialog(QWidget* dialog);
void EnterFileNameAndConfirm(QWidget* dialog, const QString& name);

// Fails the current test when a modal widget shows up that the test did not expect; a command
// under test would otherwise block forever in exec(). Create one per test (in init()).
class UnexpectedModalWatchdog : public QObject {
public:
    UnexpectedModalWatchdog();
    ~UnexpectedModalWatchdog() override;
    void expectModal(bool expected) { expected_ = expected; }
    bool sawUnexpectedModal() const { return sawUnexpected_; }
    QString unexpectedText() const { return unexpectedText_; }

protected:
    void timerEvent(QTimerEvent*) override;

private:
    int timer_ = 0;
    bool expected_ = false;
    bool sawUnexpected_ = false;
    QString unexpectedText_;
};
