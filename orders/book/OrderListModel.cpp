#include "orders/book/OrderListModel.h"

#include "orders/book/OrderBook.h"
#include "orders/book/OrderFillText.h"
#include "platform/qt/Cp1251Text.h"
#include "quote/Money.h"

OrderListModel::OrderListModel(OrderBook* book, QObject* parent) : QAbstractTableModel(parent), book_(book) {
    connect(book_, &OrderBook::ordersChanged, this, &OrderListModel::reload);
}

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
    atEnd_ = false;
    endResetModel();
}

int OrderListModel::rowOf(const QString& number) const {
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_[row].number == number) return row;
    return -1;
}

int OrderListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int OrderListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    if (role == Qt::TextAlignmentRole && index.column() == Total) return int(Qt::AlignRight | Qt::AlignVCenter);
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
    default: return {};
    }
}

QVariant OrderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitles[ColumnCount] = {"Номер", "Дата", "Заказчик",   "Телефон", "Проём Ш × В",
                                                     "Двери", "Цвет", "Заполнение", "Статус",  "Сумма"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kTitles[section]) : QVariant();
}

bool OrderListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !atEnd_;
}

// A failure ends the list where it is; the window hears why and may reload.
void OrderListModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || atEnd_) return;
    QList<BookOrder> page;
    try {
        page = book_->orders(filter_, kPageSize, rows_.isEmpty() ? nullptr : &rows_.back());
    } catch (const BookError& error) {
        atEnd_ = true;
        emit failed(error.russian());
        return;
    }
    atEnd_ = page.size() < kPageSize;
    if (page.isEmpty()) return;
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + page.size() - 1));
    rows_ += page;
    endInsertRows();
}
