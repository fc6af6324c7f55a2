#include "plan/model/WorkOrder.h"

#include "platform/Cp1251.h"

#include <algorithm>

namespace {

std::string Door(int door) {
    return "Д" + std::to_string(door);
}

// Each door's count of the pieces, in door order: «Д1: 2», «Д2: 2»; nothing for guide rails, which have no door.
std::vector<std::string> DoorCounts(const std::vector<const PieceLabel*>& pieces) {
    std::vector<std::pair<int, int>> counts;
    for (const PieceLabel* piece : pieces) {
        if (piece->door <= 0) continue;
        if (!counts.empty() && counts.back().first == piece->door) ++counts.back().second;
        else counts.push_back({piece->door, 1});
    }
    std::vector<std::string> places;
    for (const auto& [door, count] : counts) places.push_back(Door(door) + ": " + std::to_string(count));
    return places;
}

// Where each piece goes and where the plan cuts it: «Д1: брус 2, деталь 1»; a guide rail's place is the plan's alone.
std::vector<std::string> PlannedPlaces(const std::vector<const PieceLabel*>& pieces, bool panels) {
    std::vector<std::string> places;
    for (const PieceLabel* piece : pieces) {
        const std::string door = panels ? piece->position : piece->door > 0 ? Door(piece->door) : "";
        const std::string cut = piece->cut.empty() ? "не в плане" : piece->cut;
        places.push_back(door.empty() ? cut : door + ": " + cut);
    }
    return places;
}

// The part of the plan a label names before the piece's place in it («Верхняя рамка двери, брус 1, деталь 5»), where
// every piece of the group is cut in the same one.
std::string PlanPart(const std::vector<const PieceLabel*>& pieces) {
    std::string part;
    for (const PieceLabel* piece : pieces) {
        const std::string tail = ", " + piece->cut;
        if (piece->cut.empty() || !piece->source.ends_with(tail)) return {};
        const std::string own = piece->source.substr(0, piece->source.size() - tail.size());
        if (!part.empty() && own != part) return {};
        part = own;
    }
    return part;
}

// The pieces grouped by part, material and size, each group where its first piece stands; `planned` tells
// whether the plan placed these pieces: a plan may cut the bars without the sheets, or the sheets alone.
std::vector<WorkOrderPieces> Groups(const std::vector<PieceLabel>& labels, bool panels, bool& planned) {
    std::vector<std::vector<const PieceLabel*>> groups;
    planned = false;
    for (const PieceLabel& label : labels) {
        if ((label.part == "панель") != panels) continue;
        planned = planned || !label.cut.empty();
        const auto same = [&](const std::vector<const PieceLabel*>& group) {
            const PieceLabel& first = *group.front();
            return first.part == label.part && first.material == label.material && first.size == label.size;
        };
        const auto found = std::find_if(groups.begin(), groups.end(), same);
        if (found == groups.end()) groups.push_back({&label});
        else found->push_back(&label);
    }
    std::vector<WorkOrderPieces> made;
    for (const std::vector<const PieceLabel*>& group : groups) {
        const PieceLabel& first = *group.front();
        std::vector<std::string> places;
        if (planned) places = PlannedPlaces(group, panels);
        else if (panels)
            for (const PieceLabel* piece : group) places.push_back(piece->position);
        else places = DoorCounts(group);
        made.push_back({first.part, first.material, first.size, int(group.size()), PlanPart(group), std::move(places)});
    }
    return made;
}

std::vector<HardwareLine> CutListHardware(const CutListFigures& figures) {
    std::vector<HardwareLine> lines;
    if (figures.wheelSets > 0) lines.push_back({"Комплект колёс", std::to_string(figures.wheelSets) + " шт."});
    if (figures.schlegelLength) lines.push_back({"Шлегель", std::to_string(*figures.schlegelLength) + " мм"});
    if (figures.sealLength) lines.push_back({"Уплотнитель", std::to_string(*figures.sealLength) + " мм"});
    return lines;
}

}  // namespace

WorkOrder MakeWorkOrder(const IdentifiedOrder& order, const std::vector<PieceLabel>& labels) {
    const CalculatedOrder& calculated = order.order;
    WorkOrder work;
    work.heading.number = order.identity.id;
    work.heading.customer = order.identity.customer;
    work.profile = cp1251::ToUtf8(calculated.params.ProfileText);
    if (!calculated.design.colour.empty()) work.profile += ", цвет " + calculated.design.colour;
    const std::optional<std::int64_t>& schlegel = calculated.figures.schlegelLength;
    work.schlegel = calculated.params.UseShlegel ? schlegel ? "да, " + std::to_string(*schlegel) + " мм" : "да" : "нет";
    work.profilePieces = Groups(labels, false, work.profilePlanned);
    work.panels = Groups(labels, true, work.panelsPlanned);
    work.hardware = CutListHardware(calculated.figures);
    return work;
}

std::map<std::string, std::vector<PieceLabel>> LabelsByOrder(const std::vector<PieceLabel>& planLabels) {
    std::map<std::string, std::vector<PieceLabel>> byOrder;
    for (const PieceLabel& label : planLabels)
        if (label.piece > 0) byOrder[label.order].push_back(label);
    return byOrder;
}

std::vector<PieceLabel> PlacedInPlan(const IdentifiedOrder& order, const std::vector<PieceLabel>& planned) {
    std::vector<PieceLabel> labels = OrderLabels(order);
    for (const PieceLabel& placed : planned)
        if (placed.piece > 0 && std::size_t(placed.piece) <= labels.size()) {
            labels[std::size_t(placed.piece) - 1].cut = placed.cut;
            labels[std::size_t(placed.piece) - 1].source = placed.source;
        }
    return labels;
}
