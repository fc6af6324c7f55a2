#include "ui/OrderPlan.h"

#include "plan/model/DoorFills.h"
#include "plan/model/OrdersToPlan.h"
#include "platform/qt/ErrorBox.h"
#include "ui/Planner.h"

#include <algorithm>
#include <exception>

namespace {

// A plan for the window is made while the user waits: the search stops early.
constexpr double kPlanSeconds = 1.0;

// Every order asked for, each labelled with its id: the window's own, or the selected ones planned together.
OrdersToPlan OrdersOf(const OrderPlanRequest& request) {
    OrdersToPlan orders;
    if (request.together.empty()) AddOrderToPlan(orders, request.order.identity.id, request.order.order);
    for (const IdentifiedOrder& order : request.together) AddOrderToPlan(orders, order.identity.id, order.order);
    return orders;
}

BarInput InputOf(OrdersToPlan& orders, const OrderPlanRequest& request) {
    const CuttingSettings& settings = request.settings;
    BarInput input;
    // A store holds remnants of every kind and colour; a plan takes those of its pieces.
    for (const BarRemnant& remnant : request.barRemnants)
        if (std::any_of(orders.pieces.begin(), orders.pieces.end(),
                        [&](const PlanPiece& piece) { return piece.kind == remnant.kind; }))
            input.remnants.push_back(remnant);
    input.settings.kerf = settings.kerf;
    input.settings.trim = settings.trim;
    if (settings.stockLength) input.stockForAll = {*settings.stockLength};
    input.pieces = std::move(orders.pieces);
    input.schlegelLength = orders.schlegelLength;
    input.sealLength = orders.sealLength;
    input.timeLimitSeconds = kPlanSeconds;
    return input;
}

// A material's sheets as the catalogue gives them, and a default material's as the tab's fields for its fill give
// them, where they are set.
SheetMaterial MaterialOf(const std::string& name, const OrderPlanRequest& request) {
    const CuttingSettings& settings = request.settings;
    SheetMaterial material = SheetMaterialNamed(name, request.materials);
    for (std::size_t fill = 0; fill < kFillCount; ++fill) {
        if (FillMaterial(kFillChoices[fill]) != name) continue;
        const SheetSettings& sheets = settings.sheets[fill];
        if (sheets.length && sheets.width) material.stock = {{*sheets.length, *sheets.width}};
        if (sheets.kerf) material.kerf = *sheets.kerf;
        if (sheets.trim) material.trim = *sheets.trim;
    }
    return material;
}

// The fill panels of the orders, each material on its own sheets, whichever order the main window holds; a panel
// turns as its material may.
std::optional<SheetInput> SheetInputOf(OrdersToPlan& orders, const OrderPlanRequest& request) {
    SheetInput input;
    input.panels = std::move(orders.panels);
    if (input.panels.empty()) return std::nullopt;
    for (SheetPanel& panel : input.panels) {
        auto known = std::find_if(input.materials.begin(), input.materials.end(),
                                  [&](const SheetMaterial& material) { return material.name == panel.material; });
        if (known == input.materials.end()) known = input.materials.insert(known, MaterialOf(panel.material, request));
        panel.mayRotate = known->turns;
    }
    for (const SheetRemnant& remnant : request.sheetRemnants)
        if (std::any_of(input.materials.begin(), input.materials.end(),
                        [&](const SheetMaterial& material) { return material.name == remnant.material; }))
            input.remnants.push_back(remnant);
    input.timeLimitSeconds = kPlanSeconds;
    return input;
}

}  // namespace

OrderPlan PlanOrder(const OrderPlanRequest& request) {
    OrderPlan result;
    result.generation = request.generation;
    try {
        OrdersToPlan orders = OrdersOf(request);
        // The window's own order that cannot be cut leaves nothing to draw but why. Of the selected orders, those
        // that can be cut are planned and the others are listed under the plan.
        if (request.together.empty() && !orders.failed.empty()) {
            result.message = QString::fromStdString(orders.failed.front().russianMessage);
            return result;
        }
        result.failed = orders.failed;
        result.plan = MakePlanInModule(InputOf(orders, request));
        if (const std::optional<SheetInput> sheets = SheetInputOf(orders, request))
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
