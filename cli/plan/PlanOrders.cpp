/*
 * Reads an order file into the bar input and sheet panels of one plan. OrdersOfFile gathers the
 * orders into a collection of its own, and AddOrdersOfFile appends that to the caller's lists only
 * after the whole file is read. So an error thrown while reading leaves input, panels and failed
 * as they were, though added and headings, filled along the way, may already hold entries.
 */
#include "cli/plan/PlanOrders.h"

#include "cli/common/EachOrder.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/WorkOrderHeading.h"
#include "cli/plan/PlanFiles.h"
#include "plan/common/PlanLimits.h"
#include "plan/model/OrdersToPlan.h"

#include <iterator>

namespace {

// Every order of the file, a bad one reported where it stands and the reading going on past it.
OrdersToPlan OrdersOfFile(const OrderFileOptions& orderFile, std::vector<IdentifiedOrder>* added,
                          std::vector<WorkOrderHeading>* headings) {
    GivenOrderFile file(orderFile);
    OrdersToPlan orders;
    ForEachOrder(file, [&](const OrderRecord& record) -> std::optional<std::string> {
        if (!record.order) {
            orders.failed.push_back({record.id, record.error, record.message});
            return record.error;
        }
        // Returning here, before the two lists below, keeps failed orders out of both.
        if (const FailedOrder* failure = AddOrderToPlan(orders, record.id, *record.order)) return failure->message;
        if (added) added->push_back({*record.order, {record.id, {}}});
        if (headings) headings->push_back(WorkOrderHeadingOf(record));
        // Checked after each order, so the message names the line of the order that went past the
        // limit; exactly kMostPlanPieces is still accepted.
        if (std::int64_t(orders.pieces.size()) > kMostPlanPieces)
            throw PlanFileError(orderFile.file + ":" + std::to_string(record.line) + ": more than " +
                                std::to_string(kMostPlanPieces) + " pieces in all; plan the file in parts");
        return std::nullopt;
    });
    return orders;
}

template <typename T>
void Append(std::vector<T>& to, std::vector<T>&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

void AddOrdersOfFile(const OrderFileOptions& orderFile, BarInput& input, std::vector<SheetPanel>& panels,
                     std::vector<FailedOrder>& failed, std::vector<IdentifiedOrder>* added,
                     std::vector<WorkOrderHeading>* headings) {
    try {
        OrdersToPlan orders = OrdersOfFile(orderFile, added, headings);
        Append(input.pieces, std::move(orders.pieces));
        // Added to, not set, so what input already held still counts.
        input.schlegelLength += orders.schlegelLength;
        input.sealLength += orders.sealLength;
        Append(panels, std::move(orders.panels));
        Append(failed, std::move(orders.failed));
    } catch (const OrderFileError& error) {
        // Rethrown as PlanFileError, the same type the piece limit throws.
        throw PlanFileError(error.what());
    }
}
