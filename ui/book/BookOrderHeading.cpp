/*
 * Copies the book's fields of an order into a work order's heading as UTF-8 text, trimming the
 * customer, phone and note.
 */
#include "ui/book/BookOrderHeading.h"

namespace {

std::string Day(const QDate& date) {
    // An invalid date becomes an empty text.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")).toStdString() : std::string();
}

std::string Trimmed(const QString& text) {
    return text.trimmed().toStdString();
}

}  // namespace

WorkOrderHeading WorkOrderHeadingOf(const BookOrder& order) {
    WorkOrderHeading heading;
    heading.number = order.number.toStdString();
    heading.date = Day(order.created.date());
    heading.customer = Trimmed(order.customer);
    heading.phone = Trimmed(order.phone);
    heading.status = StatusName(order.status).toStdString();
    // Without a due date the heading's field stays as constructed.
    if (order.due) heading.due = Day(*order.due);
    heading.note = Trimmed(order.note);
    return heading;
}
