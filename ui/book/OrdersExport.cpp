#include "ui/book/OrdersExport.h"

#include "cli/orders/BookOutput.h"
#include "platform/WholeFile.h"

#include <string>

void WriteOrdersCsv(const QString& path, const QList<BookOrder>& orders, ExportForm form) {
    const ListFormat format = form == ExportForm::Spreadsheet ? ListFormat::Spreadsheet : ListFormat::Csv;
    std::string bytes = ListHeader(format, true);
    for (const BookOrder& order : orders) bytes += ListLine(order, format, true);
    WriteWholeFile(path.toStdString(), bytes);
}
