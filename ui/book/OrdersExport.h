#pragma once
// The book's orders as an order file: the CSV that korvena-orders export writes, which
// korvena-report --orders, korvena-plan --orders and korvena-orders import read back.

#include "orders/book/BookOrder.h"

#include <QList>
#include <QString>

// Replaces the file at `path` whole, or leaves it as it was. Throws FileWriteError.
void WriteOrdersCsv(const QString& path, const QList<BookOrder>& orders);
