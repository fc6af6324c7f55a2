/*
 * Builds one table out of two kinds of records. Each status change and date change is first turned
 * into a ChangeRow by its RowOf overload, so that both lists can be sorted together by time and
 * written out as plain text cells. The table is made without a parent, so the caller must give it
 * an owner, for instance by adding it to a layout.
 */
#include "ui/book/OrderChangesTable.h"

#include "orders/book/OrderColumns.h"
#include "orders/book/OrderStatus.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

struct ChangeRow {
    QDateTime when;
    QString who;
    QString what;
};

QString Who(const QString& user, const QString& host) {
    // A change with no user recorded gives an empty cell rather than a bare "@host".
    return user.isEmpty() ? QString() : user + u'@' + host;
}

// A date as the book keeps it ("2027-01-15", "2027-01-15 10:30") as the user reads it; «нет» for none.
QString Shown(OrderDate which, const QString& kept) {
    if (kept.isEmpty()) return QStringLiteral("нет");
    if (which == OrderDate::Due) {
        const std::optional<QDate> due = DueFromText(kept);
        // Text that does not parse as a date is shown as it was kept; 2027-01-15 becomes
        // 15.01.2027.
        return due ? due->toString(QStringLiteral("dd.MM.yyyy")) : kept;
    }
    const std::optional<QDateTime> install = InstallFromText(kept);
    return install ? install->toString(QStringLiteral("dd.MM.yyyy HH:mm")) : kept;
}

ChangeRow RowOf(const StatusChange& change) {
    // A change with no earlier status is the order's entry into the book, so it is worded without
    // an arrow.
    const QString what = change.from
                             ? QStringLiteral("Статус: %1 → %2").arg(StatusName(*change.from), StatusName(change.to))
                             : QStringLiteral("Заказ внесён: %1").arg(StatusName(change.to));
    return {change.when, Who(change.user, change.host), what};
}

ChangeRow RowOf(const DateChange& change) {
    const QString which = change.which == OrderDate::Due ? QStringLiteral("Срок") : QStringLiteral("Монтаж");
    return {change.when, Who(change.user, change.host),
            QStringLiteral("%1: %2 → %3").arg(which, Shown(change.which, change.from), Shown(change.which, change.to))};
}

}  // namespace

QTableWidget* NewOrderChangesTable(const QList<StatusChange>& statuses, const QList<DateChange>& dates) {
    QList<ChangeRow> rows;
    for (const StatusChange& change : statuses) rows << RowOf(change);
    for (const DateChange& change : dates) rows << RowOf(change);
    // Sorting oldest first and then reversing also reverses equal times: of a status change and a
    // date change at the same moment, the date change ends on top. A stable sort by descending
    // time would put the status change there.
    std::stable_sort(rows.begin(), rows.end(), [](const ChangeRow& a, const ChangeRow& b) { return a.when < b.when; });
    std::reverse(rows.begin(), rows.end());

    const QStringList titles{QStringLiteral("Когда"), QStringLiteral("Кто"), QStringLiteral("Изменение")};
    auto* table = new QTableWidget(int(rows.size()), int(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows[row].when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))));
        table->setItem(row, 1, new QTableWidgetItem(rows[row].who));
        table->setItem(row, 2, new QTableWidgetItem(rows[row].what));
    }
    table->resizeColumnsToContents();
    return table;
}
