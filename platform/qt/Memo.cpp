#include "platform/qt/Memo.h"

#include "platform/qt/StandInFonts.h"

#include <QEvent>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TMemo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        const QFont shown = GridTextLayout(StandInFor(font()));
        // Setting the font shown raises a change of its own, which lays the text out once, in it.
        if (shown != font()) {
            setFont(shown);
            return;
        }
    }
    QPlainTextEdit::changeEvent(event);
}
