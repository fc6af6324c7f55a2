#pragma once
// What the main window asks of the order book's window, which keeps the book's order the main
// window holds (BookHost.h is the other way). The book's window lives in a module of its own; the
// main window reaches it only through this.

class BookDocument {
public:
    // The main window's inputs changed: the book's window marks the opened order changed or not.
    virtual void inputsChanged() = 0;
    // The user leaves the main window's order (a new order, the program closed): unsaved changes to
    // the order opened from the book are saved or dropped as the user says. False when the user
    // keeps the order instead, or it could not be saved.
    virtual bool leaveOrder() = 0;

protected:
    ~BookDocument() = default;
};
