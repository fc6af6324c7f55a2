#pragma once
// The default error box and the guard every event handler runs in. Exceptions must not cross
// Qt's event loop, so each handler catches here and the user sees the error's message.

#include <QString>

#include <exception>
#include <utility>

class QWidget;

// The application's title: the executable's file name up to its first dot, every letter after
// the first in lower case. It captions the error box.
QString ApplicationTitle();

// The message with a full stop added when its last character's code is above that of ".".
QString WithFullStop(const QString& message);

// The message an exception carries, as the user reads it.
QString MessageOf(const std::exception& error);

// Modal box: the application title, the error icon, one OK button, the message with its full stop.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs one event handler; any exception it raises is shown in the error box, and the program
// goes on with its state as the handler left it.
template <typename Handler>
void RunGuarded(QWidget* parent, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, MessageOf(error));
    }
}
