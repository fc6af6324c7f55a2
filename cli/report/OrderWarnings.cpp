/*
 * Checks a calculated order for door widths outside the limits and for cut lengths that aren't
 * positive, and words what it finds in English and Russian. WarningsFor runs both checks
 * independently, so an order gets none, one or two warnings, the door width first. The lengths are
 * gathered into one table, which a single loop turns into one combined warning.
 */
#include "cli/report/OrderWarnings.h"

#include "calc/DoorWidthLimits.h"
#include "calc/RoundHalfEven.h"

#include <optional>

namespace {

struct CutLength {
    std::string_view english;
    std::string_view russian;
    std::optional<std::int64_t> length;  // nullopt where the order has no such piece
};

// The order here is the order in the message. Upper frames stand for all door frames, so the
// lengths of middle and lower frames aren't looked at.
std::vector<CutLength> CutLengths(const CutListFigures& figures) {
    return {
        {"upper guide", "направляющая верхняя", figures.upperGuide},
        {"lower guide", "направляющая нижняя", figures.lowerGuide},
        {"verticals", "вертикали", figures.verticals.length},
        {"door frames", "рамки дверей", figures.upperFrames.length},
        {"fill length", "длина заполнения", figures.fills.length},
        {"fill height", "высота заполнения", figures.fillHeight},
        {"schlegel", "шлегель", figures.schlegelLength},
        {"seal", "уплотнитель", figures.sealLength},
    };
}

// "upper guide 0, fill height -4" in each language; empty when every length is positive.
OrderWarning NonPositiveLengths(const CutListFigures& figures) {
    std::string english;
    std::string russian;
    for (const CutLength& piece : CutLengths(figures)) {
        // An absent piece is no fault and is passed over; a length of exactly 0 is reported.
        if (!piece.length || *piece.length > 0) continue;
        const std::string length = " " + std::to_string(*piece.length);
        // Both texts grow together, so the English one being empty also tells that the Russian one
        // is.
        if (!english.empty()) english += ", ", russian += ", ";
        english += std::string(piece.english) + length;
        russian += std::string(piece.russian) + length;
    }
    return {"non-positive", english, russian};
}

OrderWarning DoorWidthOutsideLimits(std::int64_t width, bool narrow) {
    const std::string mm = std::to_string(width) + " мм ";
    if (narrow)
        return {"door-width",
                "each door is " + std::to_string(width) + " mm wide, outside 500 to 1000 mm: a door this narrow binds",
                "дверь шириной " + mm + "уже 500 мм — узкая дверь заклинивает в направляющих"};
    return {"door-width",
            "each door is " + std::to_string(width) + " mm wide, outside 500 to 1000 mm: a door this wide sags",
            "дверь шириной " + mm + "шире 1000 мм — широкая дверь провисает"};
}

}  // namespace

std::vector<OrderWarning> WarningsFor(const TCalcResults& results, const CutListFigures& figures) {
    std::vector<OrderWarning> warnings;
    // A width equal to a limit gives no warning. The comparison uses the unrounded width, and so
    // does the choice between narrow and wide; rounding serves the message alone.
    if (results.DoorWidth < kNarrowestDoor || results.DoorWidth > kWidestDoor)
        warnings.push_back(
            DoorWidthOutsideLimits(RoundHalfEven(results.DoorWidth), results.DoorWidth < kNarrowestDoor));
    // An empty message is the sign that nothing was found, so it must be tested before the
    // introductory words are put in front.
    if (OrderWarning lengths = NonPositiveLengths(figures); !lengths.message.empty()) {
        lengths.message = "zero or negative lengths in the cut list: " + lengths.message + " mm";
        lengths.russian = "нулевые или отрицательные длины в раскрое: " + lengths.russian + " мм";
        warnings.push_back(std::move(lengths));
    }
    return warnings;
}
