/*
 * Turns an order and its calculated sizes into rectangles, or into a reason why there are none.
 * Both public functions check the input first, then lay out the rails and door outlines, and last
 * fill each outline with panels. The checks have to come first, because the layout steps
 * dereference the profile that they looked up and divide by the door count less one. One function
 * gives every door equal panels by the order's middle frames; the other takes each door's sections
 * from a design and can still refuse while filling them.
 */
#include "drawing/DoorSetLayout.h"

#include "calc/PriceList.h"

namespace {

// The doors stand in the opening with this much room above and below them, taken up by the
// guide rails; the upper and lower frames take these heights of the door.
constexpr double kRailHeight = kDoorHeightCut / 2.0;
constexpr double kUpperFrameHeight = 25;
constexpr double kLowerFrameHeight = 35;

const ProfileRates* FindProfile(const std::string& profileText) {
    for (const ProfileRates& rates : kProfileRates)
        if (rates.profile == profileText) return &rates;
    return nullptr;
}

const FillHeightRule* FindFillHeightRule(std::int32_t middleFrames) {
    for (const FillHeightRule& rule : kFillHeightRules)
        if (rule.middleFrames == middleFrames) return &rule;
    return nullptr;
}

bool KnownFill(std::int32_t fillWidth) {
    for (const FillAddition& fill : kFillAdditions)
        if (fill.fillWidth == fillWidth) return true;
    return false;
}

// What keeps any door from being made, whatever its sections.
QString WhyNoDoorSet(const TOrderParams& order, const TCalcResults& results) {
    // Both overloads pass through here, so a non-empty answer also keeps LayOutOutlines from
    // dereferencing a profile that was not found.
    if (order.OpeningWidth <= 0 || order.OpeningHeight <= 0)
        return QStringLiteral("Размеры проёма должны быть больше нуля.");
    if (!FindProfile(order.ProfileText) || order.DoorsAmount < kFewestDoors || results.DoorWidth <= 0)
        return QStringLiteral("Для этих параметров двери не рассчитываются.");
    return {};
}

DoorSetLayout Undrawable(const QString& why) {
    DoorSetLayout layout;
    layout.whyNot = why;
    return layout;
}

QString TooNarrow(const TOrderParams& order) {
    return QStringLiteral("Проём слишком узкий для %1 дверей.").arg(order.DoorsAmount);
}

QString WhyNoDoor(const TOrderParams& order, const TCalcResults& results) {
    if (QString why = WhyNoDoorSet(order, results); !why.isEmpty()) return why;
    const FillHeightRule* rule = FindFillHeightRule(order.MiddleFrames);
    if (!rule || !KnownFill(order.FillWidth)) return QStringLiteral("Для этих параметров двери не рассчитываются.");
    // The frames of a door take their heights first; the panels need some of the rest.
    if (results.DoorHeight <= rule->subtracted || results.FillHeight <= 0)
        return QStringLiteral("Проём слишком низкий для дверей.");
    // A door wider than the opening would make the step between doors negative.
    if (results.FrameLength <= 0 || results.FillLength <= 0 || results.DoorWidth > order.OpeningWidth)
        return TooNarrow(order);
    return {};
}

// The sections' heights, top to bottom, in a door's panel space; empty when the door has no such sections
// or they leave a section nothing.
std::vector<double> SectionHeights(const DesignDoor& door, double panelSpace) {
    double rest = panelSpace;
    int shared = 0;
    // Fixed sections use up the space and the others are counted. With 2000 of space and sections
    // of 500, unset and unset, 1500 is left for two, 750 each.
    for (const DesignSection& section : door.sections) section.height ? rest -= *section.height : ++shared;
    std::vector<double> heights;
    for (const DesignSection& section : door.sections) {
        // The division is reached only for an unset section, so `shared` is at least 1 here.
        const double height = section.height ? double(*section.height) : rest / shared;
        // Fixed sections that use up all the space leave an unset one zero or less, and the whole
        // list is dropped rather than cut short.
        if (height <= 0) return {};
        heights.push_back(height);
    }
    return heights;
}

std::vector<QRectF> LayOutPanels(const QRectF& door, double profileWidth, const FillHeightRule& rule,
                                 const std::vector<double>& heights) {
    // What the rule subtracts beyond the upper and lower frames is split among the middle frames,
    // one fewer than the panels. If it subtracted 100 for three panels, each middle frame would
    // get (100 - 25 - 35) / 2 = 20. A single panel has no middle frame, and the test avoids
    // dividing by zero.
    const double middleFrameHeight =
        rule.panels > 1 ? (rule.subtracted - kUpperFrameHeight - kLowerFrameHeight) / (rule.panels - 1) : 0;
    std::vector<QRectF> panels;
    double top = door.top() + kUpperFrameHeight;
    for (const double height : heights) {
        panels.emplace_back(door.left() + profileWidth, top, door.width() - 2 * profileWidth, height);
        top += height + middleFrameHeight;
    }
    return panels;
}

// The opening and its rails, and the doors' outlines spread across it, without their panels.
DoorSetLayout LayOutOutlines(const TOrderParams& order, const TCalcResults& results) {
    DoorSetLayout layout;
    const double width = order.OpeningWidth;
    const double height = order.OpeningHeight;
    layout.opening = QRectF(0, 0, width, height);
    layout.upperRail = QRectF(0, 0, width, kRailHeight);
    layout.lowerRail = QRectF(0, height - kRailHeight, width, kRailHeight);

    const int doors = order.DoorsAmount;
    const double doorWidth = results.DoorWidth;
    // The distance between neighbouring doors' left edges. Three doors of 700 in an opening of
    // 2000 give (2000 - 700) / 2 = 650: they start at 0, 650 and 1300, overlap by 50, and the last
    // ends at 2000.
    const double step = (width - doorWidth) / (doors - 1);
    const double profileWidth = FindProfile(order.ProfileText)->frameCut / 2.0;
    for (int i = 0; i < doors; ++i) {
        DoorLayout door;
        door.outline = QRectF(i * step, kRailHeight, doorWidth, results.DoorHeight);
        door.front = i % 2 == 1;
        door.profileWidth = profileWidth;
        layout.doors.push_back(door);
    }
    return layout;
}

}  // namespace

DoorSetLayout LayOutDoorSet(const TOrderParams& order, const TCalcResults& results) {
    DoorSetLayout layout;
    layout.whyNot = WhyNoDoor(order, results);
    if (!layout.drawable()) return layout;
    layout = LayOutOutlines(order, results);
    // WhyNoDoor has already found a rule for the same count of middle frames, so the pointer is
    // not null.
    const FillHeightRule& rule = *FindFillHeightRule(order.MiddleFrames);
    for (DoorLayout& door : layout.doors) {
        const std::vector<double> heights(std::size_t(rule.panels),
                                          (door.outline.height() - rule.subtracted) / rule.panels);
        door.panels = LayOutPanels(door.outline, door.profileWidth, rule, heights);
    }
    return layout;
}

// The order's middle frames and fill width, and the calculated fill sizes, are not consulted here:
// the rule is chosen for each door by its own number of sections, so doors of one set may differ.
DoorSetLayout LayOutDoorSet(const TOrderParams& order, const TCalcResults& results, const DoorDesign& design) {
    DoorSetLayout layout;
    layout.whyNot = WhyNoDoorSet(order, results);
    if (layout.drawable() && design.doors.size() != std::size_t(order.DoorsAmount))
        layout.whyNot = QStringLiteral("Для этих параметров двери не рассчитываются.");
    if (!layout.drawable()) return layout;
    if (results.FrameLength <= 0 || results.DoorWidth > order.OpeningWidth) return Undrawable(TooNarrow(order));
    layout = LayOutOutlines(order, results);
    for (std::size_t i = 0; i < layout.doors.size(); ++i) {
        DoorLayout& door = layout.doors[i];
        // Sections are parted by middle frames, so three sections look up the rule for two.
        const FillHeightRule* rule = FindFillHeightRule(std::int32_t(design.doors[i].sections.size()) - 1);
        // A refusal at any door returns a fresh layout holding only the reason, without the
        // outlines and panels made so far.
        if (!rule) return Undrawable(QStringLiteral("Для этих параметров двери не рассчитываются."));
        const std::vector<double> heights = SectionHeights(design.doors[i], door.outline.height() - rule->subtracted);
        if (heights.empty()) return Undrawable(QStringLiteral("Проём слишком низкий для дверей."));
        // The panels lie between the two vertical profiles, so a door no wider than both would
        // give them no width.
        if (door.outline.width() <= 2 * door.profileWidth) return Undrawable(TooNarrow(order));
        door.panels = LayOutPanels(door.outline, door.profileWidth, *rule, heights);
    }
    return layout;
}
