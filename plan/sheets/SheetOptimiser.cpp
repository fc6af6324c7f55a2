#include "plan/sheets/SheetOptimiser.h"

#include "plan/common/PatternProgramme.h"
#include "plan/sheets/SheetHeuristics.h"
#include "plan/sheets/SheetLp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace {

// Branch and bound runs on problems with at most this many patterns, and stops after this many nodes, so that the
// same input gives the same plan.
constexpr std::size_t kMostExactPatterns = 1000;
constexpr int kNodeLimit = 2000;

// The steps after the start stop on their own after this long, within the time limit: beyond it they seldom save a
// sheet, and a workshop's batch is planned while one waits. Value correction gets the first part, column
// generation the second, and branch and bound what is left.
constexpr double kEffortSeconds = 1.5;
constexpr double kCorrectionShare = 0.3;
constexpr double kColumnShare = 0.4;

// LP solves column generation makes at each step of a dive.
constexpr int kDiveRounds = 10;

// Nodes a dive with backtracking visits, at most (more in the rounds that go on to the time limit), and how many
// times along one path it takes a pattern other than the one the LP uses most.
constexpr int kBacktrackNodes = 40;
constexpr int kMostDiscrepancies = 3;

// Sheets of the LP rounded down that return to the rest planned on its own, at most.
constexpr std::int64_t kMostReleased = 6;

// How far the search that goes on after the first steps scales its limits up, at most.
constexpr int kLargestScale = 16;

// Passes of sequential value correction.
constexpr int kValueCorrectionPasses = 6;

// The LP's solution rounded down, less `release` sheets of the patterns that fill their sheet least, and what it
// leaves to cut: the demand it does not cover and the remnants it does not use.
struct RoundedDown {
    SheetSolution fixed;
    SheetProblem rest;
};

double FillOf(const SheetProblem& problem, const SheetPattern& pattern) {
    double area = 0.0;
    for (const Strip& strip : pattern.strips)
        for (const StripPanel& panel : strip.panels) {
            const PanelType& type = problem.panels[std::size_t(panel.type)];
            area += double(type.dx) * double(type.dy);
        }
    const SheetSize& sheet = problem.sheets[std::size_t(pattern.sheet)].size;
    return area / (double(sheet.length) * double(sheet.width));
}

RoundedDown RoundDown(const SheetProblem& problem, const SheetLp& lp, std::int64_t release = 0) {
    RoundedDown rounded{{}, problem};
    const std::vector<double> values = lp.Values();
    for (std::size_t j = 0; j < values.size(); ++j) {
        const SheetPattern& pattern = lp.Patterns()[j];
        std::int64_t& available = rounded.rest.sheets[std::size_t(pattern.sheet)].available;
        std::int64_t count = std::int64_t(std::floor(values[j] + kLpTolerance));
        if (available >= 0) count = std::min(count, available);
        if (count <= 0) continue;
        if (available >= 0) available -= count;
        rounded.fixed.push_back({pattern, count});
    }
    std::stable_sort(rounded.fixed.begin(), rounded.fixed.end(),
                     [&](const SheetPatternUse& a, const SheetPatternUse& b) {
                         return FillOf(problem, a.pattern) < FillOf(problem, b.pattern);
                     });
    for (SheetPatternUse& use : rounded.fixed) {
        const std::int64_t released = std::min(release, use.count);
        use.count -= released;
        release -= released;
        std::int64_t& available = rounded.rest.sheets[std::size_t(use.pattern.sheet)].available;
        if (available >= 0) available += released;
        const std::vector<std::int64_t> counts = CountsOf(problem, use.pattern);
        for (std::size_t i = 0; i < counts.size(); ++i)
            rounded.rest.panels[i].demand =
                std::max<std::int64_t>(0, rounded.rest.panels[i].demand - counts[i] * use.count);
    }
    std::erase_if(rounded.fixed, [](const SheetPatternUse& use) { return use.count == 0; });
    return rounded;
}

// The LP's solution rounded down and the rest filled sheet by sheet.
std::optional<SheetSolution> RoundDownAndFill(const SheetProblem& problem, const SheetLp& lp,
                                              const Deadline& deadline) {
    RoundedDown rounded = RoundDown(problem, lp);
    const std::optional<SheetSolution> rest = FillSheetBySheet(rounded.rest, PanelAreas(rounded.rest),
                                                               Demand(rounded.rest), Available(rounded.rest), deadline);
    if (!rest) return std::nullopt;
    rounded.fixed.insert(rounded.fixed.end(), rest->begin(), rest->end());
    return rounded.fixed;
}

// The pattern taken off what is still to cut as often as the LP uses it whole (`used`), once at least, and no more
// often than there are remnants of its sheet; how often, 0 when there are none left.
std::int64_t Fix(SheetProblem& residual, const SheetPattern& pattern, double used) {
    std::int64_t count = std::max<std::int64_t>(1, std::int64_t(std::floor(used + kLpTolerance)));
    std::int64_t& available = residual.sheets[std::size_t(pattern.sheet)].available;
    if (available >= 0) count = std::min(count, available);
    if (count <= 0) return 0;
    if (available >= 0) available -= count;
    const std::vector<std::int64_t> counts = CountsOf(residual, pattern);
    for (std::size_t i = 0; i < counts.size(); ++i)
        residual.panels[i].demand = std::max<std::int64_t>(0, residual.panels[i].demand - counts[i] * count);
    return count;
}

// Diving: the LP of what is still to cut, given new columns after each step, fixes the pattern its solution uses
// most, as many times as it uses it whole (once at least), until every panel is placed. When the deadline passes
// first, finite first fit places the rest.
std::optional<SheetSolution> Dive(const SheetProblem& problem, std::vector<SheetPattern> pool,
                                  const Deadline& deadline) {
    SheetProblem residual = problem;
    SheetSolution solution;
    const auto anyLeft = [&] {
        return std::any_of(residual.panels.begin(), residual.panels.end(),
                           [](const PanelType& type) { return type.demand > 0; });
    };
    while (anyLeft() && !deadline.Passed()) {
        SheetLp lp(residual);
        for (const SheetPattern& pattern : pool) lp.Add(pattern);
        GenerateColumns(residual, lp, std::numeric_limits<std::int64_t>::max(), deadline, kDiveRounds, Pricing::Quick);
        if (deadline.Passed() || !lp.Solve()) break;
        const std::vector<double> values = lp.Values();
        const auto most = std::max_element(values.begin(), values.end());
        if (most == values.end() || *most <= kLpTolerance) break;
        const SheetPattern pattern = lp.Patterns()[std::size_t(most - values.begin())];
        const std::int64_t count = Fix(residual, pattern, *most);
        if (count <= 0) break;
        solution.push_back({pattern, count});
        pool = lp.Patterns();
    }
    if (anyLeft()) {
        const SheetSolution rest = ShelfFirstFit(residual);
        solution.insert(solution.end(), rest.begin(), rest.end());
    }
    return solution;
}

bool AnyLeft(const SheetProblem& problem) {
    return std::any_of(problem.panels.begin(), problem.panels.end(),
                       [](const PanelType& type) { return type.demand > 0; });
}

// The panels' area, each with a kerf on two sides, and a new sheet's room likewise; 0 for the room when there are
// remnants or more than one size of new sheet, where a plan's sheets need not be full to meet the area.
double KerfedArea(const SheetProblem& problem) {
    double area = 0.0;
    for (const PanelType& type : problem.panels)
        area += double(type.demand) * double(type.dx + problem.kerf) * double(type.dy + problem.kerf);
    return area;
}

int NewSheetType(const SheetProblem& problem) {
    int found = -1;
    for (int t = 0; t < int(problem.sheets.size()); ++t) {
        if (problem.sheets[std::size_t(t)].available >= 0) return -1;
        if (found >= 0) return -1;
        found = t;
    }
    return found;
}

double KerfedRoom(const SheetProblem& problem) {
    const int t = NewSheetType(problem);
    if (t < 0) return 0.0;
    const StripExtent room = RoomOf(problem, t, false);
    return double(room.along + problem.kerf) * double(room.across + problem.kerf);
}

// Nodes the search for patterns that waste nothing visits each way round, at most, and the patterns it finds.
constexpr int kPerfectNodes = 50000;
constexpr std::size_t kMostPerfect = 6;

// A pattern of one sheet type that wastes nothing of its room: strips of panels all as high as their strip (none
// trimmed), their lengths and kerfs filling the strip's length exactly, the strips' heights and kerfs the sheet's
// width, each way round; depth-first over the strips, highest first, and the panels of each strip, by type.
class PerfectPattern {
public:
    PerfectPattern(const SheetProblem& problem, int sheet) : problem_(problem), sheet_(sheet) {}

    // Up to kMostPerfect of them, both ways round.
    std::vector<SheetPattern> Find() {
        for (const bool turned : {false, true}) {
            turned_ = turned;
            room_ = RoomOf(problem_, sheet_, turned);
            left_.clear();
            for (const PanelType& type : problem_.panels) left_.push_back(type.demand);
            strips_.clear();
            nodes_ = 0;
            if (room_.along > 0 && room_.across > 0) FillAcross(room_.across + problem_.kerf, room_.across);
        }
        return found_;
    }

private:
    // The strips for `width` of the room across (kerfs counted), none higher than `highest`.
    // True once enough are found or the nodes run out.
    bool FillAcross(std::int64_t width, std::int64_t highest) {
        if (width == 0) {
            found_.push_back({sheet_, turned_, strips_});
            return found_.size() >= kMostPerfect;
        }
        std::set<std::int64_t, std::greater<>> heights;
        for (std::size_t i = 0; i < left_.size(); ++i)
            for (const bool rotated : {false, true}) {
                if (left_[i] <= 0 || (rotated && !problem_.panels[i].mayRotate)) continue;
                const StripExtent e = ExtentOf(problem_.panels[i], rotated, turned_);
                if (e.across <= highest && e.across + problem_.kerf <= width && e.along <= room_.along)
                    heights.insert(e.across);
            }
        for (const std::int64_t height : heights) {
            strips_.push_back({height, {}});
            if (FillAlong(room_.along + problem_.kerf, height, 0, width)) return true;
            strips_.pop_back();
            if (nodes_ > kPerfectNodes) return true;
        }
        return false;
    }

    // Panels as high as the strip for `length` of it (kerfs counted), of types from `from` on; then the strips
    // below it for what is left across.
    bool FillAlong(std::int64_t length, std::int64_t height, std::size_t from, std::int64_t width) {
        if (++nodes_ > kPerfectNodes) return true;
        if (length == 0) return FillAcross(width - height - problem_.kerf, height);
        for (std::size_t i = from; i < left_.size(); ++i)
            for (const bool rotated : {false, true}) {
                if (left_[i] <= 0 || (rotated && !problem_.panels[i].mayRotate)) continue;
                const StripExtent e = ExtentOf(problem_.panels[i], rotated, turned_);
                if (e.across != height || e.along + problem_.kerf > length) continue;
                --left_[i];
                strips_.back().panels.push_back({int(i), rotated, false});
                if (FillAlong(length - e.along - problem_.kerf, height, i, width)) return true;
                strips_.back().panels.pop_back();
                ++left_[i];
            }
        return false;
    }

    const SheetProblem& problem_;
    const int sheet_;
    bool turned_ = false;
    StripExtent room_;
    std::vector<std::int64_t> left_;
    std::vector<Strip> strips_;
    std::vector<SheetPattern> found_;
    int nodes_ = 0;
};

// Diving with backtracking, the search of limited discrepancy (Harvey and Ginsberg 1995) over the dive above: a
// plan of at most `target` new sheets. Each node prices the LP of what is left and fixes the patterns its solution
// uses, the most used first, as often as it uses them whole (once at least); a node whose sheets so far and the
// bound of what is left (its area, and Farley's bound of its LP) come to more than the target is given up, and the
// next pattern of the node before is tried. Panels that fill N sheets exactly fit N sheets only by patterns that
// waste nothing, and the area of the rest gives up a pattern that wastes at once.
class BacktrackingDive {
public:
    BacktrackingDive(std::int64_t target, int nodes, const Deadline& deadline)
        : target_(target), nodes_(nodes), deadline_(deadline) {}

    std::optional<SheetSolution> Run(const SheetProblem& problem, const std::vector<SheetPattern>& pool) {
        return Visit(problem, pool, 0, 0);
    }

private:
    std::optional<SheetSolution> Visit(const SheetProblem& residual, const std::vector<SheetPattern>& pool,
                                       std::int64_t sheets, int discrepancies) {
        if (!AnyLeft(residual)) return SheetSolution{};
        if (--nodes_ < 0 || deadline_.Passed() || sheets + AreaBound(residual) > target_) return std::nullopt;
        SheetLp lp(residual);
        for (const SheetPattern& pattern : pool) lp.Add(pattern);
        const SheetLpBound bound = GenerateColumns(residual, lp, std::numeric_limits<std::int64_t>::max(), deadline_,
                                                   kDiveRounds, Pricing::Quick);
        if (sheets + bound.bound > target_ || deadline_.Passed() || !lp.Solve()) return std::nullopt;
        std::vector<double> values = lp.Values();
        std::vector<SheetPattern> patterns = lp.Patterns();
        // When the panels fill the sheets the target leaves exactly, only patterns that waste nothing can be in
        // the plan: those a search finds go first.
        const double room = KerfedRoom(residual);
        int perfect = 0;
        if (room > 0.0 && KerfedArea(residual) >= room * double(target_ - sheets) - 0.5) {
            for (const SheetPattern& pattern : PerfectPattern(residual, NewSheetType(residual)).Find()) {
                patterns.push_back(pattern);
                values.push_back(1.0);
                ++perfect;
            }
        }
        std::vector<std::size_t> order;
        for (std::size_t j = 0; j < values.size(); ++j)
            if (values[j] > kLpTolerance) order.push_back(j);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return (a >= lp.Patterns().size()) != (b >= lp.Patterns().size()) ? a > b : values[a] > values[b];
        });
        // The patterns that waste nothing are all tried; only those past them count as discrepancies.
        for (std::size_t k = 0; k < order.size() && discrepancies + std::max(0, int(k) - perfect) <= kMostDiscrepancies;
             ++k) {
            const SheetPattern& pattern = patterns[order[k]];
            SheetProblem next = residual;
            const std::int64_t count = Fix(next, pattern, values[order[k]]);
            if (count <= 0) continue;
            const std::int64_t bought = next.sheets[std::size_t(pattern.sheet)].available < 0 ? count : 0;
            std::optional<SheetSolution> rest =
                Visit(next, lp.Patterns(), sheets + bought, discrepancies + std::max(0, int(k) - perfect));
            if (rest) {
                rest->push_back({pattern, count});
                return rest;
            }
            if (nodes_ < 0 || deadline_.Passed()) break;
        }
        return std::nullopt;
    }

    const std::int64_t target_;
    int nodes_;
    const Deadline& deadline_;
};

bool Covers(const SheetProblem& problem, const SheetSolution& solution) {
    std::vector<std::int64_t> demand = Demand(problem), available = Available(problem);
    for (const SheetPatternUse& use : solution) {
        const std::vector<std::int64_t> counts = CountsOf(problem, use.pattern);
        for (std::size_t i = 0; i < counts.size(); ++i) demand[i] -= counts[i] * use.count;
        std::int64_t& left = available[std::size_t(use.pattern.sheet)];
        if (left >= 0 && (left -= use.count) < 0) return false;
    }
    return std::all_of(demand.begin(), demand.end(), [](std::int64_t d) { return d <= 0; });
}

// Branch and bound over the patterns found, for a plan with fewer new sheets than the incumbent.
std::optional<SheetSolution> SolveOverPatterns(const SheetProblem& problem, const std::vector<SheetPattern>& patterns,
                                               std::int64_t incumbent, double seconds, int nodes = kNodeLimit) {
    std::set<SheetPattern> known;
    std::vector<SheetPattern> distinct;
    const CoverRows rows = RowsOf(problem);
    std::vector<CoverColumn> columns;
    std::vector<double> cost;
    for (const SheetPattern& pattern : patterns) {
        if (!known.insert(pattern).second) continue;
        distinct.push_back(pattern);
        columns.push_back(ColumnOf(problem, rows, pattern));
        cost.push_back(problem.sheets[std::size_t(pattern.sheet)].cost);
    }
    const std::optional<std::vector<std::int64_t>> cut =
        SolveOverPatterns(rows, columns, cost, double(incumbent), 1.0, {nodes, seconds});
    if (!cut) return std::nullopt;
    SheetSolution solution;
    for (std::size_t j = 0; j < distinct.size(); ++j)
        if ((*cut)[j] > 0) solution.push_back({distinct[j], (*cut)[j]});
    return solution;
}

// The LP's solution rounded down, and the rest planned as a problem of its own: column generation for what is
// left, then branch and bound over its patterns. The LP of the rest is small and its patterns fit what is left,
// where those of the whole problem often do not.
std::optional<SheetSolution> RoundDownAndSolveRest(const SheetProblem& problem, const SheetLp& lp, std::int64_t release,
                                                   std::int64_t incumbent, const Deadline& deadline, int scale = 1) {
    RoundedDown rounded = RoundDown(problem, lp, release);
    const SheetProblem& rest = rounded.rest;
    SheetSolution& solution = rounded.fixed;
    const std::int64_t fixed = NewSheets(problem, solution);
    if (fixed >= incumbent) return std::nullopt;
    SheetSolution restPlan = ShelfFirstFit(rest);
    SheetLp restLp(rest);
    for (const SheetPatternUse& use : restPlan) restLp.Add(use.pattern);
    GenerateColumns(rest, restLp, NewSheets(rest, restPlan), deadline, kMostColumnRounds * scale);
    if (restLp.Patterns().size() > kMostExactPatterns * std::size_t(scale) || deadline.Passed()) return std::nullopt;
    const std::optional<SheetSolution> better =
        SolveOverPatterns(rest, restLp.Patterns(), std::min(NewSheets(rest, restPlan), incumbent - fixed),
                          deadline.SecondsLeft(), kNodeLimit * scale);
    if (better) restPlan = *better;
    solution.insert(solution.end(), restPlan.begin(), restPlan.end());
    return solution;
}

// The best plan so far: the fewest new sheets, and of those the one that places the most on remnants, so that
// remnants are used before new sheets are cut into.
class Incumbent {
public:
    Incumbent(const SheetProblem& problem, SheetSolution start) : problem_(problem), best_(std::move(start)) {
        sheets_ = NewSheets(problem, best_);
        onRemnants_ = AreaOnRemnants(best_);
    }
    void Offer(const std::optional<SheetSolution>& solution) {
        if (!solution || !Covers(problem_, *solution)) return;
        const std::int64_t sheets = NewSheets(problem_, *solution);
        const double onRemnants = AreaOnRemnants(*solution);
        if (sheets < sheets_ || (sheets == sheets_ && onRemnants > onRemnants_)) {
            best_ = *solution;
            sheets_ = sheets;
            onRemnants_ = onRemnants;
        }
    }
    std::int64_t Sheets() const { return sheets_; }
    const SheetSolution& Best() const { return best_; }

private:
    double AreaOnRemnants(const SheetSolution& solution) const {
        double area = 0.0;
        for (const SheetPatternUse& use : solution) {
            if (problem_.sheets[std::size_t(use.pattern.sheet)].available < 0) continue;
            const std::vector<std::int64_t> counts = CountsOf(problem_, use.pattern);
            for (std::size_t i = 0; i < counts.size(); ++i)
                area += double(counts[i] * use.count) * double(problem_.panels[i].dx) * double(problem_.panels[i].dy);
        }
        return area;
    }

    const SheetProblem& problem_;
    SheetSolution best_;
    std::int64_t sheets_ = 0;
    double onRemnants_ = 0.0;
};

// The time the first steps leave goes to the same steps made larger: each round lets column generation, and the
// branch and bound over the patterns found and over the rest of the LP rounded down, go twice as far as the round
// before, until a plan meets the model's bound or the deadline passes. Only a plan with fewer sheets replaces the one
// there is, so a longer time limit never gives a worse plan.
void SearchOn(const SheetProblem& problem, SheetLp& lp, Incumbent& incumbent, std::int64_t& modelBound,
              std::vector<double> values, const Deadline& deadline) {
    const auto goOn = [&] { return incumbent.Sheets() > modelBound && !deadline.Passed(); };
    std::size_t dived = lp.Patterns().size();
    // A round at the largest limits that finds neither a pattern nor a plan would only repeat itself.
    for (int scale = 2; goOn(); scale = std::min(2 * scale, kLargestScale)) {
        const std::int64_t sheetsBefore = incumbent.Sheets();
        // Value correction goes on where the first steps left it; its plans' patterns join the LP.
        for (int pass = 0; pass < kValueCorrectionPasses * scale && goOn(); ++pass) {
            const std::optional<SheetSolution> solution =
                FillSheetBySheet(problem, values, Demand(problem), Available(problem), deadline);
            if (!solution) break;
            incumbent.Offer(solution);
            for (const SheetPatternUse& use : *solution) lp.Add(use.pattern);
            values = CorrectedValues(problem, *solution, values);
        }
        const std::size_t patternsBefore = lp.Patterns().size();
        const SheetLpBound bound =
            GenerateColumns(problem, lp, incumbent.Sheets(), Deadline(deadline.SecondsLeft() * kColumnShare),
                            kMostColumnRounds * scale);
        modelBound = std::max(modelBound, bound.bound);
        // A dive over the same patterns makes the same plan.
        if (goOn() && lp.Patterns().size() > dived) {
            dived = lp.Patterns().size();
            incumbent.Offer(Dive(problem, lp.Patterns(), deadline));
            if (goOn())
                incumbent.Offer(BacktrackingDive(incumbent.Sheets() - 1, kBacktrackNodes * scale, deadline)
                                    .Run(problem, lp.Patterns()));
        }
        if (goOn() && lp.Patterns().size() <= kMostExactPatterns * std::size_t(scale)) {
            std::vector<SheetPattern> patterns = lp.Patterns();
            for (const SheetPatternUse& use : incumbent.Best()) patterns.push_back(use.pattern);
            incumbent.Offer(SolveOverPatterns(problem, patterns, incumbent.Sheets(), deadline.SecondsLeft() / 2,
                                              kNodeLimit * scale));
        }
        for (std::int64_t release = 0; goOn() && lp.Solve() && release < incumbent.Sheets(); release = 2 * release + 2)
            incumbent.Offer(RoundDownAndSolveRest(problem, lp, release, incumbent.Sheets(), deadline, scale));
        if (scale == kLargestScale && lp.Patterns().size() == patternsBefore && incumbent.Sheets() == sheetsBefore)
            break;
    }
}

}  // namespace

std::int64_t AreaBound(const SheetProblem& problem) {
    const std::int64_t k = problem.kerf;
    double area = 0.0, largest = 0.0, remnants = 0.0;
    for (const PanelType& type : problem.panels)
        area += double(type.demand) * double(type.dx + k) * double(type.dy + k);
    for (const SheetStock& type : problem.sheets) {
        const double room = double(std::max<std::int64_t>(0, type.size.length - 2 * problem.trim) + k) *
                            double(std::max<std::int64_t>(0, type.size.width - 2 * problem.trim) + k);
        if (type.available < 0) largest = std::max(largest, room);
        else remnants += double(type.available) * room;
    }
    if (area <= remnants || largest <= 0.0) return 0;
    return RoundUp((area - remnants) / largest);
}

std::int64_t LargePanelBound(const SheetProblem& problem) {
    const std::int64_t k = problem.kerf;
    // Two panels share a sheet only side by side along L or along W, with a kerf between.
    const auto large = [&](const PanelType& type, bool rotated) {
        for (const SheetStock& stock : problem.sheets) {
            const std::int64_t length = stock.size.length - 2 * problem.trim,
                               width = stock.size.width - 2 * problem.trim;
            const std::int64_t along = rotated ? type.dy : type.dx, across = rotated ? type.dx : type.dy;
            if (stock.available >= 0 || 2 * (along + k) <= length + k || 2 * (across + k) <= width + k) return false;
        }
        return true;
    };
    const bool remnants = std::any_of(problem.sheets.begin(), problem.sheets.end(),
                                      [](const SheetStock& stock) { return stock.available >= 0; });
    if (remnants) return 0;
    std::int64_t count = 0;
    for (const PanelType& type : problem.panels)
        if (large(type, false) && (!type.mayRotate || large(type, true))) count += type.demand;
    return count;
}

SheetOptimum OptimiseSheets(const SheetProblem& problem, const Deadline& deadline) {
    SheetOptimum result;
    Incumbent incumbent(problem, ShelfFirstFit(problem));
    const std::int64_t area = AreaBound(problem);
    const std::int64_t large = LargePanelBound(problem);
    result.modelBound = std::max(area, large);  // plans of staged patterns are plans: what bounds all bounds them
    const auto exhausted = [&] { return incumbent.Sheets() <= result.modelBound; };
    const Deadline effort(std::min(deadline.SecondsLeft(), kEffortSeconds));
    const auto goOn = [&] { return !exhausted() && !effort.Passed(); };
    // The plans of sequential value correction start the LP off with their patterns.
    std::vector<SheetPattern> seen;
    std::vector<double> values = PanelAreas(problem);
    const Deadline correction(effort.SecondsLeft() * kCorrectionShare);
    for (int pass = 0; pass < kValueCorrectionPasses && goOn() && (pass == 0 || !correction.Passed()); ++pass) {
        const std::optional<SheetSolution> solution =
            FillSheetBySheet(problem, values, Demand(problem), Available(problem), effort);
        if (!solution) break;
        incumbent.Offer(solution);
        for (const SheetPatternUse& use : *solution) seen.push_back(use.pattern);
        values = CorrectedValues(problem, *solution, values);
    }
    SheetLp lp(problem);
    for (const SheetPatternUse& use : incumbent.Best()) lp.Add(use.pattern);
    for (const SheetPattern& pattern : seen) lp.Add(pattern);
    if (goOn()) {
        const SheetLpBound bound = GenerateColumns(
            problem, lp, incumbent.Sheets(), Deadline(effort.SecondsLeft() * kColumnShare / (1.0 - kCorrectionShare)));
        result.modelBound = std::max(result.modelBound, bound.bound);
        if (goOn() && lp.Solve()) incumbent.Offer(RoundDownAndFill(problem, lp, effort));
        if (goOn()) incumbent.Offer(Dive(problem, lp.Patterns(), effort));
        if (goOn())
            incumbent.Offer(
                BacktrackingDive(incumbent.Sheets() - 1, kBacktrackNodes, effort).Run(problem, lp.Patterns()));
        if (goOn() && lp.Patterns().size() <= kMostExactPatterns) {
            std::vector<SheetPattern> patterns = lp.Patterns();
            for (const SheetPatternUse& use : incumbent.Best()) patterns.push_back(use.pattern);
            incumbent.Offer(SolveOverPatterns(problem, patterns, incumbent.Sheets(), effort.SecondsLeft()));
        }
        // The rest grows by two sheets, then by four more, while the plan is not proven.
        for (std::int64_t release = 0; goOn() && release <= kMostReleased && release < incumbent.Sheets();
             release = 2 * release + 2) {
            incumbent.Offer(RoundDownAndSolveRest(problem, lp, release, incumbent.Sheets(), effort));
        }
    }
    // Where pricing is slow, value correction may take all the first steps' time; the search goes on all the same,
    // to the time limit, rather than stop at a plan that more time would improve.
    if (!exhausted() && problem.searchToTheTimeLimit)
        SearchOn(problem, lp, incumbent, result.modelBound, values, deadline);
    // The staged patterns hold every plan of two stages, and of three; a fourth stage may cut what they do not,
    // and then only the area and the large panels are bounds that hold.
    result.lowerBound = std::max(area, large);
    result.boundKind = large > area ? SheetBound::LargePanels : SheetBound::Area;
    if (problem.stages <= 3 && result.modelBound > result.lowerBound) {
        result.lowerBound = result.modelBound;
        result.boundKind = problem.stages < 3 ? SheetBound::TwoStageLp : SheetBound::ThreeStageLp;
    }
    result.timeLimitReached = deadline.Passed() && !exhausted();
    result.solution = incumbent.Best();
    return result;
}
