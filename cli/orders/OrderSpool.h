#pragma once
// The orders of a file as its first reading checked them, kept in a temporary file (in TMPDIR)
// for the second, which enters them: standard input cannot be read twice, a named file may
// change in between, and a long file's orders would not fit in memory.

#include "orders/book/BookOrder.h"

#include <QDataStream>
#include <QTemporaryFile>

#include <stdexcept>

class OrderSpool {
public:
    // Throws OrderSpoolError when the temporary file cannot be made.
    OrderSpool();

    // Throws OrderSpoolError when the file cannot be written (a full disk).
    void write(const BookOrder& order);
    // From the first order again; throws OrderSpoolError when what was written did not reach the file.
    void rewind();
    // The next order; false at the end.
    bool read(BookOrder& order);

private:
    [[noreturn]] void fail() const;

    QTemporaryFile file_;
    QDataStream stream_;
};

class OrderSpoolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
