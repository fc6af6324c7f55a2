/*
 * Builds the default materials once, on the first call, and answers questions about a fill's
 * thickness from the price list's constants; later calls of DefaultMaterials return the same
 * vector.
 */
#include "calc/Material.h"

#include "calc/PriceList.h"

namespace {

Material DefaultGlass() {
    return {std::string(kFill4), "Стекло или зеркало 4 мм", 4, MaterialKind::Glass, {{3210, 2250}}, 0, 0, true, {}};
}

Material DefaultBoard(std::string_view code, std::string name, std::int32_t thickness) {
    return {std::string(code), std::move(name), thickness, MaterialKind::Board, {{2800, 2070}}, 10, 4, false, {}};
}

}  // namespace

const std::vector<Material>& DefaultMaterials() {
    static const std::vector<Material> materials = {
        DefaultGlass(),
        DefaultBoard(kFill8, "Плита 8 мм", 8),
        DefaultBoard(kFill10, "Плита 10 мм", 10),
    };
    return materials;
}

// Only the exact text matches: "04" or "8 mm" gives nullopt.
std::optional<std::string_view> DefaultMaterialOfThickness(std::string_view text) {
    if (text == "4") return kFill4;
    if (text == "8") return kFill8;
    if (text == "10") return kFill10;
    return std::nullopt;
}

// A thickness missing from the table adds 0, while 10 adds 3.
std::int32_t ThicknessAddition(std::int32_t thickness) {
    for (const FillAddition& fill : kFillAdditions)
        if (fill.fillWidth == thickness) return fill.addition;
    return 0;
}

bool TakesSeal(std::int32_t thickness) {
    return thickness != kFillWithoutSeal;
}
