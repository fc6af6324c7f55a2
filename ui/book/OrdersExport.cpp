/*
 * Builds the whole file in memory in one of two forms and then writes it in one go, so an
 * exception while building leaves the path untouched. An empty list gives the header alone.
 */
#include "ui/book/OrdersExport.h"

#include "orders/OrderFileWriter.h"
#include "orders/book/BookOrderFile.h"
#include "orders/book/SpreadsheetOrders.h"
#include "platform/WholeFile.h"

#include <string>
#include <vector>

void WriteOrdersCsv(const QString& path, const QList<BookOrder>& orders, ExportForm form) {
    std::string bytes;
    std::vector<OrderFileEntry> entries;
    for (const BookOrder& order : orders) entries.push_back(OrderFileEntryOf(order));
    // Decided once over the whole list, for both forms, so that the header and the lines agree on
    // their columns.
    const DesignColumns design = NeedDesignColumns(entries) ? DesignColumns::With : DesignColumns::Without;
    if (form == ExportForm::Spreadsheet) {
        bytes = SpreadsheetHeader(design == DesignColumns::With);
        for (const BookOrder& order : orders) bytes += SpreadsheetLine(order, design == DesignColumns::With);
    } else {
        bytes = OrderFileHeader(OrderFileFormat::Csv, design);
        for (const OrderFileEntry& entry : entries) bytes += OrderFileLine(entry, OrderFileFormat::Csv, design);
    }
    WriteWholeFile(path.toStdString(), bytes);
}
