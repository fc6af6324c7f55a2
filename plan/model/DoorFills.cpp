/*
 * Turns catalogue materials and calculated orders into what a sheet plan works with: material
 * names, stock sheets, turn rules and fill panels. The material name is the key that ties these
 * together. FillMaterial and SheetMaterialName produce it, and the titles, the default sheets and
 * the turn rule are then chosen by comparing strings with it. A change to how a name is spelled
 * must therefore reach every comparison here.
 */
#include "plan/model/DoorFills.h"

#include "calc/RoundHalfEven.h"

std::string FillMaterial(std::int32_t fillWidth) {
    return std::to_string(fillWidth);
}

std::string SheetMaterialName(std::string_view code) {
    for (const Material& material : DefaultMaterials())
        if (material.code == code) return FillMaterial(material.thickness);
    return std::string(code);
}

bool IsDefaultSheetMaterial(std::string_view name) {
    return name == FillMaterial(4) || name == FillMaterial(8) || name == FillMaterial(10);
}

bool FillTurnsFreely(std::string_view material) {
    // The match is exact, so "8", "10" and even "Glass" with a capital count as board.
    for (const std::string_view glass : {"4", "glass", "mirror", "стекло", "зеркало"})
        if (material == glass) return true;
    return false;
}

std::string NotPlacedReason(const MaterialPlan& material, const NotPlacedPanel& panel) {
    if (!panel.fitsTurned) return "не помещается ни на лист, ни на остаток";
    return material.turns ? "помещается только повёрнутой" : "помещается только поперёк волокон";
}

std::string SheetMaterialTitle(const MaterialPlan& material) {
    // Tested before the general default check, which also accepts "4" and would leave out the
    // glass and mirror.
    if (material.name == FillMaterial(4)) return "Заполнение 4 мм (стекло, зеркало)";
    if (IsDefaultSheetMaterial(material.name)) return "Заполнение " + material.name + " мм";
    if (!material.code.empty()) return material.title + " (" + material.code + ")";
    return "Материал " + material.name;
}

SheetMaterial DefaultSheetMaterial(const std::string& material) {
    // Code and title keep their empty defaults, since this material has no catalogue entry.
    if (FillTurnsFreely(material)) return {material, {{3210, 2250}}, 0, 0, true};
    return {material, {{2800, 2070}}, 10, 4, false};
}

SheetMaterial SheetMaterialOf(const Material& material) {
    // Filled by position in the order SheetMaterial declares its fields; trim and kerf swapped
    // would still compile.
    SheetMaterial sheets{SheetMaterialName(material.code),
                         {},
                         material.trim,
                         material.kerf,
                         material.turn,
                         material.code,
                         material.name};
    for (const MaterialSheet& sheet : material.sheets) sheets.stock.push_back({sheet.length, sheet.width});
    return sheets;
}

SheetMaterial SheetMaterialNamed(const std::string& name, const MaterialCatalogue& catalogue) {
    if (const Material* material = catalogue.Find(name)) return SheetMaterialOf(*material);
    return DefaultSheetMaterial(name);
}

namespace {

// No door set has more fill panels; an order with more is refused by the bars' plan already.
constexpr std::int64_t kMostFillPanels = 1000;

std::vector<SheetPanel> PanelsOfFills(const std::string& orderId, const CalculatedOrder& calculated) {
    const TOrderParams& order = calculated.params;
    if (order.FillWidth != 4 && order.FillWidth != 8 && order.FillWidth != 10) return {};
    const TCalcResults& results = calculated.results;
    const std::int64_t width = RoundHalfEven(results.FillLength), height = RoundHalfEven(results.FillHeight);
    // The sizes are tested after rounding, so one that rounds to 0 gives no panels; the amount is
    // known to be positive before it is cast to an unsigned size.
    if (width <= 0 || height <= 0 || results.FillsAmount <= 0 || results.FillsAmount > kMostFillPanels) return {};
    const std::string material = FillMaterial(order.FillWidth);
    return std::vector<SheetPanel>(std::size_t(results.FillsAmount),
                                   SheetPanel{material, width, height, orderId, "", FillTurnsFreely(material)});
}

}  // namespace

std::vector<SheetPanel> FillPanelsOfOrder(const std::string& orderId, const CalculatedOrder& order) {
    if (order.design.doors.empty()) return PanelsOfFills(orderId, order);
    std::int64_t count = 0;
    for (const DesignPanels& group : order.designFigures.panels) count += group.count;
    if (count > kMostFillPanels) return {};
    std::vector<SheetPanel> panels;
    for (const DesignPanels& group : order.designFigures.panels) {
        // One group without a positive size drops the whole order's panels, including those
        // already collected, even if that group's count is 0.
        if (group.length <= 0 || group.height <= 0) return {};
        const std::string material = SheetMaterialName(group.material);
        // A negative count becomes 0 here; cast directly to std::size_t it would be enormous.
        panels.insert(panels.end(), std::size_t(std::max<std::int64_t>(group.count, 0)),
                      SheetPanel{material, group.length, group.height, orderId, "", FillTurnsFreely(material)});
    }
    return panels;
}
