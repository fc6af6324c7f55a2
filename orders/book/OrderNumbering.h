#pragma once
// The numbers the book gives its orders: "2612-0001", the year and month of entry and a serial of at
// least four digits, the next free one of the month; a gap once a month's serials reach the last.

#include "orders/book/BookConnection.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

struct MonthAndSerial {
    QString month;  // "2612"
    qint64 serial = 0;
};

// "2612-0001": the month and serial of a number in the form the book gives, whoever gave it.
std::optional<MonthAndSerial> MonthAndSerialOf(const QString& number);

// Numbers for the orders of one write transaction, which keeps others from entering orders meanwhile.
class OrderNumbering {
public:
    explicit OrderNumbering(const BookConnection& connection);

    // The next free number of the month of `when`.
    QString next(const QDateTime& when);
    // Counts on a number just entered, so that the next one of its month comes after it.
    void countOn(const std::optional<MonthAndSerial>& monthAndSerial);
    // An order of the book or of its bin has this number.
    bool taken(const QString& number) const;

private:
    qint64 freeSerialFrom(const QString& month, qint64 serial) const;
    qint64 gapSerial(const QString& month) const;

    const BookConnection& connection_;
    QHash<QString, qint64> nextSerials_;  // by month
};
