#include "ui/OrderPlan.h"

#include "plan/DoorKinds.h"
#include "platform/qt/ErrorBox.h"
#include "ui/Planner.h"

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
    } catch (const PlannerMissing& error) {
        result.message = QString::fromUtf8(error.what());  // UTF-8 on every platform, unlike MessageOf's guess
    } catch (const std::exception& error) {
        result.message = MessageOf(error);
    } catch (...) {
        // The solver libraries throw types of their own; the diagram then says only that there is no plan.
    }
    return result;
}
