#include "plan/model/DoorFills.h"

#include "calc/RoundHalfEven.h"

std::string FillMaterial(std::int32_t fillWidth) {
    return std::to_string(fillWidth);
}

bool FillTurnsFreely(std::string_view material) {
    for (const std::string_view glass : {"4", "glass", "mirror", "стекло", "зеркало"})
        if (material == glass) return true;
    return false;
}

std::string NotPlacedReason(std::string_view material, const NotPlacedPanel& panel) {
    if (!panel.fitsTurned) return "не помещается ни на лист, ни на остаток";
    return FillTurnsFreely(material) ? "помещается только повёрнутой" : "помещается только поперёк волокон";
}

SheetMaterial DefaultSheetMaterial(const std::string& material) {
    if (FillTurnsFreely(material)) return {material, {{3210, 2250}}, 0, 0};
    return {material, {{2800, 2070}}, 10, 4};
}

namespace {

// No door set has more fill panels; an order with more is refused by the bars' plan already.
constexpr std::int64_t kMostFillPanels = 1000;

}  // namespace

std::vector<SheetPanel> FillPanelsOfOrder(const std::string& orderId, const CalculatedOrder& calculated) {
    const TOrderParams& order = calculated.params;
    if (order.FillWidth != 4 && order.FillWidth != 8 && order.FillWidth != 10) return {};
    const TCalcResults& results = calculated.results;
    const std::int64_t width = RoundHalfEven(results.FillLength), height = RoundHalfEven(results.FillHeight);
    if (width <= 0 || height <= 0 || results.FillsAmount <= 0 || results.FillsAmount > kMostFillPanels) return {};
    const std::string material = FillMaterial(order.FillWidth);
    return std::vector<SheetPanel>(std::size_t(results.FillsAmount),
                                   SheetPanel{material, width, height, orderId, "", FillTurnsFreely(material)});
}
