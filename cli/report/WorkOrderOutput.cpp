/*
 * Turns one calculated order, or an order file, into work order documents that WriteWorkOrders
 * pulls through a callback until it gets nullopt. For a file, FileWorkOrders reads on until Make
 * has left a document in document_, so one document is held for the next pull rather than the
 * whole set. The exit status joins three results: whether prices were found, whether the PDF was
 * written and whether the orders were all answered.
 */
#include "cli/report/WorkOrderOutput.h"

#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/Program.h"
#include "cli/common/WorkOrderFile.h"
#include "cli/common/WorkOrderHardware.h"
#include "cli/common/WorkOrderHeading.h"
#include "quote/PriceListLocation.h"
#include "quote/QuoteError.h"

namespace {

std::optional<WorkOrderDocument> DocumentOf(const IdentifiedOrder& order, const WorkOrderHeading& heading,
                                            const WorkshopPrices* prices) {
    const std::vector<PieceLabel> pieces = OrderLabels(order);
    if (pieces.empty()) return std::nullopt;
    WorkOrderDocument document{MakeWorkOrder(order, pieces), order};
    document.work.heading = heading;
    AddPriceListHardware(document.work, prices, order.order);
    return document;
}

// The work orders of the file's orders, made one at a time as the PDF takes them; an order that cannot be read or
// makes no piece is told on standard error and has none.
class FileWorkOrders {
public:
    // The callback keeps this, so the object has to stay where it was built.
    FileWorkOrders(GivenOrderFile& orders, const WorkshopPrices* prices)
        : orders_(orders, [this](const OrderRecord& record) { return Make(record); }), prices_(prices) {}

    bool allMade() const { return orders_.allAnswered(); }

    std::optional<WorkOrderDocument> operator()() {
        // Moving from an optional leaves it engaged, so without the reset the loop would stop at
        // once and hand out an emptied document.
        document_.reset();
        // An order that fails leaves document_ empty and the loop goes on; when the orders run
        // out, nullopt tells the writer to stop.
        while (!document_ && orders_.AnswerNext()) {}
        return std::move(document_);
    }

private:
    // Returns the reason the order has no work order, or nullopt once document_ holds it.
    std::optional<std::string> Make(const OrderRecord& record) {
        if (!record.order) return record.error;
        const WorkOrderHeading heading = WorkOrderHeadingOf(record);
        try {
            document_ = DocumentOf({*record.order, {record.id, heading.customer}}, heading, prices_);
        } catch (const QuoteError& error) {
            // A QuoteError here costs this order alone; for a single order it ends the run in
            // RunWorkOrders.
            return error.what();
        }
        if (!document_) return "the order makes no piece to build";
        return std::nullopt;
    }

    EachOrder<GivenOrderFile> orders_;
    const WorkshopPrices* prices_;
    std::optional<WorkOrderDocument> document_;
};

}  // namespace

int RunWorkOrders(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order) {
    const MaterialCatalogue& materials = request.orderFile.catalogue;
    // Its hardware rows name what the work orders list; the codes are checked against the orders' materials.
    const std::optional<WorkshopPrices> prices = WorkOrderPrices(request.pricesFile, ProgramDir(argv[0]), materials);
    // Without prices the work orders are still written, but the best status left is
    // kExitSomeFailed.
    const int whole = prices ? kExitSuccess : kExitSomeFailed;
    try {
        if (!request.orderFile.Given()) {
            std::optional<WorkOrderDocument> document = DocumentOf({order, {}}, {}, prices ? &*prices : nullptr);
            if (!document) return Fail("the order makes no piece to build", kExitUnusable);
            // The first call gives the document and empties the variable, so the second gives
            // nullopt.
            const NextWorkOrder once = [&document]() { return std::exchange(document, std::nullopt); };
            return WriteWorkOrders(argc, argv, request.workOrderPath, once, materials) ? whole : kExitSomeFailed;
        }
        GivenOrderFile orders(request.orderFile);
        FileWorkOrders documents(orders, prices ? &*prices : nullptr);
        // A file of no order to build leaves the old document as it was.
        std::optional<WorkOrderDocument> first = documents();
        if (!first) return Fail(request.orderFile.file + ": no order to build", kExitUnusable);
        const NextWorkOrder next = [&]() { return first ? std::exchange(first, std::nullopt) : documents(); };
        if (!WriteWorkOrders(argc, argv, request.workOrderPath, next, materials)) return kExitSomeFailed;
        // Asked only after the writing, since the orders are read while the PDF takes them.
        return documents.allMade() ? whole : kExitSomeFailed;
    } catch (const OrderFileError& error) {
        return Fail(error.what(), kExitUnusable);
    } catch (const QuoteError& error) {
        return Fail(error.what(), kExitSomeFailed);
    }
}
