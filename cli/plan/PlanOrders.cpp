#include "cli/plan/PlanOrders.h"

#include "cli/common/OrderFileInput.h"
#include "cli/plan/PlanFiles.h"
#include "plan/DoorFills.h"
#include "plan/DoorKinds.h"

#include <cstdio>

namespace {

void Fail(const std::string& fileName, const OrderRecord& record, const std::string& message,
          const std::string& russianMessage, std::vector<FailedOrder>& failed) {
    std::fprintf(stderr, "%s:%lld: %s\n", fileName.c_str(), static_cast<long long>(record.line), message.c_str());
    failed.push_back({record.id, message, russianMessage});
}

}  // namespace

void AddOrdersOfFile(const std::string& fileName, std::optional<OrderFileFormat> format, InputEncoding encoding,
                     PlanInput& input, std::vector<SheetPanel>& panels, std::vector<FailedOrder>& failed) {
    std::optional<OrderFileInput> opened;
    try {
        opened.emplace(fileName, format);
    } catch (const OrderFileError& error) {
        throw PlanFileError(error.what());
    }
    try {
        OrderFileReader reader(opened->stream(), opened->format(), encoding, opened->noticePrinter());
        OrderRecord record;
        while (reader.Next(record)) {
            if (!record.order) {
                Fail(fileName, record, record.error, record.message, failed);
                continue;
            }
            OrderPieces pieces = PiecesOfOrder(record.id, *record.order);
            if (!pieces.error.empty()) {
                Fail(fileName, record, pieces.error, pieces.message, failed);
                continue;
            }
            if (std::int64_t(input.pieces.size() + pieces.pieces.size()) > kMostPlanPieces)
                throw PlanFileError(fileName + ":" + std::to_string(record.line) + ": more than " +
                                    std::to_string(kMostPlanPieces) + " pieces in all; plan the file in parts");
            input.pieces.insert(input.pieces.end(), pieces.pieces.begin(), pieces.pieces.end());
            input.schlegelLength += pieces.schlegelLength;
            input.sealLength += pieces.sealLength;
            const std::vector<SheetPanel> fills = FillPanelsOfOrder(record.id, *record.order);
            panels.insert(panels.end(), fills.begin(), fills.end());
        }
    } catch (const OrderFileError& error) {
        throw PlanFileError(fileName + ": " + error.what());
    }
}
