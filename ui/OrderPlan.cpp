#include "ui/OrderPlan.h"

#include "plan/DoorFills.h"
#include "plan/DoorKinds.h"
#include "platform/qt/ErrorBox.h"
#include "ui/Planner.h"

#include <algorithm>
#include <exception>

namespace {

// A plan for the window is made while the user waits: the search stops early.
constexpr double kPlanSeconds = 1.0;

// The pieces of every order, each labelled with its id; the first order that gives none ends it.
OrderPieces PiecesOf(const OrderPlanRequest& request) {
    if (request.together.empty()) return PiecesOfOrder(request.order.orderId.toStdString(), request.order.order);
    OrderPieces all;
    for (const SketchOrder& sketch : request.together) {
        OrderPieces one = PiecesOfOrder(sketch.orderId.toStdString(), sketch.order);
        if (!one.error.empty()) {
            one.message = sketch.orderId.toStdString() + ": " + one.message;
            return one;
        }
        all.pieces.insert(all.pieces.end(), one.pieces.begin(), one.pieces.end());
        all.schlegelLength += one.schlegelLength;
        all.sealLength += one.sealLength;
    }
    return all;
}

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

// The fill panels of the order, or of every order planned together, each fill on its own sheets. The tab's size,
// kerf and trim, where they are set, are for the sheets of the window's own order's fill.
std::optional<SheetInput> SheetInputOf(const OrderPlanRequest& request) {
    SheetInput input;
    if (request.together.empty()) {
        input.panels = FillPanelsOfOrder(request.order.orderId.toStdString(), request.order.order);
    } else {
        for (const SketchOrder& sketch : request.together) {
            const std::vector<SheetPanel> panels = FillPanelsOfOrder(sketch.orderId.toStdString(), sketch.order);
            input.panels.insert(input.panels.end(), panels.begin(), panels.end());
        }
    }
    if (input.panels.empty()) return std::nullopt;
    const std::vector<SheetPanel> ownPanels = FillPanelsOfOrder({}, request.order.order);
    const CuttingSettings& settings = request.settings;
    for (const SheetPanel& panel : input.panels) {
        const bool known = std::any_of(input.materials.begin(), input.materials.end(),
                                       [&](const SheetMaterial& material) { return material.name == panel.material; });
        if (known) continue;
        SheetMaterial material = DefaultSheetMaterial(panel.material);
        if (!ownPanels.empty() && ownPanels.front().material == panel.material) {
            if (settings.sheetLength > 0 && settings.sheetWidth > 0)
                material.stock = {{settings.sheetLength, settings.sheetWidth}};
            if (settings.sheetKerf >= 0) material.kerf = settings.sheetKerf;
            if (settings.sheetTrim >= 0) material.trim = settings.sheetTrim;
        }
        input.materials.push_back(std::move(material));
    }
    input.timeLimitSeconds = kPlanSeconds;
    return input;
}

}  // namespace

OrderPlan PlanOrder(const OrderPlanRequest& request) {
    OrderPlan result;
    result.generation = request.generation;
    try {
        OrderPieces pieces = PiecesOf(request);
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
