// libFuzzer target: a design's text and its calculation. Any text is read or refused with a
// DesignError; what is read writes back to a text that reads as the same doors; and its calculation
// on an order of as many doors gives figures or a DesignError, never anything undefined.

#include "calc/DesignCalculation.h"
#include "calc/DesignError.h"
#include "calc/DesignNotation.h"
#include "calc/DoorSet.h"
#include "calc/PriceList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const MaterialCatalogue catalogue = [] {
        MaterialCatalogue materials;
        materials.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
        return materials;
    }();
    DoorDesign design;
    try {
        design.doors = ParseDesignDoors(text, catalogue);
    } catch (const DesignError&) {
        return 0;
    }
    if (ParseDesignDoors(DesignDoorsText(design.doors), catalogue) != design.doors) __builtin_trap();
    TOrderParams order;
    order.ProfileText = std::string(kProfileH);
    order.OpeningWidth = 2400;
    order.OpeningHeight = 2600;
    order.DoorsAmount = std::int32_t(design.doors.size());
    try {
        const DesignFigures figures = CalculateDesign(order, CalculateDoorSet(order), design, catalogue);
        std::int64_t panels = 0;
        for (const DesignPanels& group : figures.panels) panels += group.count;
        if (panels != figures.panelCount || figures.middleFrames + order.DoorsAmount != panels) __builtin_trap();
    } catch (const DesignError&) {}
    return 0;
}
