/*
 * Builds the CSV in memory, header first, then writes it in one call; an empty list gives the
 * header alone.
 */
#include "ui/book/OrdersExport.h"

#include "cli/orders/BookOutput.h"
#include "platform/WholeFile.h"

#include <string>

void WriteOrdersCsv(const QString& path, const QList<BookOrder>& orders) {
    std::string bytes = ListHeader(ListFormat::Csv, true);
    for (const BookOrder& order : orders) bytes += ListLine(order, ListFormat::Csv, true);
    WriteWholeFile(path.toStdString(), bytes);
}
