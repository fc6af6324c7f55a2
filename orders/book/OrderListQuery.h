#pragma once
// How a list of orders is sorted and filtered by its money and dates, as SQL the book runs a page
// at a time: every sort key has an index of its own (BookSchema), and the next page starts after
// the last order of the one before by its key and number, so no page reads the orders before it.

#include "orders/book/BookOrder.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// The conditions of the filter's payments and dates, their values appended to `values`, for a book
// read at `schema`: one without payments or dates has none to find.
void AppendMoneyAndDateConditions(const OrderFilter& filter, int schema, QStringList& conditions, QVariantList& values);

// "created DESC, number DESC".
QString OrderByClause(const OrderSort& sort, int schema);

// The condition that the orders come after `last` in the sort's order, its values appended.
QString AfterCondition(const OrderSort& sort, int schema, const BookOrder& last, QVariantList& values);
