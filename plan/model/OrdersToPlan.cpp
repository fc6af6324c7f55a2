/*
 * Adds one calculated order to the running totals of a joint plan. The bar pieces come first,
 * because their error decides whether the order joins at all.
 */
#include "plan/model/OrdersToPlan.h"

#include "plan/model/DoorFills.h"
#include "plan/model/DoorKinds.h"

const FailedOrder* AddOrderToPlan(OrdersToPlan& orders, const std::string& orderId, const CalculatedOrder& order) {
    OrderPieces pieces = PiecesOfOrder(orderId, order);
    if (!pieces.error.empty()) {
        orders.failed.push_back({orderId, std::move(pieces.error), std::move(pieces.message)});
        // Points into the vector, so adding another failed order may invalidate it.
        return &orders.failed.back();
    }
    orders.pieces.insert(orders.pieces.end(), pieces.pieces.begin(), pieces.pieces.end());
    orders.schlegelLength += pieces.schlegelLength;
    orders.sealLength += pieces.sealLength;
    const std::vector<SheetPanel> panels = FillPanelsOfOrder(orderId, order);
    orders.panels.insert(orders.panels.end(), panels.begin(), panels.end());
    return nullptr;
}
