/*
 * Turns an order and its calculated results into rectangles in millimetres. WhyNoDoor goes first
 * and its text decides whether anything is laid out. LayOutDoorSet then relies on what it ruled
 * out: it dereferences the table lookups without checking them and divides by the number of doors
 * less one, so kFewestDoors has to stay at 2 or more.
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

QString WhyNoDoor(const TOrderParams& order, const TCalcResults& results) {
    if (order.OpeningWidth <= 0 || order.OpeningHeight <= 0)
        return QStringLiteral("Размеры проёма должны быть больше нуля.");
    const FillHeightRule* rule = FindFillHeightRule(order.MiddleFrames);
    // Has to come before the height check, which reads rule->subtracted.
    if (!FindProfile(order.ProfileText) || !rule || !KnownFill(order.FillWidth) || order.DoorsAmount < kFewestDoors ||
        results.DoorWidth <= 0)
        return QStringLiteral("Для этих параметров двери не рассчитываются.");
    // The frames of a door take their heights first; the panels need some of the rest.
    if (results.DoorHeight <= rule->subtracted || results.FillHeight <= 0)
        return QStringLiteral("Проём слишком низкий для дверей.");
    if (results.FrameLength <= 0 || results.FillLength <= 0 || results.DoorWidth > order.OpeningWidth)
        return QStringLiteral("Проём слишком узкий для %1 дверей.").arg(order.DoorsAmount);
    return {};
}

// The rule's subtracted height covers all frames of the door, so what the upper and lower ones
// leave of it is shared by the middle frames. With 100 subtracted and 3 panels, each middle frame
// takes (100 - 25 - 35) / 2 = 20, and a door 2000 high gets panels of 1900 / 3, about 633.
std::vector<QRectF> LayOutPanels(const QRectF& door, double profileWidth, const FillHeightRule& rule) {
    const double middleFrameHeight =
        rule.panels > 1 ? (rule.subtracted - kUpperFrameHeight - kLowerFrameHeight) / (rule.panels - 1) : 0;
    const double panelHeight = (door.height() - rule.subtracted) / rule.panels;
    std::vector<QRectF> panels;
    double top = door.top() + kUpperFrameHeight;
    for (int i = 0; i < rule.panels; ++i) {
        panels.emplace_back(door.left() + profileWidth, top, door.width() - 2 * profileWidth, panelHeight);
        top += panelHeight + middleFrameHeight;
    }
    return panels;
}

}  // namespace

DoorSetLayout LayOutDoorSet(const TOrderParams& order, const TCalcResults& results) {
    DoorSetLayout layout;
    layout.whyNot = WhyNoDoor(order, results);
    if (!layout.drawable()) return layout;

    const double width = order.OpeningWidth;
    const double height = order.OpeningHeight;
    layout.opening = QRectF(0, 0, width, height);
    layout.upperRail = QRectF(0, 0, width, kRailHeight);
    layout.lowerRail = QRectF(0, height - kRailHeight, width, kRailHeight);

    const int doors = order.DoorsAmount;
    const double doorWidth = results.DoorWidth;
    // Puts the last door's right edge on the opening's side. Three doors of 700 in an opening of
    // 2000 stand 650 apart and overlap by 50.
    const double step = (width - doorWidth) / (doors - 1);
    // LayOutPanels takes this off both sides, so a panel is narrower than its door by the whole
    // frameCut.
    const double profileWidth = FindProfile(order.ProfileText)->frameCut / 2.0;
    const FillHeightRule& rule = *FindFillHeightRule(order.MiddleFrames);
    for (int i = 0; i < doors; ++i) {
        DoorLayout door;
        door.outline = QRectF(i * step, kRailHeight, doorWidth, results.DoorHeight);
        // Counted from 0, so the leftmost door is at the back.
        door.front = i % 2 == 1;
        door.profileWidth = profileWidth;
        door.panels = LayOutPanels(door.outline, profileWidth, rule);
        layout.doors.push_back(door);
    }
    return layout;
}
