/*
 * Checks a calculated order for a door width outside the limits and for cut lengths of zero or
 * less, and words each finding in English and Russian. WarningsFor makes both checks and leaves
 * the order unchanged. The lengths pass through one table of labelled values, from which all the
 * bad ones are gathered into a single warning, so an order gets at most two.
 */
#include "calc/OrderWarnings.h"

#include "calc/DoorWidthLimits.h"
#include "calc/RoundHalfEven.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

struct CutLength {
    std::string_view english;
    std::string_view russian;
    std::optional<std::int64_t> length;  // nullopt where the order has no such piece
};

struct FillSize {
    std::int64_t length = 0;
    std::int64_t height = 0;
};

// Needs at least one group, as it starts from the first. Length and height are minimised
// separately, so 600 x 900 and 700 x 300 give 600 x 300, a size no panel need have; a bad value in
// either direction is still found.
FillSize SmallestPanel(std::span<const DesignPanels> panels) {
    FillSize smallest{panels.front().length, panels.front().height};
    for (const DesignPanels& group : panels) {
        smallest.length = std::min(smallest.length, group.length);
        smallest.height = std::min(smallest.height, group.height);
    }
    return smallest;
}

// On the stack: every order of a batch is checked.
std::array<CutLength, 8> CutLengths(const CutListFigures& figures, std::span<const DesignPanels> panels) {
    // A design that is not uniform has a fill height of 0 in its cut list, so its panels must be
    // passed, or the order would be warned of a height that no panel has.
    const FillSize fill = panels.empty() ? FillSize{figures.fills.length, figures.fillHeight} : SmallestPanel(panels);
    return {{
        {"upper guide", "направляющая верхняя", figures.upperGuide},
        {"lower guide", "направляющая нижняя", figures.lowerGuide},
        {"verticals", "вертикали", figures.verticals.length},
        {"door frames", "рамки дверей", figures.upperFrames.length},
        {"fill length", "длина заполнения", fill.length},
        {"fill height", "высота заполнения", fill.height},
        {"schlegel", "шлегель", figures.schlegelLength},
        {"seal", "уплотнитель", figures.sealLength},
    }};
}

// "upper guide 0, fill height -4" in each language; empty when every length is positive.
OrderWarning NonPositiveLengths(const CutListFigures& figures, std::span<const DesignPanels> panels) {
    std::string english;
    std::string russian;
    for (const CutLength& piece : CutLengths(figures, panels)) {
        // A piece the order does not have is skipped, but a length of exactly 0 is reported.
        if (!piece.length || *piece.length > 0) continue;
        const std::string length = " " + std::to_string(*piece.length);
        if (!english.empty()) english += ", ", russian += ", ";
        english += std::string(piece.english) + length;
        russian += std::string(piece.russian) + length;
    }
    // The texts are bare lists here; WarningsFor takes an empty one as no warning and otherwise
    // puts the sentence around it.
    return {"non-positive", english, russian};
}

std::string Millimetres(double length) {
    return std::to_string(RoundHalfEven(length)) + " мм";
}

// Call only with a width outside the limits: whatever is not below the narrowest is described as
// too wide. The comparison uses the unrounded width, the text the rounded one.
OrderWarning DoorWidthOutsideLimits(double doorWidth) {
    // The limits' texts are made once: many orders of a batch are warned.
    static const std::string outside = ", outside " + std::to_string(RoundHalfEven(kNarrowestDoor)) + " to " +
                                       std::to_string(RoundHalfEven(kWidestDoor)) + " mm: a door this ";
    static const std::string narrower =
        " уже " + Millimetres(kNarrowestDoor) + " — узкая дверь заклинивает в направляющих";
    static const std::string wider = " шире " + Millimetres(kWidestDoor) + " — широкая дверь провисает";
    const std::string width = std::to_string(RoundHalfEven(doorWidth));
    std::string english = "each door is " + width + " mm wide" + outside;
    std::string russian = "дверь шириной " + width + " мм";
    const bool narrow = doorWidth < kNarrowestDoor;
    english += narrow ? "narrow binds" : "wide sags";
    russian += narrow ? narrower : wider;
    return {kDoorWidthWarning, std::move(english), std::move(russian)};
}

}  // namespace

std::vector<OrderWarning> WarningsFor(const TCalcResults& results, const CutListFigures& figures,
                                      std::span<const DesignPanels> panels) {
    std::vector<OrderWarning> warnings;
    // Both limits are themselves allowed: 500 and 1000 give no warning.
    if (results.DoorWidth < kNarrowestDoor || results.DoorWidth > kWidestDoor)
        warnings.push_back(DoorWidthOutsideLimits(results.DoorWidth));
    if (OrderWarning lengths = NonPositiveLengths(figures, panels); !lengths.message.empty()) {
        lengths.message = "zero or negative lengths in the cut list: " + lengths.message + " mm";
        lengths.russian = "нулевые или отрицательные длины в раскрое: " + lengths.russian + " мм";
        warnings.push_back(std::move(lengths));
    }
    return warnings;
}
