/*
 * Checks, clamps and moves a selection. Moves up and down only step the index, while moves left
 * and right compare positions: the middle of the selected section is measured against the spans of
 * the next door's sections. Both doors are laid out from the top at the same door height, which
 * makes their positions comparable.
 */
#include "ui/designer/DesignSelection.h"

#include "ui/designer/DoorRoom.h"

#include <algorithm>
#include <vector>

namespace {

// Where each section of a door spans, from the top of its panel space, in mm.
struct Span {
    double top = 0;
    double bottom = 0;
};

std::vector<Span> SectionSpans(const DesignDoor& door, std::int32_t doorHeight) {
    std::vector<double> heights = SectionHeights(door, doorHeight);
    // A door whose fixed heights leave nothing is drawn as equal sections.
    if (std::any_of(heights.begin(), heights.end(), [](double height) { return !(height > 0); }))
        heights.assign(heights.size(), 1.0);
    std::vector<Span> spans;
    double top = 0;
    for (double height : heights) {
        spans.push_back({top, top + height});
        // The middle frame takes up room between two sections, so spans do not touch: with a 20 mm
        // frame, a section ending at 700 is followed by one starting at 720.
        top += height + MiddleFrameHeight();
    }
    return spans;
}

// Zero inside the span, both ends included; a position within a middle frame is thus measured to
// the edge of the section on either side.
double Distance(Span span, double position) {
    if (position < span.top) return span.top - position;
    if (position > span.bottom) return position - span.bottom;
    return 0;
}

// The section of `door` nearest to `position`, the upper one of two as near.
std::size_t NearestSection(const DesignDoor& door, std::int32_t doorHeight, double position) {
    const std::vector<Span> spans = SectionSpans(door, doorHeight);
    // Also the answer for a door without sections, so MovedSelection rules that out before it
    // calls.
    std::size_t nearest = 0;
    for (std::size_t index = 1; index < spans.size(); ++index)
        if (Distance(spans[index], position) < Distance(spans[nearest], position)) nearest = index;
    return nearest;
}

double Middle(const DesignDoor& door, std::int32_t doorHeight, std::size_t section) {
    const Span span = SectionSpans(door, doorHeight)[section];
    return (span.top + span.bottom) / 2;
}

}  // namespace

bool Selects(const DoorDesign& design, DesignSelection selection) {
    return selection.door < design.doors.size() && selection.section < design.doors[selection.door].sections.size();
}

DesignSelection ClampedSelection(const DoorDesign& design, DesignSelection selection) {
    if (design.doors.empty()) return {};
    // The door is settled first, as the section is limited by the door arrived at. Door index 4,
    // section index 3 in a design of two doors, the last with two sections, gives 1 and 1.
    selection.door = std::min(selection.door, design.doors.size() - 1);
    const std::size_t sections = design.doors[selection.door].sections.size();
    // An empty door gives section 0, which Selects still rejects; sections - 1 would wrap round to
    // a huge number there.
    selection.section = sections == 0 ? 0 : std::min(selection.section, sections - 1);
    return selection;
}

DesignSelection MovedSelection(const DoorDesign& design, std::int32_t doorHeight, DesignSelection selection,
                               SelectionMove move) {
    // A selection that names nothing is only brought back into the design; the arrow key moves it
    // no further.
    if (!Selects(design, selection)) return ClampedSelection(design, selection);
    const DesignDoor& door = design.doors[selection.door];
    switch (move) {
    case SelectionMove::Up:
        if (selection.section > 0) --selection.section;
        return selection;
    case SelectionMove::Down:
        if (selection.section + 1 < door.sections.size()) ++selection.section;
        return selection;
    case SelectionMove::Left:
    case SelectionMove::Right: {
        const bool left = move == SelectionMove::Left;
        if (left ? selection.door == 0 : selection.door + 1 >= design.doors.size()) return selection;
        const std::size_t next = left ? selection.door - 1 : selection.door + 1;
        // A neighbour without sections stops the move; it is not jumped over.
        if (design.doors[next].sections.empty()) return selection;
        // For example, a middle at 1000 mm beside sections spanning 0–700 and 720–2000 selects the
        // second of them.
        const double position = Middle(door, doorHeight, selection.section);
        return {next, NearestSection(design.doors[next], doorHeight, position)};
    }
    }
    return selection;
}
