#include "cli/plan/PlanOrders.h"

#include "cli/common/OrderFileInput.h"
#include "cli/plan/PlanFiles.h"
#include "plan/model/DoorFills.h"
#include "plan/model/DoorKinds.h"

void AddOrdersOfFile(const OrderFileOptions& orderFile, PlanInput& input, std::vector<SheetPanel>& panels,
                     std::vector<FailedOrder>& failed) {
    try {
        GivenOrderFile orders(orderFile);
        OrderRecord record;
        while (orders.Next(record)) {
            if (!record.order) {
                orders.PrintFailure(record, record.error);
                failed.push_back({record.id, record.error, record.message});
                continue;
            }
            OrderPieces pieces = PiecesOfOrder(record.id, *record.order);
            if (!pieces.error.empty()) {
                orders.PrintFailure(record, pieces.error);
                failed.push_back({record.id, pieces.error, pieces.message});
                continue;
            }
            if (std::int64_t(input.pieces.size() + pieces.pieces.size()) > kMostPlanPieces)
                throw PlanFileError(orderFile.file + ":" + std::to_string(record.line) + ": more than " +
                                    std::to_string(kMostPlanPieces) + " pieces in all; plan the file in parts");
            input.pieces.insert(input.pieces.end(), pieces.pieces.begin(), pieces.pieces.end());
            input.schlegelLength += pieces.schlegelLength;
            input.sealLength += pieces.sealLength;
            const std::vector<SheetPanel> fills = FillPanelsOfOrder(record.id, *record.order);
            panels.insert(panels.end(), fills.begin(), fills.end());
        }
    } catch (const OrderFileError& error) {
        throw PlanFileError(error.what());
    }
}
