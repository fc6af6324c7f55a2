/*
 * Builds the read-only payments table and fills it anew from a list at each call of ShowPayments.
 * Row n shows payments[n], so whoever maps a selected row back to a payment must keep that same
 * list. The texts Cells makes stand in the order of the titles set by NewPaymentsTable.
 */
#include "ui/book/PaymentsTable.h"

#include "quote/Money.h"

#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>

namespace {

QString Who(const QString& user, const QString& host) {
    return user.isEmpty() ? QString() : user + u'@' + host;
}

// Empty for a payment still in force; who cancelled it follows the time only when a user is
// recorded.
QString Cancelled(const Payment& payment) {
    if (!payment.cancelled) return {};
    QString text = QStringLiteral("отменён ") + payment.cancelled->toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString who = Who(payment.cancelledBy, payment.cancelledHost);
    return who.isEmpty() ? text : text + u' ' + who;
}

// A column added or moved here needs the same in the titles below, and ShowPayments takes column 1
// to be the amount.
QStringList Cells(const Payment& payment) {
    return {payment.date.toString(QStringLiteral("dd.MM.yyyy")),
            QString::fromStdString(RoublesText(payment.amount)),
            PaymentWayName(payment.way),
            payment.note,
            Who(payment.user, payment.host),
            Cancelled(payment)};
}

}  // namespace

// The table has no parent yet, so the caller must give it one or delete it.
QTableWidget* NewPaymentsTable() {
    const QStringList titles{QStringLiteral("Дата"),       QStringLiteral("Сумма"), QStringLiteral("Способ"),
                             QStringLiteral("Примечание"), QStringLiteral("Внёс"),  QStringLiteral("Отмена")};
    auto* table = new QTableWidget(0, int(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void ShowPayments(QTableWidget& table, const QList<Payment>& payments) {
    table.clearContents();
    table.setRowCount(int(payments.size()));
    const QBrush greyed = table.palette().brush(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < payments.size(); ++row) {
        const QStringList cells = Cells(payments[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The whole row is greyed, while the strike-out goes on the amount alone.
            if (payments[row].cancelled) {
                item->setForeground(greyed);
                QFont struck = item->font();
                struck.setStrikeOut(column == 1);
                item->setFont(struck);
            }
            table.setItem(row, column, item);
        }
    }
    table.resizeColumnsToContents();
}
