#pragma once
// The orders of the book as a table for a view: fetched a page at a time as the view scrolls, so a
// book of any size opens at once. Newest first, or sorted by a column in the book.

#include "calc/MaterialCatalogue.h"
#include "orders/book/BookOrder.h"

#include <QAbstractTableModel>
#include <QList>

class OrderBook;

class OrderListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Number,
        Date,
        Customer,
        Phone,
        Opening,
        Doors,
        Colour,
        Fill,
        Status,
        Total,
        Paid,
        Balance,
        Due,
        Install,
        ColumnCount
    };

    // Rows fetched at a time.
    static constexpr int kPageSize = 200;

    // Follows the book's changes (its own and, on PostgreSQL, other desks') by reloading.
    explicit OrderListModel(OrderBook* book, QObject* parent = nullptr);

    // The materials «Заполнение» names a design's by; the default ones until set.
    void setMaterials(const MaterialCatalogue& materials);

    void setFilter(const OrderFilter& filter);
    const OrderFilter& filter() const { return filter_; }
    // Drops the rows and fetches the first page again.
    void reload();

    // The order of a row as the list read it; the book may hold a newer version.
    const BookOrder& orderAt(int row) const { return rows_.at(row); }
    // The row of the order with this number among those fetched, or -1.
    int rowOf(const QString& number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    // Sorts by the column in the book, from the first page again; the figures' columns (opening,
    // doors, colour, fill) are typed texts that sort nothing and leave the list as it is.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    static bool sortable(int column);
    // The column and the way the list is sorted.
    int sortColumn() const;
    Qt::SortOrder sortOrder() const { return filter_.sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder; }
    void fetchMore(const QModelIndex& parent = {}) override;

signals:
    // The book could not give the rows (server down, ...): the message is Russian, for the window.
    void failed(const QString& russianMessage);

private:
    OrderBook* book_;
    OrderFilter filter_;
    MaterialCatalogue materials_;
    QList<BookOrder> rows_;
    bool atEnd_ = false;
};
