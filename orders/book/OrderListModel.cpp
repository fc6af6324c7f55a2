/*
 * Presents the book's orders as a flat table that fills itself page by page. A change of filter,
 * sort or book empties the rows through reload; the view then finds canFetchMore true and calls
 * fetchMore, which asks the book for the orders after the last row held. Rows therefore always
 * continue one filter and one sort, and whatever changes either must go through reload. Cell texts
 * are made in data on demand and are not stored.
 */
#include "orders/book/OrderListModel.h"

#include "orders/book/OrderBook.h"
#include "orders/book/OrderFillText.h"
#include "platform/qt/Cp1251Text.h"
#include "quote/Money.h"

namespace {

// The key each column sorts by; nullopt for the columns that sort nothing.
std::optional<OrderSortKey> SortKeyOf(int column) {
    // Both sortable and sortColumn go by this mapping, so a new sortable column needs only its
    // case here.
    switch (column) {
    case OrderListModel::Number: return OrderSortKey::Number;
    case OrderListModel::Date: return OrderSortKey::Created;
    case OrderListModel::Customer: return OrderSortKey::Customer;
    case OrderListModel::Phone: return OrderSortKey::Phone;
    case OrderListModel::Status: return OrderSortKey::Status;
    case OrderListModel::Total: return OrderSortKey::Total;
    case OrderListModel::Paid: return OrderSortKey::Paid;
    case OrderListModel::Balance: return OrderSortKey::Balance;
    case OrderListModel::Due: return OrderSortKey::Due;
    case OrderListModel::Install: return OrderSortKey::Install;
    default: return std::nullopt;
    }
}

QString Roubles(qint64 kopecks) {
    return QString::fromStdString(RoublesText(kopecks));
}

// What is left to pay; an overpayment says so.
QString BalanceText(const BookOrder& order) {
    const std::optional<qint64> balance = order.balance();
    if (!balance) return {};
    // The sign is turned, as the word already tells the direction: -5000 kopecks shows as an
    // overpayment of 5000.
    return *balance < 0 ? QStringLiteral("переплата ") + Roubles(-*balance) : Roubles(*balance);
}

}  // namespace

OrderListModel::OrderListModel(OrderBook* book, QObject* parent) : QAbstractTableModel(parent), book_(book) {
    connect(book_, &OrderBook::ordersChanged, this, &OrderListModel::reload);
}

// The rows stay and the book is not asked again: only the doors and fill texts depend on the
// materials, and the reset makes the view request them anew.
void OrderListModel::setMaterials(const MaterialCatalogue& materials) {
    beginResetModel();
    materials_ = materials;
    endResetModel();
}

void OrderListModel::setFilter(const OrderFilter& filter) {
    filter_ = filter;
    reload();
}

void OrderListModel::reload() {
    beginResetModel();
    rows_.clear();
    // Cleared before endResetModel, so a view that reacts to the reset by asking canFetchMore is
    // told there is more. The first page is not fetched here but by the next fetchMore.
    atEnd_ = false;
    endResetModel();
}

int OrderListModel::rowOf(const QString& number) const {
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_[row].number == number) return row;
    return -1;
}

int OrderListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, as Qt expects of a table: a valid parent has none.
    return parent.isValid() ? 0 : int(rows_.size());
}

int OrderListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    // Answered before the check of roles below, which lets through only the display text and the
    // tooltip; the tooltip repeats the cell, useful where a column cuts it.
    if (role == Qt::TextAlignmentRole &&
        (index.column() == Total || index.column() == Paid || index.column() == Balance))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const BookOrder& order = rows_[index.row()];
    switch (index.column()) {
    case Number: return order.number;
    case Date: return order.created.toString(QStringLiteral("dd.MM.yyyy"));
    case Customer: return order.customer;
    case Phone: return order.phone;
    case Opening:
        return FromCp1251(order.inputs.WidthText) + QStringLiteral(" × ") + FromCp1251(order.inputs.HeightText);
    case Doors: return QString::fromStdString(DoorsListed(order.inputs, materials_));
    case Colour: return FromCp1251(order.inputs.ColourText);
    case Fill: return QString::fromStdString(FillText(order.inputs, materials_));
    case Status: return StatusName(order.status);
    case Total: return order.total ? QString::fromStdString(RoublesText(*order.total)) : QString();
    // Nothing paid leaves the cell blank, while a total of 0 is still shown, since only an absent
    // total is blank.
    case Paid: return order.paid != 0 ? Roubles(order.paid) : QString();
    case Balance: return BalanceText(order);
    case Due: return order.due ? order.due->toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case Install: return order.install ? order.install->toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
    default: return {};
    }
}

QVariant OrderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles must follow the order of Column. A title missing at the end would leave a null
    // pointer here without a compile error.
    static const char* const kTitles[ColumnCount] = {"Номер",    "Дата",    "Заказчик",   "Телефон", "Проём Ш × В",
                                                     "Двери",    "Цвет",    "Заполнение", "Статус",  "Сумма",
                                                     "Оплачено", "Остаток", "Срок",       "Монтаж"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kTitles[section]) : QVariant();
}

bool OrderListModel::sortable(int column) {
    return SortKeyOf(column).has_value();
}

int OrderListModel::sortColumn() const {
    for (int column = 0; column < ColumnCount; ++column)
        if (SortKeyOf(column) == filter_.sort.key) return column;
    return Date;
}

void OrderListModel::sort(int column, Qt::SortOrder order) {
    const std::optional<OrderSortKey> key = SortKeyOf(column);
    if (!key) return;
    const OrderSort sort{*key, order == Qt::DescendingOrder};
    // A repeated request for the current sort keeps the rows already fetched and the view's place
    // in them.
    if (sort.key == filter_.sort.key && sort.descending == filter_.sort.descending) return;
    filter_.sort = sort;
    reload();
}

bool OrderListModel::canFetchMore(const QModelIndex& parent) const {
    // True for an empty list until a fetch has found the end, which is how the first page comes to
    // be loaded.
    return !parent.isValid() && !atEnd_;
}

// A failure ends the list where it is; the window hears why and may reload.
void OrderListModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || atEnd_) return;
    QList<BookOrder> page;
    try {
        // The last row is the point to continue from; a null pointer asks for the first page.
        page = book_->orders(filter_, kPageSize, rows_.isEmpty() ? nullptr : &rows_.back());
    } catch (const BookError& error) {
        // Set before the signal, so the view does not keep asking a failing book, and so a reload
        // called from a slot is not undone: it clears the flag again.
        atEnd_ = true;
        emit failed(error.russian());
        return;
    }
    // A short page is the last. With exactly 400 orders the second page is full, and a third,
    // empty one finds the end.
    atEnd_ = page.size() < kPageSize;
    // An empty page must not reach beginInsertRows, whose last row would come before its first.
    if (page.isEmpty()) return;
    // Both bounds are inclusive: 200 rows and a page of 50 announce rows 200 to 249.
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + page.size() - 1));
    rows_ += page;
    endInsertRows();
}
