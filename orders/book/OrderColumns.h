#pragma once
// How an order is kept in the book's tables: one table of its columns, what each holds of the order
// and which statements write it, that the reading, entering and saving of orders and the keeping of
// their versions are all made from.

#include "orders/book/BookOrder.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <optional>

// An order as a statement writes it. Its times are given in milliseconds as the caller has them:
// each conversion of a local time looks up the time zone (a stat of its file).
struct OrderRow {
    const BookOrder& order;
    qint64 created = 0;
    qint64 changed = 0;
    const std::optional<AgreedQuote>& agreed;
};

// "?, ?, ?" for `count` values.
QString Placeholders(qsizetype count);

// The columns an order is read with, NULL for those the schema the book is read at does not hold
// yet; OrderFromRow reads a row of them from column `first` on.
QString ReadColumns(int schema);
BookOrder OrderFromRow(const QSqlQuery& row, int first = 0);

// The columns an order is entered with, and their values.
const QString& EnteredColumns();
QVariantList EnteredValues(const OrderRow& row);

// "changed = ?, customer = ?, ...": what a save sets, and the values.
const QString& SavedAssignments();
QVariantList SavedValues(const OrderRow& row);

// The columns a version keeps, as orders and order_versions both name them ("v.customer, ..." with
// `prefix` "v."), and their values for an order.
QString VersionColumns(const QString& prefix = {});
// The same to read versions from a book read at `schema`: NULL for the columns it does not hold yet.
QString VersionReadColumns(int schema, const QString& prefix);
QVariantList VersionValues(const BookOrder& order);
// Where the total is among the version columns.
int TotalAmongVersionColumns();
// The version in a row of VersionColumns read from column `first` on; its time, user and host are
// the caller's.
OrderVersion VersionFromRow(const QSqlQuery& row, int first);
// Whether a row of VersionColumns, read from column `first` on, holds these values.
bool HoldsValues(const QSqlQuery& row, int first, const QVariantList& values);
// Whether the inputs among a row of VersionColumns, read from column `first` on, are the order's.
bool SameInputs(const QSqlQuery& row, int first, const BookOrder& order);

// The order's status as a row holds it; a number past the known ones reads as the last.
OrderStatus StatusFromValue(const QVariant& value);
QDateTime FromMilliseconds(const QVariant& value);

// An order's dates as the book keeps them: "2027-01-15" and "2027-01-15 10:30" in local time, an
// empty text for none, so that they sort as texts and need no time zone.
QString DueText(const std::optional<QDate>& due);
QString InstallText(const std::optional<QDateTime>& install);
std::optional<QDate> DueFromText(const QString& text);
std::optional<QDateTime> InstallFromText(const QString& text);
