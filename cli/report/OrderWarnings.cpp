/*
 * Checks a calculated order for a door width outside the limits and for cut lengths that are zero
 * or less. It only reads the results and figures and returns at most one warning of each kind, the
 * width first. An order with nothing to report gives an empty list.
 */
#include "cli/report/OrderWarnings.h"

#include "calc/DoorWidthLimits.h"
#include "calc/RoundHalfEven.h"

namespace {

void NoteNonPositive(std::string& names, std::string_view name, std::int64_t length) {
    // Zero is reported too. Lengths of 0 and -12 would be listed as "upper guide 0, fill height
    // -12".
    if (length > 0) return;
    if (!names.empty()) names += ", ";
    names += std::string(name) + " " + std::to_string(length);
}

std::string NonPositiveLengths(const CutListFigures& figures) {
    std::string names;
    NoteNonPositive(names, "upper guide", figures.upperGuide);
    NoteNonPositive(names, "lower guide", figures.lowerGuide);
    NoteNonPositive(names, "verticals", figures.verticals.length);
    NoteNonPositive(names, "door frames", figures.upperFrames.length);
    NoteNonPositive(names, "fill length", figures.fills.length);
    NoteNonPositive(names, "fill height", figures.fillHeight);
    // A figure the report does not show is absent, and is not taken for a zero length.
    if (figures.schlegelLength) NoteNonPositive(names, "schlegel", *figures.schlegelLength);
    if (figures.sealLength) NoteNonPositive(names, "seal", *figures.sealLength);
    return names;
}

}  // namespace

std::vector<OrderWarning> WarningsFor(const TCalcResults& results, const CutListFigures& figures) {
    std::vector<OrderWarning> warnings;
    // The limits themselves pass, and the test uses the unrounded width while the message shows it
    // rounded. The 500 and 1000 in the message are plain text, so a change to either constant
    // needs the text changed too.
    if (results.DoorWidth < kNarrowestDoor || results.DoorWidth > kWidestDoor) {
        const bool narrow = results.DoorWidth < kNarrowestDoor;
        warnings.push_back({"door-width", "each door is " + std::to_string(RoundHalfEven(results.DoorWidth)) +
                                              " mm wide, outside 500 to 1000 mm: a door this " +
                                              (narrow ? "narrow binds" : "wide sags")});
    }
    if (const std::string lengths = NonPositiveLengths(figures); !lengths.empty())
        warnings.push_back({"non-positive", "zero or negative lengths in the cut list: " + lengths + " mm"});
    return warnings;
}
