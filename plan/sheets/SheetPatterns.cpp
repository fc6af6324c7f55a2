#include "plan/sheets/SheetPatterns.h"

#include "plan/common/Knapsack.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace {

// Subgradient steps of the Lagrangian bound, at most.
constexpr int kLagrangianSteps = 12;

struct PricedStrip {
    Strip strip;
    double value = 0.0;
    double bound = 0.0;
};

// The orientation of a type that fits a strip of this height with the least length along it, if any.
bool BestFit(const SheetProblem& problem, const PanelType& type, bool turned, std::int64_t height, std::int64_t length,
             StripPanel& fit, std::int64_t& along) {
    bool found = false;
    for (const bool rotated : {false, true}) {
        if (rotated && !type.mayRotate) continue;
        const StripExtent extent = ExtentOf(type, rotated, turned);
        if (extent.across > height || extent.along > length) continue;
        if (problem.stages < 3 && extent.across != height) continue;  // no third stage to trim it
        if (!found || extent.along < along) {
            fit.rotated = rotated;
            along = extent.along;
            found = true;
        }
    }
    return found;
}

PricedStrip PriceFlatStrip(const SheetProblem& problem, bool turned, std::int64_t length, std::int64_t height,
                           const std::vector<double>& values, const std::vector<std::int64_t>& most,
                           const Deadline& deadline) {
    std::vector<KnapsackItem> items;
    std::vector<StripPanel> fits;
    for (std::size_t i = 0; i < problem.panels.size(); ++i) {
        if (most[i] <= 0 || values[i] <= 0.0) continue;
        StripPanel fit{int(i), false};
        std::int64_t along = 0;
        if (!BestFit(problem, problem.panels[i], turned, height, length, fit, along)) continue;
        const std::int64_t room = (length + problem.kerf) / (along + problem.kerf);
        items.push_back({along + problem.kerf, values[i], std::min(most[i], room)});
        fits.push_back(fit);
    }
    PricedStrip priced;
    priced.strip.height = height;
    if (items.empty()) return priced;
    const KnapsackBest best = SolveKnapsack(items, length + problem.kerf, deadline);
    priced.value = best.value;
    priced.bound = best.bound;
    for (std::size_t j = 0; j < items.size(); ++j)
        for (std::int64_t c = 0; c < best.counts[j]; ++c) priced.strip.panels.push_back(fits[j]);
    return priced;
}

// Table updates of the stack heights one pricing reckons, at most.
constexpr std::int64_t kMostStackSteps = std::int64_t(1) << 22;

// Distinct stacks of one length a strip takes, at most: the best, then the best of what it leaves, and so on.
constexpr int kStacksPerLength = 3;

struct PricedStack {
    std::vector<StripPanel> panels;  // from the strip's edge up
    double value = 0.0;
    double bound = 0.0;  // no stack of this length and height is worth more
};

// A panel type that lies in a strip as long along it as the stack at hand, in one orientation, and how high.
struct StackFit {
    int type = 0;
    bool rotated = false;
    std::int64_t across = 0;
};

// The most valuable stack of these panels together no higher than `height`, with no more of a type than its
// `most` less what `used` says the stacks before took: a knapsack.
PricedStack PriceStack(const SheetProblem& problem, const std::vector<StackFit>& fits, std::int64_t height,
                       const std::vector<double>& values, const std::vector<std::int64_t>& most,
                       const std::map<int, std::int64_t>& used, const Deadline& deadline) {
    std::vector<KnapsackItem> items;
    std::vector<StripPanel> panels;
    for (const StackFit& fit : fits) {
        const auto taken = used.find(fit.type);
        const std::int64_t left = most[std::size_t(fit.type)] - (taken == used.end() ? 0 : taken->second);
        if (left <= 0) continue;
        const std::int64_t room = (height + problem.kerf) / (fit.across + problem.kerf);
        items.push_back({fit.across + problem.kerf, values[std::size_t(fit.type)], std::min(left, room)});
        panels.push_back({fit.type, fit.rotated, true});
    }
    PricedStack stack;
    if (items.empty()) return stack;
    const KnapsackBest best = SolveKnapsack(items, height + problem.kerf, deadline);
    stack.value = best.value;
    stack.bound = best.bound;
    for (std::size_t j = 0; j < items.size(); ++j)
        for (std::int64_t c = 0; c < best.counts[j]; ++c) stack.panels.push_back(panels[j]);
    if (!stack.panels.empty()) stack.panels.front().stacked = false;
    return stack;
}

// A strip of three stages: a knapsack over the stacks of each length along it. Its bound lets each piece be the
// best stack of its length, however often the pieces together take a type; the stacks it chooses from keep to
// `most` together, each length's next stack priced on what the copies of the one before leave.
PricedStrip PriceStackedStrip(const SheetProblem& problem, bool turned, std::int64_t length, std::int64_t height,
                              const std::vector<double>& values, const std::vector<std::int64_t>& most,
                              const Deadline& deadline) {
    std::map<std::int64_t, std::vector<StackFit>> byLength;
    for (std::size_t i = 0; i < problem.panels.size(); ++i) {
        if (most[i] <= 0 || values[i] <= 0.0) continue;
        const PanelType& type = problem.panels[i];
        for (const bool rotated : {false, true}) {
            if (rotated && (!type.mayRotate || type.dx == type.dy)) continue;
            const StripExtent extent = ExtentOf(type, rotated, turned);
            if (extent.across <= height && extent.along <= length)
                byLength[extent.along].push_back({int(i), rotated, extent.across});
        }
    }
    std::vector<KnapsackItem> items, bounds;
    std::vector<PricedStack> stacks;
    for (const auto& [along, fits] : byLength) {
        const std::int64_t room = (length + problem.kerf) / (along + problem.kerf);
        std::map<int, std::int64_t> used;
        std::int64_t taken = 0;
        for (int n = 0; n < kStacksPerLength && taken < room; ++n) {
            PricedStack stack = PriceStack(problem, fits, height, values, most, used, deadline);
            if (stack.panels.empty()) break;
            if (n == 0) bounds.push_back({along + problem.kerf, stack.bound, room});
            std::map<int, std::int64_t> inStack;
            for (const StripPanel& panel : stack.panels) ++inStack[panel.type];
            std::int64_t copies = room - taken;
            for (const auto& [type, count] : inStack)
                copies = std::min(copies, (most[std::size_t(type)] - used[type]) / count);
            for (const auto& [type, count] : inStack) used[type] += copies * count;
            taken += copies;
            items.push_back({along + problem.kerf, stack.value, copies});
            stacks.push_back(std::move(stack));
        }
    }
    PricedStrip priced;
    priced.strip.height = height;
    if (items.empty()) return priced;
    const KnapsackBest best = SolveKnapsack(items, length + problem.kerf, deadline);
    priced.value = best.value;
    priced.bound = std::max(best.value, SolveKnapsack(bounds, length + problem.kerf, deadline).bound);
    for (std::size_t j = 0; j < items.size(); ++j)
        for (std::int64_t c = 0; c < best.counts[j]; ++c)
            priced.strip.panels.insert(priced.strip.panels.end(), stacks[j].panels.begin(), stacks[j].panels.end());
    return priced;
}

PricedStrip PriceStrip(const SheetProblem& problem, bool turned, std::int64_t length, std::int64_t height,
                       const std::vector<double>& values, const std::vector<std::int64_t>& most,
                       const Deadline& deadline) {
    if (problem.stages < 3) return PriceFlatStrip(problem, turned, length, height, values, most, deadline);
    return PriceStackedStrip(problem, turned, length, height, values, most, deadline);
}

std::set<std::int64_t> StripHeights(const SheetProblem& problem, bool turned, StripExtent room,
                                    const std::vector<double>& values, const std::vector<std::int64_t>& most) {
    std::set<std::int64_t> heights;
    for (std::size_t i = 0; i < problem.panels.size(); ++i) {
        if (most[i] <= 0 || values[i] <= 0.0) continue;
        for (const bool rotated : {false, true}) {
            if (rotated && !problem.panels[i].mayRotate) continue;
            const StripExtent extent = ExtentOf(problem.panels[i], rotated, turned);
            if (extent.across <= room.across && extent.along <= room.along) heights.insert(extent.across);
        }
    }
    // Stacks make strips as high as panels stacked, which need not be one panel's height: the whole room across
    // stands for those above the highest panel.
    if (problem.stages >= 3 && !heights.empty()) heights.insert(room.across);
    return heights;
}

// The strips chosen for the room across, kept within `most` and lowered to their highest panel. `most` loses
// what they take.
std::vector<Strip> TakeStrips(const SheetProblem& problem, bool turned, const std::vector<PricedStrip>& priced,
                              const std::vector<std::int64_t>& counts, const std::vector<double>& values,
                              std::vector<std::int64_t>& most, double& value) {
    std::vector<Strip> strips;
    for (std::size_t s = 0; s < priced.size(); ++s) {
        for (std::int64_t c = 0; c < counts[s]; ++c) {
            Strip strip = KeepNeeded(problem, priced[s].strip, turned, most);
            for (const StripPanel& panel : strip.panels) value += values[std::size_t(panel.type)];
            if (!strip.panels.empty()) strips.push_back(std::move(strip));
        }
    }
    return strips;
}

// Each strip height's most valuable strip, and the best set of them across the room when the panels of a type
// may come to more than `most` over the strips together: the relaxation the sheet knapsack solves.
struct RelaxedSheet {
    std::vector<PricedStrip> strips;
    std::vector<std::int64_t> copies;  // of each strip
    double value = 0.0;
    double bound = 0.0;  // no set of strips is worth more, even with the demand across strips ignored
};

// Which heights across a stack of the panels worth anything can have, up to the room across: stacks of panels
// as long as each other, kerfs between them, no more of a type than `most`. reachable[h] for a stack h high; every
// height counts as reachable when the tables would take more than kMostStackSteps.
std::vector<char> StackHeights(const SheetProblem& problem, bool turned, StripExtent room,
                               const std::vector<double>& values, const std::vector<std::int64_t>& most) {
    const std::int64_t capacity = room.across + problem.kerf;
    struct Part {
        std::int64_t weight, copies;
    };
    std::map<std::int64_t, std::vector<Part>> byLength;
    std::int64_t steps = 0;
    for (std::size_t i = 0; i < problem.panels.size(); ++i) {
        if (most[i] <= 0 || values[i] <= 0.0) continue;
        for (const bool rotated : {false, true}) {
            const PanelType& type = problem.panels[i];
            if (rotated && (!type.mayRotate || type.dx == type.dy)) continue;
            const StripExtent extent = ExtentOf(type, rotated, turned);
            if (extent.across > room.across || extent.along > room.along) continue;
            const std::int64_t weight = extent.across + problem.kerf;
            std::int64_t left = std::min(most[i], capacity / weight);
            for (std::int64_t copies = 1; left > 0; copies *= 2, steps += capacity) {
                byLength[extent.along].push_back({weight, std::min(copies, left)});
                left -= std::min(copies, left);
            }
        }
    }
    std::vector<char> reachable(std::size_t(room.across + 1), steps > kMostStackSteps ? 1 : 0);
    if (steps > kMostStackSteps) return reachable;
    std::vector<char> reach;  // [h + kerf] for a stack h high
    for (const auto& [along, parts] : byLength) {
        reach.assign(std::size_t(capacity + 1), 0);
        reach[0] = 1;
        for (const Part& part : parts) {
            const std::int64_t shift = part.weight * part.copies;
            for (std::int64_t c = capacity; c >= shift; --c)
                if (reach[std::size_t(c - shift)]) reach[std::size_t(c)] = 1;
        }
        for (std::int64_t h = 1; h <= room.across; ++h)
            if (reach[std::size_t(h + problem.kerf)]) reachable[std::size_t(h)] = 1;
    }
    return reachable;
}

RelaxedSheet PriceRelaxed(const SheetProblem& problem, bool turned, StripExtent room, std::int64_t capacity,
                          const std::vector<double>& values, const std::vector<std::int64_t>& most,
                          const Deadline& deadline) {
    RelaxedSheet relaxed;
    std::vector<KnapsackItem> items, bounds;
    // A strip of stacks is as high as its highest stack, which need not be one panel's height: the bound counts it
    // as high as the next height priced, which is worth at least as much, and as low as the lowest stack above the
    // height priced before, which it is at least.
    std::vector<char> reachable;
    if (problem.stages >= 3) reachable = StackHeights(problem, turned, room, values, most);
    std::int64_t above = -1;
    for (const std::int64_t height : StripHeights(problem, turned, room, values, most)) {
        if (deadline.Passed()) break;
        std::int64_t lowest = height;
        if (problem.stages >= 3 && above >= 0)
            for (lowest = above + 1; lowest < height && !reachable[std::size_t(lowest)]; ++lowest) {}
        above = height;
        if (lowest + problem.kerf > capacity) continue;
        PricedStrip strip = PriceStrip(problem, turned, room.along, height, values, most, deadline);
        if (strip.strip.panels.empty()) continue;
        bounds.push_back({lowest + problem.kerf, strip.bound, capacity / (lowest + problem.kerf)});
        if (height + problem.kerf > capacity) continue;
        items.push_back({height + problem.kerf, strip.value, capacity / (height + problem.kerf)});
        relaxed.strips.push_back(std::move(strip));
    }
    if (relaxed.strips.empty()) return relaxed;
    const KnapsackBest best = SolveKnapsack(items, capacity, deadline);
    relaxed.copies = best.counts;
    relaxed.value = best.value;
    relaxed.bound = std::max(best.bound, SolveKnapsack(bounds, capacity, deadline).bound);
    return relaxed;
}

PricedPattern PriceOneWay(const SheetProblem& problem, int sheet, bool turned, const std::vector<double>& values,
                          std::vector<std::int64_t> most, const Deadline& deadline) {
    PricedPattern result;
    result.pattern.sheet = sheet;
    result.pattern.turned = turned;
    const StripExtent room = RoomOf(problem, sheet, turned);
    if (room.along <= 0 || room.across <= 0) return result;
    std::int64_t capacity = room.across + problem.kerf;
    // The knapsack over strips ignores how many panels of a type the strips take together; the strips are cut
    // back to what is needed, and the room this frees is filled again.
    for (bool first = true;; first = false) {
        const RelaxedSheet relaxed = PriceRelaxed(problem, turned, room, capacity, values, most, deadline);
        if (relaxed.strips.empty()) break;
        if (first) result.upperBound = relaxed.bound;
        double value = 0.0;
        std::vector<Strip> strips = TakeStrips(problem, turned, relaxed.strips, relaxed.copies, values, most, value);
        if (strips.empty()) break;
        for (Strip& strip : strips) {
            capacity -= strip.height + problem.kerf;
            result.pattern.strips.push_back(std::move(strip));
        }
        result.value += value;
        if (deadline.Passed()) break;
    }
    std::stable_sort(result.pattern.strips.begin(), result.pattern.strips.end(),
                     [](const Strip& a, const Strip& b) { return a.height > b.height; });
    result.upperBound = std::max(result.upperBound, result.value);
    return result;
}

// Lagrangian relaxation of "at most most[i] panels of type i over all the strips" (the constraint the sheet
// knapsack drops). With multipliers u >= 0 a panel of type i is worth values[i] - u[i] and the pattern earns
// sum u[i] most[i] besides; any pattern that keeps to `most` is worth no more than that, whatever u, so the least
// of these is a bound that respects how many panels of a type there are. Subgradient steps (Held, Wolfe and
// Crowder 1974) lower it; each relaxed pattern, cut back to `most`, is a pattern too, and the best of them is kept.
// It stops once the bound is at most `enough`.
PricedPattern LagrangianOneWay(const SheetProblem& problem, int sheet, bool turned, const std::vector<double>& values,
                               const std::vector<std::int64_t>& most, double known, double enough,
                               const Deadline& deadline) {
    PricedPattern result;
    result.pattern.sheet = sheet;
    result.pattern.turned = turned;
    result.upperBound = std::numeric_limits<double>::infinity();
    const StripExtent room = RoomOf(problem, sheet, turned);
    if (room.along <= 0 || room.across <= 0) return PricedPattern{result.pattern, 0.0, 0.0};
    std::vector<double> u(values.size(), 0.0);
    double step = 1.0;
    int sinceBetter = 0;
    for (int iteration = 0; iteration < kLagrangianSteps && !deadline.Passed(); ++iteration) {
        std::vector<double> worth(values.size());
        double fixed = 0.0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            worth[i] = values[i] - u[i];
            fixed += u[i] * double(std::max<std::int64_t>(most[i], 0));
        }
        const RelaxedSheet relaxed =
            PriceRelaxed(problem, turned, room, room.across + problem.kerf, worth, most, deadline);
        const double bound = fixed + relaxed.bound;
        if (bound < result.upperBound - 1e-9) {
            result.upperBound = bound;
            sinceBetter = 0;
        } else if (++sinceBetter >= 2) {
            step /= 2.0;
            sinceBetter = 0;
        }
        std::vector<std::int64_t> used(values.size(), 0), left = most;
        double value = 0.0;
        SheetPattern cut{sheet, turned,
                         TakeStrips(problem, turned, relaxed.strips, relaxed.copies, values, left, value)};
        if (value > result.value) {
            result.value = value;
            result.pattern = std::move(cut);
        }
        if (result.upperBound <= enough || result.upperBound <= std::max(known, result.value) + 1e-9) break;
        for (std::size_t s = 0; s < relaxed.strips.size(); ++s)
            for (const StripPanel& panel : relaxed.strips[s].strip.panels)
                used[std::size_t(panel.type)] += relaxed.copies[s];
        double norm = 0.0;
        for (std::size_t i = 0; i < used.size(); ++i) {
            const double excess = double(used[i] - most[i]);
            if (excess > 0.0 || u[i] > 0.0) norm += excess * excess;
        }
        if (norm <= 0.0) break;  // the relaxed pattern keeps to `most`: it is the best one
        const double move = step * (bound - std::max(known, result.value)) / norm;
        for (std::size_t i = 0; i < u.size(); ++i) u[i] = std::max(0.0, u[i] + move * double(used[i] - most[i]));
    }
    std::stable_sort(result.pattern.strips.begin(), result.pattern.strips.end(),
                     [](const Strip& a, const Strip& b) { return a.height > b.height; });
    result.upperBound = std::max(result.upperBound, result.value);
    return result;
}

// The most the panels could be worth on the sheet if only their area counted, each with a kerf on two sides:
// Dantzig's bound of the knapsack over areas. It keeps to `most`, which the strips' bound does not.
double AreaValueBound(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                      const std::vector<std::int64_t>& most) {
    const StripExtent room = RoomOf(problem, sheet, false);
    double capacity = double(room.along + problem.kerf) * double(room.across + problem.kerf);
    struct Item {
        double area, value, count;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < problem.panels.size(); ++i) {
        const PanelType& type = problem.panels[i];
        if (most[i] <= 0 || values[i] <= 0.0 || !FitsSheet(problem, type, sheet)) continue;
        items.push_back({double(type.dx + problem.kerf) * double(type.dy + problem.kerf), values[i], double(most[i])});
    }
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.value * b.area > b.value * a.area; });
    double bound = 0.0;
    for (const Item& item : items) {
        const double take = std::min(item.count, capacity / item.area);
        bound += take * item.value;
        capacity -= take * item.area;
        if (capacity <= 0.0) break;
    }
    return bound;
}

}  // namespace

std::int64_t StackedHeight(const SheetProblem& problem, const std::vector<StripPanel>& panels, bool turned) {
    std::int64_t highest = 0, stack = 0;
    for (const StripPanel& panel : panels) {
        const std::int64_t across = ExtentOf(problem.panels[std::size_t(panel.type)], panel.rotated, turned).across;
        stack = panel.stacked ? stack + problem.kerf + across : across;
        highest = std::max(highest, stack);
    }
    return highest;
}

Strip KeepNeeded(const SheetProblem& problem, const Strip& strip, bool turned, std::vector<std::int64_t>& left) {
    Strip kept;
    bool pieceKept = false;  // a panel of the piece at hand is kept, so the next one of it lies on that
    for (StripPanel panel : strip.panels) {
        if (!panel.stacked) pieceKept = false;
        if (left[std::size_t(panel.type)] <= 0) continue;
        --left[std::size_t(panel.type)];
        panel.stacked = pieceKept;
        pieceKept = true;
        kept.panels.push_back(panel);
    }
    kept.height = StackedHeight(problem, kept.panels, turned);
    return kept;
}

StripExtent ExtentOf(const PanelType& type, bool rotated, bool turned) {
    std::int64_t x = rotated ? type.dy : type.dx, y = rotated ? type.dx : type.dy;
    return turned ? StripExtent{y, x} : StripExtent{x, y};
}

StripExtent RoomOf(const SheetProblem& problem, int sheet, bool turned) {
    const SheetSize& size = problem.sheets[std::size_t(sheet)].size;
    const std::int64_t x = size.length - 2 * problem.trim, y = size.width - 2 * problem.trim;
    return turned ? StripExtent{y, x} : StripExtent{x, y};
}

bool FitsSheet(const SheetProblem& problem, const PanelType& type, int sheet) {
    const StripExtent room = RoomOf(problem, sheet, false);
    for (const bool rotated : {false, true}) {
        if (rotated && !type.mayRotate) continue;
        const StripExtent extent = ExtentOf(type, rotated, false);
        if (extent.along <= room.along && extent.across <= room.across) return true;
    }
    return false;
}

PricedPattern PriceSheet(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                         const std::vector<std::int64_t>& most, const Deadline& deadline) {
    PricedPattern along = PriceOneWay(problem, sheet, false, values, most, deadline);
    PricedPattern turned = PriceOneWay(problem, sheet, true, values, most, deadline);
    PricedPattern& best = turned.value > along.value ? turned : along;
    best.upperBound =
        std::max(std::min(std::max(along.upperBound, turned.upperBound), AreaValueBound(problem, sheet, values, most)),
                 best.value);
    return std::move(best);
}

std::vector<std::int64_t> CountsOf(const SheetProblem& problem, const SheetPattern& pattern) {
    std::vector<std::int64_t> counts(problem.panels.size(), 0);
    for (const Strip& strip : pattern.strips)
        for (const StripPanel& panel : strip.panels) ++counts[std::size_t(panel.type)];
    return counts;
}

std::int64_t NewSheets(const SheetProblem& problem, const SheetSolution& solution) {
    std::int64_t sheets = 0;
    for (const SheetPatternUse& use : solution)
        if (problem.sheets[std::size_t(use.pattern.sheet)].available < 0) sheets += use.count;
    return sheets;
}

PricedPattern PriceSheetClosely(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                                const std::vector<std::int64_t>& most, const PricedPattern& priced, double enough,
                                const Deadline& deadline) {
    PricedPattern best = priced;
    double bound = 0.0;
    for (const bool turned : {false, true}) {
        PricedPattern way = LagrangianOneWay(problem, sheet, turned, values, most, priced.value, enough, deadline);
        bound = std::max(bound, way.upperBound);
        if (way.value > best.value) best = std::move(way);
    }
    best.upperBound = std::max(std::min(priced.upperBound, bound), best.value);
    return best;
}
