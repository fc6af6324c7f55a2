#include "cli/plan/SheetOutput.h"

#include "plan/model/DoorFills.h"
#include "platform/ShownText.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// Kinds, labels, materials and order ids come from files a workshop keeps: none of their characters
// may act on the terminal the plan is shown in.
void Line(std::string& out, const std::string& text) {
    out += ShownWhole(text);
    out += kLineEnd;
}

// What the bound rests on: each holds for every plan of the stages allowed.
std::string BoundBasis(const MaterialPlan& material) {
    switch (material.boundKind) {
    case SheetBound::TwoStageLp:
        return "Нижняя граница: LP двухстадийного раскроя (полосы, разрезанные на панели), округлённое вверх";
    case SheetBound::ThreeStageLp:
        return "Нижняя граница: LP трёхстадийного раскроя (полосы, куски полос, стопки панелей в кусках), "
               "округлённое вверх";
    case SheetBound::LargePanels: return "Нижняя граница: панели больше половины листа в обе стороны, по одной на лист";
    case SheetBound::Area: break;
    }
    return "Нижняя граница: площадь панелей с пропилом, делённая на площадь листа, округлённая вверх";
}

std::string Size(std::int64_t a, std::int64_t b) {
    return Number(a) + " × " + Number(b);
}

// "0,42 кв. м (7,3 %)": an area in square metres and its share of the whole, as Russian writes decimals.
std::string AreaText(std::int64_t area, std::int64_t whole) {
    // Areas arrive in square mm, hence the division by 1e6. An area of 420000 on a 2800 × 2070
    // sheet (5796000) gives "0,42 кв. м (7,2 %)". A whole of 0 gives 0,0 % instead of a division
    // by zero.
    char metres[32], percent[32];
    std::snprintf(metres, sizeof metres, "%.2f", double(area) / 1e6);
    std::snprintf(percent, sizeof percent, "%.1f", whole > 0 ? 100.0 * double(area) / double(whole) : 0.0);
    std::replace(std::begin(metres), std::end(metres), '.', ',');
    std::replace(std::begin(percent), std::end(percent), '.', ',');
    return std::string(metres) + " кв. м (" + percent + " %)";
}

// A panel as the workshop names it, width × height, with the orders it is cut for on the sheets of the layout.
std::string PanelText(const PlacedPanel& panel, const std::set<std::string>& orders) {
    // An unturned panel has its height along the sheet's length (dx), a turned one its width. So
    // dx 2400, dy 600 unturned and dx 600, dy 2400 turned both read "600 × 2400".
    const std::int64_t width = panel.rotated ? panel.rect.dx : panel.rect.dy;
    const std::int64_t height = panel.rotated ? panel.rect.dy : panel.rect.dx;
    std::string text = Size(width, height);
    std::string notes;
    for (const std::string& order : orders) notes += (notes.empty() ? "" : ", ") + order;
    if (panel.rotated) notes += std::string(notes.empty() ? "" : ", ") + "повёрнута";
    return notes.empty() ? text : text + " (" + notes + ")";
}

std::string PanelName(const SheetPanel& panel) {
    // The order comes first and the label stands in only when there is no order; AppendLayout
    // names its panels by the same rule.
    const std::string name = panel.order.empty() ? panel.label : panel.order;
    return name.empty() ? "" : " (" + name + ")";
}

void AppendLayout(std::string& out, const MaterialPlan& material, std::size_t first, std::size_t end) {
    const PlannedSheet& sheet = material.sheets[first];
    Line(out, "  Раскладка " + Number(sheet.layout) + ": " + Number(std::int64_t(end - first)) + " × " +
                  (sheet.fromRemnant ? "остаток " : "лист ") + Size(sheet.size.length, sheet.size.width));
    std::vector<std::set<std::string>> orders(sheet.panels.size());
    for (std::size_t s = first; s < end; ++s)
        for (std::size_t p = 0; p < sheet.panels.size(); ++p) {
            const PlacedPanel& panel = material.sheets[s].panels[p];
            const std::string name = panel.order.empty() ? panel.label : panel.order;
            if (!name.empty()) orders[p].insert(name);
        }
    const std::int64_t length = sheet.size.length - 2 * material.trim;
    for (std::size_t s = 0; s < sheet.strips.size(); ++s) {
        const SheetRect& strip = sheet.strips[s];
        const bool across = strip.dx == length;
        std::string line = "    Полоса " + Number(std::int64_t(s + 1)) + " (" + Number(across ? strip.dy : strip.dx) +
                           " мм" + (across ? "" : ", вдоль ширины листа") + "):";
        // Panels of one piece of the strip, stacked and parted by cuts across it, stand apart by a slash.
        std::string separator = " ";
        const PlacedPanel* before = nullptr;
        for (std::size_t p = 0; p < sheet.panels.size(); ++p) {
            const PlacedPanel& panel = sheet.panels[p];
            if (panel.strip != int(s)) continue;
            if (before && (across ? before->rect.x == panel.rect.x : before->rect.y == panel.rect.y)) separator = " / ";
            line += separator + PanelText(panel, orders[p]);
            separator = " | ";
            before = &panel;
        }
        Line(out, line);
    }
    std::int64_t used = 0, kept = 0;
    for (const PlacedPanel& panel : sheet.panels) used += panel.rect.dx * panel.rect.dy;
    std::string remnants;
    for (const SheetRect& remnant : sheet.remnants) {
        kept += remnant.dx * remnant.dy;
        remnants += (remnants.empty() ? "" : "; ") + Size(remnant.dx, remnant.dy);
    }
    const std::int64_t area = sheet.size.length * sheet.size.width;
    if (!remnants.empty()) Line(out, "    Деловые остатки: " + remnants);
    Line(out, "    Отход: " + AreaText(area - used - kept, area));
}

void AppendMaterial(std::string& out, const MaterialPlan& material) {
    Line(out, SheetMaterialTitle(material));
    Line(out, "Пропил " + Number(material.kerf) + " мм, кромка " + Number(material.trim) + " мм");
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> bought, taken;
    for (const PlannedSheet& sheet : material.sheets)
        ++(sheet.fromRemnant ? taken : bought)[{sheet.size.length, sheet.size.width}];
    for (const auto& [size, count] : bought)
        Line(out, "Купить листов: " + Number(count) + " × " + Size(size.first, size.second) + " мм");
    for (const auto& [size, count] : taken)
        Line(out, "Взять из остатков: " + Number(count) + " × " + Size(size.first, size.second) + " мм");
    // A kept remnant is named as the sheets are, length along the grain first, the way it is taken again from the
    // remnants; a panel as the workshop names it, width first.
    if (!material.sheets.empty())
        Line(out, "Раскрой (панели: ширина × высота; листы и деловые остатки: длина × ширина, мм):");
    for (std::size_t first = 0; first < material.sheets.size();) {
        std::size_t end = first;
        while (end < material.sheets.size() && material.sheets[end].layout == material.sheets[first].layout) ++end;
        AppendLayout(out, material, first, end);
        first = end;
    }
    // The bound is the placed panels' own: a plan that leaves panels out is no best plan of them all.
    if (!material.notPlaced.empty()) {
        Line(out, "Размещены не все панели: не размещено " + Number(std::int64_t(material.notPlaced.size())) +
                      " шт.; для размещённых нижняя граница " + Number(material.lowerBound) + " шт.");
    } else if (material.optimal) {
        Line(out, "Оптимально: нижняя граница " + Number(material.lowerBound) + " шт.");
    } else {
        std::string line = "До нижней границы (" + Number(material.lowerBound) +
                           " шт.): " + Number(material.newSheets - material.lowerBound) + " шт.";
        if (material.timeLimitReached) line += " (поиск остановлен по времени)";
        Line(out, line);
    }
    Line(out, BoundBasis(material));
    for (const NotPlacedPanel& panel : material.notPlaced)
        Line(out, "Не размещено: " + Size(panel.width, panel.height) + PanelName(panel) + " — " +
                      NotPlacedReason(material, panel));
    out += kLineEnd;
}

}  // namespace

std::string SheetPlanText(const SheetPlan& plan, const std::vector<FailedOrder>* failed) {
    std::string out;
    Line(out, "РАСКРОЙ ЛИСТОВ");
    Line(out, "Не больше " + Number(plan.stages) + " ступеней резки, деловой остаток от " +
                  Size(plan.smallestRemnant.length, plan.smallestRemnant.width) + " мм");
    out += kLineEnd;
    for (const MaterialPlan& material : plan.materials) AppendMaterial(out, material);
    if (failed && !failed->empty()) {
        Line(out, "ЗАКАЗЫ С ОШИБКАМИ");
        for (const FailedOrder& order : *failed)
            Line(out, (order.order.empty() ? "" : order.order + ": ") + order.russianMessage);
    }
    return out;
}
