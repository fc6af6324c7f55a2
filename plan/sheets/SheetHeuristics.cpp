/*
 * Builds whole sheet plans greedily, in two ways that both end as distinct patterns with their
 * counts. The shelf way turns the demand into single panels, sorts them once and drops each into
 * strips of sheets kept open, with no search and no deadline. The other way prices one sheet at a
 * time against the demand still unmet, takes the best pattern and repeats until nothing is left.
 * Its panel values can start as plain areas and then be corrected from a finished plan for another
 * run. Both ways count down their own copy of the stock, in which a negative number means new
 * sheets without limit and zero a remnant used up.
 */
#include "plan/sheets/SheetHeuristics.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {

// Sheets are only ever appended, so one that has sixteen newer sheets behind it takes no more
// panels.
constexpr std::size_t kOpenSheets = 16;

// The height is fixed by the panel that opens the strip and never grows, so later panels must be
// as high or lower.
struct OpenStrip {
    std::int64_t height = 0;
    std::int64_t used = 0;  // along, kerfs included
    Strip strip;
};

// Strips are only added, never resized, so the room left across is the sheet's room less what is
// used.
struct OpenSheet {
    int sheet = 0;
    std::int64_t used = 0;  // across, kerfs included
    std::vector<OpenStrip> strips;
};

// The panel's orientation for a shelf: lying low when it may turn and fits that way.
StripPanel ShelfOrientation(const SheetProblem& problem, int type, const StripExtent& room) {
    const PanelType& panel = problem.panels[std::size_t(type)];
    const StripExtent flat = ExtentOf(panel, true, false);
    const StripExtent upright = ExtentOf(panel, false, false);
    const bool flatFits = flat.along <= room.along && flat.across <= room.across;
    const bool uprightFits = upright.along <= room.along && upright.across <= room.across;
    // Turning must gain something: where both ways fit, a panel is turned only if that makes it
    // strictly lower, so a square stays as it is. Where neither way fits, it also stays unturned,
    // and PlaceOnSheet tries the other way on each sheet.
    if (panel.mayRotate && flatFits && (!uprightFits || flat.across < upright.across)) return {type, true};
    return {type, false};
}

bool PlaceInStrip(const SheetProblem& problem, OpenStrip& strip, const StripPanel& panel, std::int64_t length) {
    const StripExtent extent = ExtentOf(problem.panels[std::size_t(panel.type)], panel.rotated, false);
    // With fewer than three stages a panel must fill the strip's height exactly. A panel 560 high
    // in a strip of 600 is refused then, but taken with three stages.
    if (extent.across > strip.height || (problem.stages < 3 && extent.across != strip.height)) return false;
    // The saw takes its width between neighbours, not before the first panel. With length 2000,
    // 1200 used and a kerf of 4, a panel of 796 just fits and one of 797 does not.
    const std::int64_t need = extent.along + (strip.strip.panels.empty() ? 0 : problem.kerf);
    if (strip.used + need > length) return false;
    strip.used += need;
    strip.strip.panels.push_back(panel);
    return true;
}

// The panel is a copy, so a turn made for this sheet does not carry over to the next one tried. On
// failure the sheet is left unchanged, which lets the caller go on to another.
bool PlaceOnSheet(const SheetProblem& problem, OpenSheet& sheet, StripPanel panel) {
    const StripExtent room = RoomOf(problem, sheet.sheet, false);
    StripExtent extent = ExtentOf(problem.panels[std::size_t(panel.type)], panel.rotated, false);
    // A panel that fits only a remnant may need turning there, the other way round than on a new sheet.
    if ((extent.along > room.along || extent.across > room.across) &&
        problem.panels[std::size_t(panel.type)].mayRotate) {
        panel.rotated = !panel.rotated;
        extent = ExtentOf(problem.panels[std::size_t(panel.type)], panel.rotated, false);
    }
    // Past this check the panel is sure to fit a strip opened at its own height, which is why the
    // result of PlaceInStrip for the new strip can be ignored below.
    if (extent.along > room.along || extent.across > room.across) return false;
    for (OpenStrip& strip : sheet.strips)
        if (PlaceInStrip(problem, strip, panel, room.along)) return true;
    const std::int64_t need = extent.across + (sheet.strips.empty() ? 0 : problem.kerf);
    if (sheet.used + need > room.across) return false;
    sheet.used += need;
    OpenStrip strip;
    strip.height = extent.across;
    strip.strip.height = extent.across;
    PlaceInStrip(problem, strip, panel, room.along);
    sheet.strips.push_back(std::move(strip));
    return true;
}

// The largest new sheet type: the shelf start opens these.
int LargestNewSheet(const SheetProblem& problem) {
    // Stays -1 when the stock holds remnants alone; of equal areas the first type wins.
    int largest = -1;
    for (int t = 0; t < int(problem.sheets.size()); ++t) {
        const SheetStock& type = problem.sheets[std::size_t(t)];
        if (type.available >= 0) continue;
        if (largest < 0 || type.size.length * type.size.width > problem.sheets[std::size_t(largest)].size.length *
                                                                    problem.sheets[std::size_t(largest)].size.width)
            largest = t;
    }
    return largest;
}

// Remnants first, then the largest new sheet, then the other new sheets.
std::vector<int> OpeningOrder(const SheetProblem& problem, int largest) {
    // With available {-1, 2, -1, 0} and type 2 the largest, the order is 1, 3, 2, 0. Used-up
    // remnants are listed too, and the caller skips them.
    std::vector<int> order;
    for (int t = 0; t < int(problem.sheets.size()); ++t)
        if (problem.sheets[std::size_t(t)].available >= 0) order.push_back(t);
    if (largest >= 0) order.push_back(largest);
    for (int t = 0; t < int(problem.sheets.size()); ++t)
        if (problem.sheets[std::size_t(t)].available < 0 && t != largest) order.push_back(t);
    return order;
}

// Patterns A, B, A become A twice and B once. The result follows the map's ordering of patterns,
// not the order in which the sheets were filled.
SheetSolution Counted(std::vector<SheetPattern> patterns) {
    std::map<SheetPattern, std::int64_t> counts;
    for (SheetPattern& pattern : patterns) ++counts[std::move(pattern)];
    SheetSolution solution;
    for (auto& [pattern, count] : counts) solution.push_back({pattern, count});
    return solution;
}

}  // namespace

SheetSolution ShelfFirstFit(const SheetProblem& problem) {
    std::vector<StripPanel> panels;
    const int largest = LargestNewSheet(problem);
    for (int i = 0; i < int(problem.panels.size()); ++i)
        for (std::int64_t c = 0; c < problem.panels[std::size_t(i)].demand; ++c)
            panels.push_back(ShelfOrientation(problem, i, RoomOf(problem, largest, false)));
    // Panels that fit no new sheet go first, while the remnants that can take them are still free.
    std::vector<bool> newSheetFits(problem.panels.size(), false);
    for (std::size_t i = 0; i < problem.panels.size(); ++i)
        for (int t = 0; t < int(problem.sheets.size()); ++t)
            if (problem.sheets[std::size_t(t)].available < 0 && FitsSheet(problem, problem.panels[i], t))
                newSheetFits[i] = true;
    // Falling height lets each strip be opened by a high panel and filled with lower ones. The
    // sort is stable, so panels of one type stay together.
    std::stable_sort(panels.begin(), panels.end(), [&](const StripPanel& a, const StripPanel& b) {
        if (newSheetFits[std::size_t(a.type)] != newSheetFits[std::size_t(b.type)])
            return !newSheetFits[std::size_t(a.type)];
        return ExtentOf(problem.panels[std::size_t(a.type)], a.rotated, false).across >
               ExtentOf(problem.panels[std::size_t(b.type)], b.rotated, false).across;
    });
    std::vector<std::int64_t> available;
    for (const SheetStock& type : problem.sheets) available.push_back(type.available);
    std::vector<OpenSheet> sheets;
    for (const StripPanel& panel : panels) {
        bool placed = false;
        // Only the last few sheets stay open: looking through every sheet for each panel would take time that
        // grows with the square of the panels, and the earlier sheets seldom have room left.
        for (std::size_t s = sheets.size() > kOpenSheets ? sheets.size() - kOpenSheets : 0; s < sheets.size(); ++s)
            if ((placed = PlaceOnSheet(problem, sheets[s], panel))) break;
        for (const int t : OpeningOrder(problem, largest)) {
            if (placed) break;
            if (available[std::size_t(t)] == 0) continue;
            OpenSheet sheet{t, 0, {}};
            // The new sheet is still local here: if the panel does not fit, it is dropped and no
            // stock is spent.
            if (!PlaceOnSheet(problem, sheet, panel)) continue;
            if (available[std::size_t(t)] > 0) --available[std::size_t(t)];
            sheets.push_back(std::move(sheet));
            placed = true;
        }
    }
    std::vector<SheetPattern> patterns;
    for (OpenSheet& sheet : sheets) {
        SheetPattern pattern{sheet.sheet, false, {}};
        for (OpenStrip& strip : sheet.strips) pattern.strips.push_back(std::move(strip.strip));
        patterns.push_back(std::move(pattern));
    }
    return Counted(std::move(patterns));
}

std::vector<double> PanelAreas(const SheetProblem& problem) {
    std::vector<double> area;
    for (const PanelType& type : problem.panels) area.push_back(double(type.dx) * double(type.dy));
    return area;
}

std::vector<double> CorrectedValues(const SheetProblem& problem, const SheetSolution& solution,
                                    const std::vector<double>& values) {
    const std::vector<double> area = PanelAreas(problem);
    std::vector<double> sum(values.size(), 0.0), placed(values.size(), 0.0);
    for (const SheetPatternUse& use : solution) {
        const std::vector<std::int64_t> counts = CountsOf(problem, use.pattern);
        double used = 0.0;
        for (std::size_t i = 0; i < counts.size(); ++i) used += double(counts[i]) * area[i];
        const StripExtent room = RoomOf(problem, use.pattern.sheet, false);
        // The floor of 1 keeps a pattern without panels from dividing by zero.
        const double poorly = double(room.along) * double(room.across) / std::max(used, 1.0);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // Weighted by copies, so the sum divided by the number placed is an average. A panel
            // of area 1 placed three times at a factor of 1.2 and once at 2 averages 1.4; if it
            // was worth 1 before, it is now worth 1.2.
            sum[i] += double(counts[i] * use.count) * area[i] * poorly;
            placed[i] += double(counts[i] * use.count);
        }
    }
    std::vector<double> corrected = values;
    // A type the solution never placed has no average and keeps its old value.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (placed[i] > 0.0) corrected[i] = 0.5 * values[i] + 0.5 * sum[i] / placed[i];
    return corrected;
}

// Demand and stock are taken by value and used up here, so the caller's vectors stay as they were.
// Nothing is also returned when panels remain that no sheet left can take, and the patterns made
// so far are then dropped.
std::optional<SheetSolution> FillSheetBySheet(const SheetProblem& problem, const std::vector<double>& values,
                                              std::vector<std::int64_t> demand, std::vector<std::int64_t> available,
                                              const Deadline& deadline) {
    std::vector<SheetPattern> patterns;
    while (std::accumulate(demand.begin(), demand.end(), std::int64_t(0)) > 0) {
        if (deadline.Passed()) return std::nullopt;
        PricedPattern best;
        bool found = false;
        // Remnants are free: any of them that takes a panel is used before a new sheet is priced.
        for (const bool remnants : {true, false}) {
            for (int t = 0; t < int(problem.sheets.size()) && !deadline.Passed(); ++t) {
                // The first pass sees only remnants, the second only new sheets; a remnant counted
                // down to zero is passed over in both.
                if ((available[std::size_t(t)] >= 0) != remnants || available[std::size_t(t)] == 0) continue;
                PricedPattern priced = PriceSheet(problem, t, values, demand, deadline);
                if (priced.value > 0.0 && (!found || priced.value > best.value)) {
                    best = std::move(priced);
                    found = true;
                }
            }
            if (found) break;
        }
        // The deadline is checked again because it may have ended the pricing loop early, with a
        // best pattern chosen from only some of the sheets.
        if (!found || deadline.Passed()) return std::nullopt;
        const std::vector<std::int64_t> counts = CountsOf(problem, best.pattern);
        // Nothing clamps this, so the pattern must hold no more of a type than the demand it was
        // priced with.
        for (std::size_t i = 0; i < demand.size(); ++i) demand[i] -= counts[i];
        if (available[std::size_t(best.pattern.sheet)] > 0) --available[std::size_t(best.pattern.sheet)];
        patterns.push_back(std::move(best.pattern));
    }
    return Counted(std::move(patterns));
}
