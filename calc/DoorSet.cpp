/*
 * Calculates the cut list of one door set from its opening, doors, profile and fill.
 * CalculateDoorSet sets the door height first, since the fill height, schlegel and seal need it,
 * and the widths before the seal, which uses the frame length. Rates are looked up in tables; a
 * lookup that finds nothing raises no error but leaves figures that depend on it at their zero
 * defaults. Integer steps are made in 64 bits and cut back to 32.
 */
#include "calc/DoorSet.h"

#include "calc/PriceList.h"
#include "calc/RoundHalfEven.h"

#include <optional>

namespace {

// Integer arithmetic that wraps instead of overflowing.
std::int32_t Wrap32(std::int64_t value) {
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(value);
}

// Signed overflow is undefined in C++, while unsigned arithmetic wraps, so the sum is made
// unsigned and converted back.
std::int64_t Add64(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t Multiply64(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

const ProfileRates* FindProfile(std::string_view profileText) {
    for (const ProfileRates& rates : kProfileRates)
        if (rates.profile == profileText) return &rates;
    return nullptr;
}

// Entry 0 of the table is for kFewestDoors doors. The index is taken in 64 bits so that an extreme
// door count cannot overflow before the range check rejects it.
std::optional<std::int32_t> FindOverlap(const ProfileRates& rates, bool useShlegel, std::int32_t doors) {
    const auto& overlaps = useShlegel ? rates.overlapWithShlegel : rates.overlapWithoutShlegel;
    const std::int64_t index = std::int64_t{doors} - kFewestDoors;
    if (index < 0 || index >= std::int64_t(overlaps.size())) return std::nullopt;
    return overlaps[index];
}

std::optional<std::int32_t> FindFillAddition(std::int32_t fillWidth) {
    for (const FillAddition& fill : kFillAdditions)
        if (fill.fillWidth == fillWidth) return fill.addition;
    return std::nullopt;
}

const FillHeightRule* FindFillHeightRule(std::int32_t middleFrames) {
    for (const FillHeightRule& rule : kFillHeightRules)
        if (rule.middleFrames == middleFrames) return &rule;
    return nullptr;
}

void ComputeWidths(const TOrderParams& order, std::optional<std::int32_t> fillAddition, TCalcResults& results) {
    const ProfileRates* rates = FindProfile(order.ProfileText);
    if (!rates) return;
    // The division runs only when the table has an overlap for this door count. Without one
    // DoorWidth stays 0, and the lengths below are still derived from that 0.
    if (const auto overlap = FindOverlap(*rates, order.UseShlegel, order.DoorsAmount))
        results.DoorWidth = double(Wrap32(std::int64_t{order.OpeningWidth} + *overlap)) / order.DoorsAmount;
    results.FrameLength = results.DoorWidth - rates->frameCut;
    if (fillAddition) results.FillLength = results.DoorWidth - rates->fillCut + *fillAddition;
}

void ComputeFillHeight(const TOrderParams& order, std::optional<std::int32_t> fillAddition, TCalcResults& results) {
    const FillHeightRule* rule = FindFillHeightRule(order.MiddleFrames);
    if (!fillAddition || !rule) return;
    // What remains of the door height after the rule's deduction is shared equally among the
    // panels, and the fill's addition then goes to each panel, not to the total.
    const std::int32_t heightToShare = Wrap32(std::int64_t{results.DoorHeight} - rule->subtracted);
    results.FillHeight = double(heightToShare) / rule->panels + *fillAddition;
}

void ComputeCounts(const TOrderParams& order, TCalcResults& results) {
    const std::int64_t doors = order.DoorsAmount;
    results.WheelSets = order.DoorsAmount;
    results.VerticalsAmount = Wrap32(2 * doors);
    results.MiddleFramesAmount = Wrap32(doors * order.MiddleFrames);
    // Middle frames split a door into one panel more than their number: 3 doors with 2 middle
    // frames have 6 middle frames and 9 fills.
    results.FillsAmount = Wrap32(doors * (std::int64_t{order.MiddleFrames} + 1));
}

// Two door heights per door.
std::int32_t ShlegelLength(const TOrderParams& order, const TCalcResults& results) {
    const std::int64_t total = Multiply64(Multiply64(results.DoorHeight, 2), order.DoorsAmount);
    return Wrap32(AddTenPercent(total));
}

// Per door: two door heights and two frames for every panel, the frames as printed (rounded).
std::int32_t SealLength(const TOrderParams& order, const TCalcResults& results) {
    const std::int64_t frame = RoundHalfEven(results.FrameLength);
    // Two frame lengths for each panel: 2 middle frames make 3 panels, so 2 * 2 + 2 = 6 lengths
    // per door.
    const std::int64_t frames = Multiply64(frame, 2 * std::int64_t{order.MiddleFrames} + 2);
    const std::int64_t perDoor = Add64(frames, 2 * std::int64_t{results.DoorHeight});
    return Wrap32(AddTenPercent(Multiply64(perDoor, order.DoorsAmount)));
}

}  // namespace

std::int64_t AddTenPercent(std::int64_t length) {
    return RoundHalfEven(static_cast<long double>(length) * kTenPercentAdded);
}

TCalcResults CalculateDoorSet(const TOrderParams& order) {
    TCalcResults results;
    results.DoorHeight = Wrap32(std::int64_t{order.OpeningHeight} - kDoorHeightCut);
    results.GuideLength = order.OpeningWidth;

    const std::optional<std::int32_t> fillAddition = FindFillAddition(order.FillWidth);
    ComputeWidths(order, fillAddition, results);
    ComputeFillHeight(order, fillAddition, results);
    ComputeCounts(order, results);
    // Both lengths are worked out whether or not the order uses them; UseShlegel and UseSeal
    // decide if the cut list shows them.
    results.ShlegelLength = ShlegelLength(order, results);
    results.SealLength = SealLength(order, results);
    results.UseSeal = order.FillWidth != kFillWithoutSeal;
    return results;
}
