#include "calc/DesignCalculation.h"

#include "calc/DesignError.h"
#include "calc/PriceList.h"
#include "calc/RoundHalfEven.h"

#include <array>
#include <cstdint>

namespace {

// Heights are kept in sixtieths of a millimetre: a share of up to five sections, and the frames' part
// of a section along the verticals, are then whole numbers, and every figure is exact.
constexpr std::int64_t kParts = 60;

// numerator / denominator (denominator > 0) rounded half-even.
std::int64_t RoundQuotient(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0)) quotient += 1;
    return quotient;
}

[[noreturn]] void Refuse(std::size_t door, const std::string& english, const std::string& russian) {
    const std::string number = std::to_string(door + 1);
    throw DesignError("door " + number + ": " + english, "дверь " + number + ": " + russian);
}

// The door's fixed heights, "1500 + 1200".
std::string FixedHeights(const DesignDoor& door) {
    std::string text;
    for (const DesignSection& section : door.sections)
        if (section.height) text += (text.empty() ? "" : " + ") + std::to_string(*section.height);
    return text;
}

// The space a door's panels share and how its sections take it.
struct DoorSpace {
    std::int64_t middleFrames = 0;
    std::int64_t panelSpace = 0;   // mm
    std::int64_t sharedParts = 0;  // each «поровну» section's height, in kParts
};

void CheckSections(std::size_t door, const DesignDoor& sections) {
    const std::size_t count = sections.sections.size();
    if (count < 1 || count > kMostSections)
        Refuse(door, std::to_string(count) + " sections, not 1 to 5",
               "секций " + std::to_string(count) + ", а можно от 1 до 5");
    for (const DesignSection& section : sections.sections)
        if (section.height && *section.height < 1)
            Refuse(door, "a section's height " + std::to_string(*section.height) + " mm is less than 1 mm",
                   "высота секции " + std::to_string(*section.height) + " мм меньше 1 мм");
}

// Refuses fixed heights that do not fit: they must leave each shared section at least 1 mm, or add up
// to the space when no section shares it.
void CheckFixedHeights(std::size_t index, const DesignDoor& door, std::int64_t panelSpace, std::int64_t shared) {
    const std::int64_t fixedCount = std::int64_t(door.sections.size()) - shared;
    std::int64_t rest = panelSpace;
    for (const DesignSection& section : door.sections) rest -= section.height.value_or(0);
    if (shared == 0 ? rest == 0 : rest >= shared) return;
    const std::string heights = FixedHeights(door);
    const std::string russianHeights = (fixedCount > 1 ? "высоты секций " : "высота секции ") + heights;
    const std::string space = std::to_string(panelSpace) + " мм";
    const std::string englishSpace = "the fill space of " + std::to_string(panelSpace) + " mm";
    if (rest < 0)
        Refuse(index, "section heights " + heights + " exceed " + englishSpace,
               russianHeights + " больше места под заполнение " + space);
    if (shared == 0 && rest > 0)
        Refuse(index,
               "section heights " + heights + " fall short of " + englishSpace + " and no section shares the rest",
               russianHeights + " меньше места под заполнение " + space + ", а секций «поровну» нет");
    if (shared > 0 && rest == 0)
        Refuse(index, "section heights " + heights + " take all of " + englishSpace + ", leaving nothing to share",
               russianHeights + (fixedCount > 1 ? " занимают" : " занимает") + " всё место под заполнение " + space +
                   ", секциям «поровну» ничего не остаётся");
    if (rest < shared)
        Refuse(index,
               "section heights " + heights + " leave " + std::to_string(rest) + " mm of " + englishSpace + " to " +
                   std::to_string(shared) + " equal sections, less than 1 mm each",
               russianHeights + (fixedCount > 1 ? " оставляют" : " оставляет") + " от места под заполнение " + space +
                   " " + std::to_string(rest) + " мм на " + std::to_string(shared) +
                   " секции «поровну», меньше 1 мм на секцию");
}

// A door of shared sections only is taken as the order's calculation takes it, whatever its height.
DoorSpace SpaceOf(std::size_t index, const DesignDoor& door, std::int32_t doorHeight) {
    DoorSpace space;
    space.middleFrames = std::int64_t(door.sections.size()) - 1;
    space.panelSpace = std::int64_t{doorHeight} - kFillHeightRules[space.middleFrames].subtracted;
    std::int64_t rest = space.panelSpace;
    std::int64_t shared = 0;
    for (const DesignSection& section : door.sections) section.height ? rest -= *section.height : ++shared;
    if (shared < std::int64_t(door.sections.size())) CheckFixedHeights(index, door, space.panelSpace, shared);
    if (shared > 0) space.sharedParts = rest * kParts / shared;
    return space;
}

// The panels' printed length by thickness, formed exactly as the order's fill length is: the door
// width less the profile's cut, plus the thickness's addition; 0 for a profile the calculation does
// not know, whose fill length stays 0 too. Each is rounded once, when a panel first needs it.
class PanelLengths {
public:
    PanelLengths(const TOrderParams& order, const TCalcResults& results) : doorWidth_(results.DoorWidth) {
        for (const ProfileRates& rates : kProfileRates)
            if (rates.profile == order.ProfileText) fillCut_ = rates.fillCut;
    }

    std::int64_t operator()(std::int32_t thickness) {
        for (std::size_t fill = 0; fill < std::size(kFillAdditions); ++fill)
            if (kFillAdditions[fill].fillWidth == thickness) {
                if (!fillCut_) return 0;
                if (!lengths_[fill])
                    lengths_[fill] = RoundHalfEven(doorWidth_ - *fillCut_ + kFillAdditions[fill].addition);
                return *lengths_[fill];
            }
        return 0;
    }

private:
    double doorWidth_;
    std::optional<std::int32_t> fillCut_;
    std::array<std::optional<std::int64_t>, std::size(kFillAdditions)> lengths_;
};

// Returns the index of the panel's group.
std::size_t AddPanel(std::vector<DesignPanels>& panels, const Material& material, std::int64_t length,
                     std::int64_t height) {
    for (std::size_t index = 0; index < panels.size(); ++index) {
        DesignPanels& group = panels[index];
        if (group.length == length && group.height == height && group.material == material.code) {
            ++group.count;
            return index;
        }
    }
    panels.push_back(
        {material.code, material.name, material.thickness, 1, length, height, TakesSeal(material.thickness)});
    return panels.size() - 1;
}

}  // namespace

DesignFigures CalculateDesign(const TOrderParams& order, const TCalcResults& results, const DoorDesign& design,
                              const MaterialCatalogue& catalogue) {
    if (std::int64_t(design.doors.size()) != order.DoorsAmount)
        throw DesignError("the design has " + std::to_string(design.doors.size()) + " doors, the order " +
                              std::to_string(order.DoorsAmount),
                          "дверей в дизайне " + std::to_string(design.doors.size()) + ", а в заказе " +
                              std::to_string(order.DoorsAmount));
    PanelLengths panelLength(order, results);
    const std::int64_t frame = RoundHalfEven(results.FrameLength);
    DesignFigures figures;
    figures.middleFramesByDoor.reserve(design.doors.size());
    figures.sectionPanels.reserve(design.doors.size());
    figures.panels.reserve(design.doors.size());  // a group a door, as a design mostly has, at one allocation
    std::int64_t sealParts = 0;
    bool sealed = false;
    for (std::size_t index = 0; index < design.doors.size(); ++index) {
        const DesignDoor& door = design.doors[index];
        CheckSections(index, door);
        const DoorSpace space = SpaceOf(index, door, results.DoorHeight);
        figures.middleFramesByDoor.push_back(std::int32_t(space.middleFrames));
        figures.middleFrames += space.middleFrames;
        figures.panelCount += space.middleFrames + 1;
        const std::int64_t framesParts =
            kFillHeightRules[space.middleFrames].subtracted * kParts / (space.middleFrames + 1);
        std::vector<std::size_t>& sectionPanels = figures.sectionPanels.emplace_back();
        sectionPanels.reserve(door.sections.size());
        for (const DesignSection& section : door.sections) {
            const Material& material = catalogue.Named(section.material);
            const std::int32_t addition = ThicknessAddition(material.thickness);
            const std::int64_t shareParts = section.height ? *section.height * kParts : space.sharedParts;
            sectionPanels.push_back(AddPanel(figures.panels, material, panelLength(material.thickness),
                                             RoundQuotient(shareParts + addition * kParts, kParts)));
            if (!TakesSeal(material.thickness)) continue;
            sealed = true;
            sealParts += 2 * frame * kParts + 2 * (shareParts + framesParts);
        }
    }
    if (sealed) figures.sealLength = RoundQuotient(sealParts * 11, kParts * 10);
    return figures;
}
