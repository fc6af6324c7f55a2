#include "ui/book/OrdersExport.h"

#include "orders/OrderFileWriter.h"
#include "orders/book/BookOrderFile.h"
#include "orders/book/SpreadsheetOrders.h"
#include "platform/WholeFile.h"

#include <string>

void WriteOrdersCsv(const QString& path, const QList<BookOrder>& orders, ExportForm form) {
    std::string bytes;
    if (form == ExportForm::Spreadsheet) {
        bytes = SpreadsheetHeader();
        for (const BookOrder& order : orders) bytes += SpreadsheetLine(order);
    } else {
        bytes = OrderFileHeader(OrderFileFormat::Csv);
        for (const BookOrder& order : orders) bytes += OrderFileLine(OrderFileEntryOf(order), OrderFileFormat::Csv);
    }
    WriteWholeFile(path.toStdString(), bytes);
}
