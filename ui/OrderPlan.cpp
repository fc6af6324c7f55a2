#include "ui/OrderPlan.h"

#include "plan/DoorFills.h"
#include "plan/DoorKinds.h"
#include "platform/qt/ErrorBox.h"
#include "ui/Planner.h"

#include <exception>

namespace {

// A plan for the window is made while the user waits: the search stops early.
constexpr double kPlanSeconds = 1.0;

PlanInput InputOf(OrderPieces pieces, const CuttingSettings& settings) {
    PlanInput input;
    input.settings.kerf = settings.kerf;
    input.settings.trim = settings.trim;
    if (settings.stockLength > 0) input.stockForAll = {settings.stockLength};
    input.pieces = std::move(pieces.pieces);
    input.schlegelLength = pieces.schlegelLength;
    input.sealLength = pieces.sealLength;
    input.timeLimitSeconds = kPlanSeconds;
    return input;
}

// The order's fill panels on the sheets of its fill, with the tab's size, kerf and trim where they are set.
std::optional<SheetInput> SheetInputOf(const OrderPlanRequest& request) {
    SheetInput input;
    input.panels = FillPanelsOfOrder(request.order.orderId.toStdString(), request.order.order);
    if (input.panels.empty()) return std::nullopt;
    const CuttingSettings& settings = request.settings;
    SheetMaterial material = DefaultSheetMaterial(input.panels.front().material);
    if (settings.sheetLength > 0 && settings.sheetWidth > 0)
        material.stock = {{settings.sheetLength, settings.sheetWidth}};
    if (settings.sheetKerf >= 0) material.kerf = settings.sheetKerf;
    if (settings.sheetTrim >= 0) material.trim = settings.sheetTrim;
    input.materials = {material};
    input.timeLimitSeconds = kPlanSeconds;
    return input;
}

}  // namespace

OrderPlan PlanOrder(const OrderPlanRequest& request) {
    OrderPlan result;
    result.generation = request.generation;
    try {
        OrderPieces pieces = PiecesOfOrder(request.order.orderId.toStdString(), request.order.order);
        if (!pieces.error.empty()) {
            result.message = QString::fromStdString(pieces.message);
            return result;
        }
        result.plan = MakePlanInModule(InputOf(std::move(pieces), request.settings));
        if (const std::optional<SheetInput> sheets = SheetInputOf(request))
            result.sheets = MakeSheetPlanInModule(*sheets);
    } catch (const PlannerMissing& error) {
        result.message = QString::fromUtf8(error.what());  // UTF-8 on every platform, unlike MessageOf's guess
    } catch (const std::exception& error) {
        result.message = MessageOf(error);
    } catch (...) {
        // The solver libraries throw types of their own; the diagram then says only that there is no plan.
    }
    return result;
}
