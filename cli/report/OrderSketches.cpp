/*
 * Draws one order's sketch straight to its file, or turns an order file into a PDF with a page per
 * order. For a file, the painters and the order ids are collected first, in step with each other;
 * the document line is added once the number of pages is known, and then the PDF is written. An
 * unreadable order keeps its place as a message page and makes the status kExitSomeFailed.
 */
#include "cli/report/OrderSketches.h"

#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/Program.h"
#include "cli/report/SketchOutput.h"
#include "drawing/Canvas.h"
#include "drawing/DocumentLine.h"

namespace {

int Refuse(const std::string& message) {
    return Fail(message, kExitUnusable);
}

PagePainter FailurePage(const OrderRecord& record) {
    const QString heading = QStringLiteral("Заказ %1 не прочитан").arg(QString::fromStdString(record.id));
    const QString why = QString::fromStdString(record.message);
    // The texts are captured by value because the page is painted after the reading is over, when
    // the record may no longer hold this order.
    return [heading, why](QPainter& painter, const QRectF& area) {
        painter.save();
        DrawMessage(painter, BeginCanvas(painter, area), heading, why);
        painter.restore();
    };
}

// A page for every order of the file, in its order, with the order's id; false when some order
// could not be read.
bool PagesOfOrders(GivenOrderFile& orders, const MaterialCatalogue& materials, std::vector<PagePainter>& pages,
                   QStringList& ids) {
    return ForEachOrder(orders, [&](const OrderRecord& record) -> std::optional<std::string> {
        // Added before the order is checked, so that ids and pages stay the same length and
        // ids[page] names the right order on failure pages too.
        ids << QString::fromStdString(record.id);
        if (record.order) {
            pages.push_back(SketchPage({*record.order, {record.id, {}}}, materials));
            return std::nullopt;
        }
        pages.push_back(FailurePage(record));
        return record.error;
    });
}

int SketchesOfFile(int argc, char** argv, const ReportRequest& request) {
    const std::string& fileName = request.orderFile.file;
    std::vector<PagePainter> pages;
    QStringList ids;
    bool allRead = false;
    try {
        GivenOrderFile orders(request.orderFile);
        allRead = PagesOfOrders(orders, request.orderFile.catalogue, pages, ids);
    } catch (const OrderFileError& error) {
        return Refuse(error.what());
    }
    if (pages.empty()) return Refuse(fileName + ": no orders to draw");
    // The total isn't known until the reading ends, hence a second pass. Page indexes start at 0
    // and printed numbers at 1: with three orders the first page gets 1 and 3.
    for (std::size_t page = 0; page < pages.size(); ++page)
        pages[page] = UnderDocumentLine(std::move(pages[page]), OrdersNamed(ids[qsizetype(page)]), int(page) + 1,
                                        int(pages.size()));
    if (WritePdfPages(argc, argv, request.sketchPath, EachOf(pages)) != kExitSuccess) return kExitSomeFailed;
    return allRead ? kExitSuccess : kExitSomeFailed;
}

}  // namespace

int RunSketch(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order) {
    if (request.orderFile.Given()) return SketchesOfFile(argc, argv, request);
    return WriteSketchFile(argc, argv, request.sketchPath, {order, {}}, request.orderFile.catalogue);
}
