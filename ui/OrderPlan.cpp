#include "ui/OrderPlan.h"

#include "plan/model/DoorFills.h"
#include "plan/model/DoorKinds.h"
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

// A fill's sheets as the tab's fields for that fill give them, where they are set.
SheetMaterial MaterialOf(const std::string& name, const CuttingSettings& settings) {
    SheetMaterial material = DefaultSheetMaterial(name);
    for (std::size_t fill = 0; fill < kFillCount; ++fill) {
        if (FillMaterial(kFillChoices[fill]) != name) continue;
        const SheetSettings& sheets = settings.sheets[fill];
        if (sheets.length > 0 && sheets.width > 0) material.stock = {{sheets.length, sheets.width}};
        if (sheets.kerf >= 0) material.kerf = sheets.kerf;
        if (sheets.trim >= 0) material.trim = sheets.trim;
    }
    return material;
}

// The fill panels of the order, or of every order planned together, each fill on its own sheets of that fill's
// settings, whichever order the main window holds.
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
    for (const SheetPanel& panel : input.panels) {
        const bool known = std::any_of(input.materials.begin(), input.materials.end(),
                                       [&](const SheetMaterial& material) { return material.name == panel.material; });
        if (!known) input.materials.push_back(MaterialOf(panel.material, request.settings));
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
