#pragma once
// The orders of a file as its first reading checked them, kept in a temporary file (in TMPDIR)
// for the second, which enters them: standard input cannot be read twice, a named file may
// change in between, and a long file's orders would not fit in memory.

#include "orders/book/BookOrder.h"

#include <QDataStream>
#include <QTemporaryFile>

#include <cstdint>
#include <stdexcept>

// An import of 400,000 orders keeps some 80 MB, so this is some five million orders; an endless
// standard input would otherwise fill the temporary folder.
constexpr std::int64_t kOrderSpoolLimit = std::int64_t{1} << 30;

class OrderSpool {
public:
    // Throws OrderSpoolError when the temporary file cannot be made.
    explicit OrderSpool(std::int64_t limit = kOrderSpoolLimit);

    // Throws OrderSpoolError when the file cannot be written (a full disk), or when the orders
    // written take more than the limit.
    void write(const BookOrder& order);
    // From the first order again; throws OrderSpoolError when what was written did not reach the file.
    void rewind();
    // The next order; false at the end.
    bool read(BookOrder& order);

private:
    [[noreturn]] void fail() const;

    std::int64_t limit_;
    QTemporaryFile file_;
    QDataStream stream_;
};

class OrderSpoolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
