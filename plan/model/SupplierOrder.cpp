#include "plan/model/SupplierOrder.h"

#include "calc/Material.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// One panel of an order, in the order of its cut list.
struct OrderPanel {
    std::string code;
    std::string name;
    std::int32_t thickness = 0;
    std::int64_t width = 0, height = 0;
};

// The panels door by door, top to bottom, as the order's labels list them; those of no size are not cut.
std::vector<OrderPanel> PanelsOf(const CalculatedOrder& order) {
    std::vector<OrderPanel> panels;
    const DesignFigures& design = order.designFigures;
    for (const std::vector<std::size_t>& door : design.sectionPanels)
        for (const std::size_t index : door) {
            const DesignPanels& group = design.panels[index];
            if (group.length > 0 && group.height > 0)
                panels.push_back({group.material, group.name, group.thickness, group.length, group.height});
        }
    if (!design.sectionPanels.empty()) return panels;
    // Doors no design can have: the cut list's equal fills of the default material of their thickness.
    const CutListFigures& figures = order.figures;
    const std::optional<std::string_view> code = DefaultMaterialOfThickness(std::to_string(order.params.FillWidth));
    OrderPanel fill{std::string(code.value_or("")), std::to_string(order.params.FillWidth) + " мм",
                    order.params.FillWidth, figures.fills.length, figures.fillHeight};
    for (const Material& material : DefaultMaterials())
        if (material.code == fill.code) fill.name = material.name;
    if (fill.width > 0 && fill.height > 0)
        panels.assign(std::size_t(std::max<std::int64_t>(figures.fills.count, 0)), fill);
    return panels;
}

// The plan's «лист 2, деталь 5» is «лист 2»; a panel the plan could not place keeps its reason.
std::string SheetOf(const std::string& cut) {
    return cut.substr(0, cut.starts_with("лист ") ? cut.find(", деталь") : std::string::npos);
}

std::string LabelText(const PieceLabel& label) {
    return label.position + " (" + (label.order.empty() ? std::to_string(label.piece) : PieceCode(label)) + ")";
}

class SupplierList {
public:
    explicit SupplierList(const std::vector<PieceLabel>* planLabels) {
        if (planLabels)
            for (const PieceLabel& label : *planLabels)
                if (label.piece > 0) sheets_[{label.order, label.piece}].push_back(SheetOf(label.cut));
    }

    void Add(const IdentifiedOrder& order) {
        const std::vector<OrderPanel> panels = PanelsOf(order.order);
        const std::vector<PieceLabel> labels = OrderLabels(order);
        // The panels are the last of the order's labels.
        const std::size_t first = labels.size() >= panels.size() ? labels.size() - panels.size() : labels.size();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const PieceLabel* label = first + i < labels.size() ? &labels[first + i] : nullptr;
            Add(order.identity.id, panels[i], label);
        }
    }

    std::vector<SupplierMaterial> Take() { return std::move(materials_); }

private:
    void Add(const std::string& id, const OrderPanel& panel, const PieceLabel* label) {
        SupplierMaterial& material = MaterialOf(panel);
        const std::string sheet = label ? SheetFor(id, label->piece) : std::string();
        auto row = std::find_if(material.panels.begin(), material.panels.end(), [&](const SupplierPanels& known) {
            return known.order == id && known.width == panel.width && known.height == panel.height &&
                   known.sheet == sheet;
        });
        if (row == material.panels.end()) {
            material.panels.push_back({id, panel.width, panel.height, 0, {}, sheet});
            row = material.panels.end() - 1;
        }
        ++row->count;
        if (label) row->labels.push_back(LabelText(*label));
        ++material.count;
        material.areaMm2 += panel.width * panel.height;
    }

    SupplierMaterial& MaterialOf(const OrderPanel& panel) {
        for (SupplierMaterial& material : materials_)
            if (material.code == panel.code && material.thickness == panel.thickness) return material;
        materials_.push_back({panel.code, panel.name, panel.thickness, {}, 0, 0});
        return materials_.back();
    }

    // The sheet the plan cuts the piece from; the plan's labels of equal pieces come in their cut list's order.
    std::string SheetFor(const std::string& id, int piece) {
        const auto found = sheets_.find({id, piece});
        if (found == sheets_.end() || found->second.empty()) return sheets_.empty() ? "" : "не в плане";
        std::string sheet = std::move(found->second.front());
        found->second.erase(found->second.begin());
        return sheet;
    }

    std::map<std::pair<std::string, int>, std::vector<std::string>> sheets_;
    std::vector<SupplierMaterial> materials_;
};

}  // namespace

std::vector<SupplierMaterial> SupplierOrder(const std::vector<IdentifiedOrder>& orders,
                                            const std::vector<PieceLabel>* planLabels) {
    SupplierList list(planLabels);
    for (const IdentifiedOrder& order : orders) list.Add(order);
    return list.Take();
}
