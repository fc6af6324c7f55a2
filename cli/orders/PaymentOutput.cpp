/*
 * Turns an order's sums, payments and dates into UTF-8 text for people, and its two dates into
 * fixed forms for other programs. The lines for people are joined from small helpers that format a
 * day, a time or a balance. Whole payment and date change lines pass through ShownOnTerminal, with
 * the line end added afterwards so that it stays outside that step.
 */
#include "cli/orders/PaymentOutput.h"

#include "cli/orders/BookOutput.h"
#include "orders/book/OrderColumns.h"
#include "quote/Money.h"

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string Day(const QDate& date) {
    return Utf8(date.toString(QStringLiteral("dd.MM.yyyy")));
}

std::string DayAndTime(const QDateTime& time) {
    return Utf8(time.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

// The sign moves into the word: a balance of -200 is written as «переплата» with the amount for
// 200, never as a negative remainder.
std::string Balance(qint64 balance) {
    return balance < 0 ? "переплата " + RoublesText(-balance) : "остаток " + RoublesText(balance);
}

// A date as the book keeps it ("2027-01-15", "2027-01-15 10:30") as the user reads it; «нет» for none.
std::string KeptDate(const DateChange& change, const QString& kept) {
    // The kind of date picks the parser. Text that the parser does not accept is shown as it was
    // kept, so the history line still appears.
    if (kept.isEmpty()) return "нет";
    if (change.which == OrderDate::Due) return DueFromText(kept) ? Day(*DueFromText(kept)) : Utf8(kept);
    return InstallFromText(kept) ? DayAndTime(*InstallFromText(kept)) : Utf8(kept);
}

}  // namespace

std::string MoneyText(const BookOrder& order) {
    const std::string paid = "оплачено " + RoublesText(order.paid);
    // The total is dereferenced below without a test of its own, which relies on a balance
    // existing only when there is a total.
    if (!order.balance()) return paid;
    return "сумма " + RoublesText(*order.total) + ", " + paid + ", " + Balance(*order.balance());
}

std::string ListedMoneyAndDates(const BookOrder& order) {
    std::string text;
    // With nothing paid, the balance is left out as well, even when the order has a total.
    if (order.paid != 0) {
        text += ", оплачено " + RoublesText(order.paid);
        if (order.balance()) text += ", " + Balance(*order.balance());
    }
    if (order.due) text += ", срок " + Day(*order.due);
    if (order.install) text += ", монтаж " + DayAndTime(*order.install);
    return text;
}

std::string PaymentLine(const Payment& payment) {
    std::string line = std::to_string(payment.id) + "  " + Day(payment.date) + "  " + RoublesText(payment.amount) +
                       "  " + Utf8(PaymentWayName(payment.way));
    if (!payment.note.isEmpty()) line += "  «" + Utf8(payment.note) + "»";
    line += "  внесена " + Utf8(payment.entered.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))) + " " +
            Utf8(payment.user) + "@" + Utf8(payment.host);
    // A cancelled payment keeps its original text, and the time and user of the cancellation
    // follow it.
    if (payment.cancelled)
        line += "  отменена " + Utf8(payment.cancelled->toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))) + " " +
                Utf8(payment.cancelledBy) + "@" + Utf8(payment.cancelledHost);
    return ShownOnTerminal(line) + "\n";
}

std::string DateChangeLine(const DateChange& change) {
    const std::string which = change.which == OrderDate::Due ? "срок " : "монтаж ";
    return ShownOnTerminal(Utf8(change.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) + "  " + which +
                           KeptDate(change, change.from) + " → " + KeptDate(change, change.to) + "  " +
                           Utf8(change.user) + "@" + Utf8(change.host)) +
           "\n";
}

std::string DueValue(const BookOrder& order) {
    return order.due ? Utf8(order.due->toString(Qt::ISODate)) : std::string();
}

// Written to the minute, without seconds or a time zone.
std::string InstallValue(const BookOrder& order) {
    return order.install ? Utf8(order.install->toString(QStringLiteral("yyyy-MM-ddTHH:mm"))) : std::string();
}
