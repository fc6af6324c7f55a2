/*
 * Makes the labels of cut pieces in two passes. OrderPieceList walks one order's cut list and
 * gives each piece its number, door and place, together with a key of kind and sizes. For a plan,
 * LabelPool queues these labels by order and key, and AddBarLabels and AddSheetLabels walk the
 * plan and take the matching label for each piece, adding where it is cut. The keys must equal the
 * plan's own names and sizes exactly, or the piece gets a bare label without number or door.
 */
#include "plan/model/PieceLabels.h"

#include "calc/PriceList.h"
#include "plan/model/DoorFills.h"
#include "plan/model/DoorKinds.h"
#include "platform/Cp1251.h"

#include <deque>
#include <map>
#include <tuple>

namespace {

// The place's name on a label, shorter than the plan's kind names so that a narrow label holds it.
std::string PlaceName(std::string_view kind) {
    if (kind == "upper_guide") return "направляющая верхняя";
    if (kind == "lower_guide") return "направляющая нижняя";
    if (kind == "vertical_h") return "профиль Н";
    if (kind == "vertical_s") return "профиль С";
    if (kind == "upper_frame") return "рамка верхняя";
    if (kind == "middle_frame") return "рамка средняя";
    if (kind == "lower_frame") return "рамка нижняя";
    // Other kinds pass through unchanged; LabelPool relies on this when it names a panel by its
    // material.
    return std::string(kind);
}

std::string Door(std::int64_t door) {
    return "Д" + std::to_string(door);
}

// A label together with what the plan knows its piece by.
struct KeyedLabel {
    // Spelled as the plan spells it, since LabelPool compares it exactly.
    std::string kind;                    // a bar kind, or a sheet material's name for a panel
    std::int64_t width = 0, height = 0;  // a bar piece's length is its width
    PieceLabel label;
};

// Collects the labels of one order. It keeps a reference to the order, which must outlive it, and
// gives its labels away in take, so an instance serves for one call.
class OrderPieceList {
public:
    explicit OrderPieceList(const IdentifiedOrder& order) : order_(order.order), id_(order.identity.id) {
        const std::string colour = order_.design.colour;
        // The profile text is converted from CP1251 because labels are UTF-8; the design's colour
        // is used as it stands.
        profile_ = colour.empty() ? cp1251::ToUtf8(order_.params.ProfileText) : "цвет " + colour;
    }

    // The order of these calls fixes the piece numbers that PieceCode prints, so moving one
    // renumbers the pieces after it.
    std::vector<KeyedLabel> take() {
        const CutListFigures& figures = order_.figures;
        // An amount below 1 counts as one door, which keeps the division in addByDoor away from
        // zero.
        const std::int32_t doors = std::max(order_.params.DoorsAmount, 1);
        addGuide("upper_guide", figures.upperGuide);
        addGuide("lower_guide", figures.lowerGuide);
        const std::string vertical = order_.params.ProfileText == kProfileS ? "vertical_s" : "vertical_h";
        // The zeros say nothing about the doors: their sum differs from the line's count, so
        // addByDoor shares the pieces equally.
        addByDoor(vertical, figures.verticals, std::vector<std::int64_t>(std::size_t(doors), 0), true);
        addByDoor("upper_frame", figures.upperFrames, std::vector<std::int64_t>(std::size_t(doors), 0), false);
        if (figures.middleFrames) addByDoor("middle_frame", *figures.middleFrames, middleFramesByDoor(), true);
        addByDoor("lower_frame", figures.lowerFrames, std::vector<std::int64_t>(std::size_t(doors), 0), false);
        addPanels();
        return std::move(labels_);
    }

private:
    void add(const std::string& kind, std::int64_t width, std::int64_t height, std::int64_t door, std::string part,
             std::string position, std::string material, std::string size) {
        // The number is the count of labels so far plus 1. Pieces left out for a size that is not
        // positive never get here and use up no number.
        PieceLabel label{id_,
                         int(labels_.size()) + 1,
                         std::move(position),
                         std::move(material),
                         std::move(size),
                         {},
                         int(door),
                         std::move(part),
                         {}};
        labels_.push_back({kind, width, height, std::move(label)});
    }

    void addGuide(const std::string& kind, std::int64_t length) {
        if (length > 0)
            add(kind, length, 0, 0, PlaceName(kind), PlaceName(kind), profile_, std::to_string(length) + " мм");
    }

    // Middle frames per door as the design has them; an order without a design shares them equally.
    std::vector<std::int64_t> middleFramesByDoor() const {
        std::vector<std::int64_t> byDoor;
        for (const std::int32_t count : order_.designFigures.middleFramesByDoor) byDoor.push_back(count);
        // Zeros again ask addByDoor for an equal share.
        if (byDoor.empty()) byDoor.assign(std::size_t(std::max(order_.params.DoorsAmount, 1)), 0);
        return byDoor;
    }

    // The pieces of a line go door by door: `perDoor` of each door where it says, else an equal share. A door's
    // pieces are numbered when it has more than one of them.
    void addByDoor(const std::string& kind, const CutPieces& line, std::vector<std::int64_t> perDoor, bool numbered) {
        if (line.count <= 0 || line.length <= 0) return;
        std::int64_t given = 0;
        for (const std::int64_t count : perDoor) given += count;
        // The given counts stand only if they add up to the line's count; otherwise all are
        // replaced. The first doors take the remainder: 5 pieces on 2 doors give 5 / 2 = 2 each
        // and 5 % 2 = 1 extra, so 3 and 2.
        if (given != line.count)
            for (std::size_t door = 0; door < perDoor.size(); ++door)
                perDoor[door] = line.count / std::int64_t(perDoor.size()) +
                                (std::int64_t(door) < line.count % std::int64_t(perDoor.size()) ? 1 : 0);
        const std::string size = std::to_string(line.length) + " мм";
        for (std::size_t door = 0; door < perDoor.size(); ++door)
            for (std::int64_t piece = 1; piece <= perDoor[door]; ++piece) {
                std::string position = Door(std::int64_t(door) + 1) + ", " + PlaceName(kind);
                // Upper and lower frames are passed as not numbered, so their positions carry no
                // number even when a door has several.
                if (numbered && perDoor[door] > 1) position += " " + std::to_string(piece);
                add(kind, line.length, 0, std::int64_t(door) + 1, PlaceName(kind), std::move(position), profile_, size);
            }
    }

    void addPanel(const std::string& material, const std::string& title, std::int64_t width, std::int64_t height,
                  std::int64_t door, std::size_t section, std::size_t sections) {
        if (width <= 0 || height <= 0) return;
        std::string position = Door(door) + ", панель";
        if (sections > 1) position += " " + std::to_string(section);
        add(material, width, height, door, "панель", std::move(position), title,
            std::to_string(width) + " × " + std::to_string(height) + " мм");
    }

    void addPanels() {
        const DesignFigures& design = order_.designFigures;
        if (!design.sectionPanels.empty()) {
            for (std::size_t door = 0; door < design.sectionPanels.size(); ++door) {
                const std::vector<std::size_t>& sections = design.sectionPanels[door];
                for (std::size_t section = 0; section < sections.size(); ++section) {
                    // Each section holds an index into the design's panels, which must be within
                    // range; several sections may share one group.
                    const DesignPanels& group = design.panels[sections[section]];
                    addPanel(SheetMaterialName(group.material), group.name, group.length, group.height,
                             std::int64_t(door) + 1, section + 1, sections.size());
                }
            }
            return;
        }
        // An order without a design's doors: its cut list's equal fills, shared by the doors.
        const CutListFigures& figures = order_.figures;
        const std::int64_t doors = std::max(order_.params.DoorsAmount, 1);
        // At least 1, so that the divisions below work with fewer fills than doors. With 6 fills
        // on 3 doors each door has 2, and panel 3, counted from 0, is on door 3 / 2 + 1 = 2 as
        // section 3 % 2 + 1 = 2.
        const std::int64_t perDoor = std::max<std::int64_t>(figures.fills.count / doors, 1);
        const std::string material = FillMaterial(order_.params.FillWidth);
        // Width and height become the pool's key, so they must equal the sizes FillPanelsOfOrder
        // gives for the same order.
        for (std::int64_t panel = 0; panel < figures.fills.count; ++panel)
            addPanel(material, "заполнение " + material + " мм", figures.fills.length, figures.fillHeight,
                     panel / perDoor + 1, std::size_t(panel % perDoor) + 1, std::size_t(perDoor));
    }

    const CalculatedOrder& order_;
    std::string id_;
    std::string profile_;
    std::vector<KeyedLabel> labels_;
};

std::vector<KeyedLabel> KeyedLabels(const IdentifiedOrder& order) {
    return OrderPieceList(order).take();
}

// The orders' labels waiting for the plan's pieces, by what the plan knows a piece by.
class LabelPool {
public:
    explicit LabelPool(const std::vector<IdentifiedOrder>& orders) {
        for (const IdentifiedOrder& order : orders)
            for (KeyedLabel& keyed : KeyedLabels(order)) {
                // Built before the label is moved from on the next line, because it copies the
                // order's id out of it.
                const Key key{keyed.label.order, keyed.kind, keyed.width, keyed.height};
                // Equal pieces of an order wait in cut list order, so the plan's first such piece
                // gets the lowest number.
                waiting_[key].push_back(std::move(keyed.label));
            }
    }

    // The next label of the order's piece; a piece no order gave (a hand-made pieces list) gets a label of its own.
    PieceLabel take(const std::string& order, const std::string& kind, std::int64_t width, std::int64_t height) {
        auto found = waiting_.find(Key{order, kind, width, height});
        // A queue that runs out stays in the map, so finding the key is not enough.
        if (found == waiting_.end() || found->second.empty()) {
            // A height of 0 marks a bar piece, whose size is its length alone.
            const std::string size = height > 0 ? std::to_string(width) + " × " + std::to_string(height) + " мм"
                                                : std::to_string(width) + " мм";
            // Piece number 0 sets this label apart from an order's own, which count from 1.
            return {order, 0, PlaceName(kind), "", size, {}, 0, PlaceName(kind), {}};
        }
        PieceLabel label = std::move(found->second.front());
        found->second.pop_front();
        return label;
    }

private:
    using Key = std::tuple<std::string, std::string, std::int64_t, std::int64_t>;
    std::map<Key, std::deque<PieceLabel>> waiting_;
};

void AddBarLabels(const BarPlan& bars, LabelPool& pool, std::vector<PieceLabel>& labels) {
    for (const KindPlan& kind : bars.kinds) {
        const std::string title = KindTitle(kind.kind, kind.colour);
        for (std::size_t bar = 0; bar < kind.bars.size(); ++bar)
            for (std::size_t cut = 0; cut < kind.bars[bar].cuts.size(); ++cut) {
                const PlanCut& piece = kind.bars[bar].cuts[cut];
                // Height 0 matches the key that addGuide and addByDoor store for bar pieces.
                PieceLabel label = pool.take(piece.order, kind.kind, piece.length, 0);
                // Bars are counted from 1 anew for each kind and colour, so the full source needs
                // the title in front.
                label.cut = "брус " + std::to_string(bar + 1) + ", деталь " + std::to_string(cut + 1);
                label.source = title + ", " + label.cut;
                labels.push_back(std::move(label));
            }
    }
    // Taken after the placed pieces, so of several equal ones those in the plan get the lower
    // numbers.
    for (const NotPlacedPiece& piece : bars.notPlaced) {
        PieceLabel label = pool.take(piece.order, piece.kind, piece.length, 0);
        label.source = label.cut = "не в плане: " + piece.reason;
        labels.push_back(std::move(label));
    }
}

void AddSheetLabels(const SheetPlan& sheets, LabelPool& pool, std::vector<PieceLabel>& labels) {
    for (const MaterialPlan& material : sheets.materials) {
        const std::string title = SheetMaterialTitle(material);
        for (std::size_t sheet = 0; sheet < material.sheets.size(); ++sheet) {
            const std::vector<PlacedPanel>& panels = material.sheets[sheet].panels;
            for (std::size_t index = 0; index < panels.size(); ++index) {
                const PlacedPanel& panel = panels[index];
                // An unturned panel lies with its height along the sheet's length.
                const std::int64_t width = panel.rotated ? panel.rect.dx : panel.rect.dy;
                // Undoes the turn to recover the size the pool knows. A panel 700 wide and 2400
                // high lies unturned with dx 2400 and dy 700, and turned with dx 700 and dy 2400;
                // both give 700 × 2400.
                const std::int64_t height = panel.rotated ? panel.rect.dy : panel.rect.dx;
                PieceLabel label = pool.take(panel.order, material.name, width, height);
                label.cut = "лист " + std::to_string(sheet + 1) + ", деталь " + std::to_string(index + 1);
                label.source = title + ", " + label.cut;
                labels.push_back(std::move(label));
            }
        }
        for (const NotPlacedPanel& panel : material.notPlaced) {
            // A panel without a place still has its own width and height, so nothing is swapped.
            PieceLabel label = pool.take(panel.order, material.name, panel.width, panel.height);
            label.source = label.cut = "не в плане: " + NotPlacedReason(material, panel);
            labels.push_back(std::move(label));
        }
    }
}

}  // namespace

std::string PieceCode(const PieceLabel& label) {
    return label.order + "/" + std::to_string(label.piece);
}

std::vector<PieceLabel> OrderLabels(const IdentifiedOrder& order) {
    std::vector<PieceLabel> labels;
    for (KeyedLabel& keyed : KeyedLabels(order)) labels.push_back(std::move(keyed.label));
    return labels;
}

std::vector<PieceLabel> PlanLabels(const std::vector<IdentifiedOrder>& orders, const BarPlan* bars,
                                   const SheetPlan* sheets) {
    // One pool serves both plans. Labels that no planned piece takes are dropped with it, so
    // without a bar plan the profile pieces get no labels.
    LabelPool pool(orders);
    std::vector<PieceLabel> labels;
    if (bars) AddBarLabels(*bars, pool, labels);
    if (sheets) AddSheetLabels(*sheets, pool, labels);
    return labels;
}
