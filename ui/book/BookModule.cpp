// The order book's module: its window, with the order book and Qt SQL, which the main window loads
// only when the book is first opened (see ui/BookCompanion.h).

#include "ui/book/BookWindow.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QWidget* KorvenaMakeBookWindow(BookHost* host, QWidget* mainWindow) {
    return new BookWindow(*host, *mainWindow);
}
