#pragma once
// The book's orders as a file: for a person's spreadsheet (what korvena-orders export
// --spreadsheet writes), or as the order file that korvena-orders export writes, which
// korvena-report --orders, korvena-plan --orders and korvena-orders import read back.

#include "orders/book/BookOrder.h"

#include <QList>
#include <QString>

enum class ExportForm { Spreadsheet, OrderFile };

// Replaces the file at `path` whole, or leaves it as it was. Throws FileWriteError.
void WriteOrdersCsv(const QString& path, const QList<BookOrder>& orders, ExportForm form);
