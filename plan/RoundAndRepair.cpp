/*
 * Turns the fractional bar counts of the LP into whole bars that cover the demand. A Residual
 * holds the pieces and remnants still open; Cut takes from it and appends to the plan, while first
 * fit and branch and bound work on a copy of the problem reduced to it. Each rounding round either
 * cuts at least one bar or hands the rest to a finishing step, so the loop ends. The caller's LP
 * may be narrowed to the rest on the way and is set back to the full problem before returning.
 */
#include "plan/RoundAndRepair.h"

#include "plan/ExactPlan.h"
#include "plan/FirstFitDecreasing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Slack for LP rounding noise: 2.9999999 counts as 3 whole bars, and a largest value no greater
// than this counts as no bar at all.
constexpr double kWhole = 1e-6;
constexpr std::size_t kLargeProblem = 150;  // distinct lengths
constexpr double kMostlyWanted = 0.5;
constexpr int kRestRounds = 10;
constexpr double kSmallRest = 10.0;  // bars: a rest this small is cut by branch and bound

// demand is indexed like the problem's lengths and available like its stock types. A negative
// count in the problem marks new stock, whose entry here is neither checked nor lowered.
struct Residual {
    std::vector<std::int64_t> demand;
    std::vector<std::int64_t> available;

    bool Done() const {
        return std::all_of(demand.begin(), demand.end(), [](std::int64_t count) { return count == 0; });
    }

    // Cuts up to `bars` bars of the pattern, each only with the pieces still needed; returns how many it cut.
    std::int64_t Cut(const CutProblem& problem, const Pattern& pattern, std::int64_t bars, PatternPlan& plan) {
        std::int64_t cut = 0;
        for (; cut < bars && !Done(); ++cut) {
            if (problem.stock[pattern.stock].available >= 0 && available[pattern.stock] <= 0) break;
            Pattern trimmed{pattern.stock, {}};
            std::int64_t spare = 0;  // places for longer pieces no longer needed: each holds a shorter one
            auto next = pattern.pieces.begin();
            // Walks lengths and pieces in step, so pieces must be in rising index order. With
            // demand {1, 5, 0} and a pattern of two pieces of index 0 and one of index 2, index 0
            // takes 1 and leaves 1 spare, index 1 takes 1 in that place, and index 2 takes none.
            // An empty pattern starts at the end and takes nothing.
            for (std::size_t i = next == pattern.pieces.end() ? demand.size() : next->length;
                 i < demand.size() && (next != pattern.pieces.end() || spare > 0); ++i) {
                std::int64_t places = spare;
                if (next != pattern.pieces.end() && next->length == i) places += (next++)->count;
                const std::int64_t take = std::min(places, demand[i]);
                spare = places - take;
                demand[i] -= take;
                if (take > 0) trimmed.pieces.push_back({i, take});
            }
            // Demand is unchanged here, so another try would end the same way. Leaving before the
            // remnant is counted off keeps it for other patterns, and a result above 0 means that
            // pieces were really cut.
            if (trimmed.pieces.empty()) break;
            if (problem.stock[pattern.stock].available >= 0) --available[pattern.stock];
            plan.push_back({trimmed, 1});
        }
        return cut;
    }
};

CutProblem RestOf(const CutProblem& problem, const Residual& residual) {
    CutProblem rest = problem;
    rest.demand = residual.demand;
    for (std::size_t t = 0; t < rest.stock.size(); ++t)
        if (rest.stock[t].available >= 0) rest.stock[t].available = residual.available[t];
    return rest;
}

// The residual itself stays as it was, so the caller must stop cutting afterwards or the rest
// would be planned twice.
void FinishWithFirstFit(const CutProblem& problem, const Residual& residual, PatternPlan& plan) {
    for (const PatternUse& use : FirstFitDecreasing(RestOf(problem, residual))) plan.push_back(use);
}

std::vector<std::int64_t> AllAvailable(const CutProblem& problem) {
    std::vector<std::int64_t> all;
    for (const StockType& stock : problem.stock) all.push_back(stock.available);
    return all;
}

// Only a count of exactly 0 rules a stock type out, since new stock is negative. A pattern with 3
// of a length is dropped when 2 are left.
bool FitsRest(const CutProblem& rest, const Pattern& pattern) {
    if (rest.stock[pattern.stock].available == 0) return false;
    return std::all_of(pattern.pieces.begin(), pattern.pieces.end(),
                       [&](const PieceCount& piece) { return piece.count <= rest.demand[piece.length]; });
}

// The rest by branch and bound over the LP's patterns that fit it, starting from its first-fit plan.
void SolveRest(const CutProblem& problem, const Residual& residual, const PatternLp& lp, double unit,
               const Deadline& deadline, PatternPlan& plan) {
    const CutProblem rest = RestOf(problem, residual);
    std::vector<Pattern> patterns;
    for (const Pattern& pattern : lp.Patterns())
        if (FitsRest(rest, pattern)) patterns.push_back(pattern);
    // Made first because it also serves as the answer when the deadline has passed or the solver
    // returns no plan.
    const PatternPlan start = FirstFitDecreasing(rest);
    const auto exact =
        deadline.Passed() ? std::nullopt : SolveOverPatterns(rest, patterns, start, unit, deadline.SecondsLeft());
    for (const PatternUse& use : exact ? *exact : start) plan.push_back(use);
}

// Values and patterns share their index. Values 1.5 and 0.5 on stock of cost 1 give 2.0.
double LpCost(const CutProblem& problem, const PatternLp& lp) {
    const std::vector<double> values = lp.Values();
    double cost = 0.0;
    for (std::size_t p = 0; p < values.size(); ++p) cost += values[p] * problem.stock[lp.Patterns()[p].stock].cost;
    return cost;
}

}  // namespace

std::vector<double> RoundingStart(PatternLp& lp) {
    if (!lp.Solved() && !lp.Solve()) return {};
    return lp.Values();
}

// The first round takes the LP as it is set, without SetResidual, so on entry it must stand for
// the whole problem.
PatternPlan RoundAndRepair(const CutProblem& problem, PatternLp& lp, double unit, RoundingRule rule,
                           const Deadline& deadline) {
    Residual residual{problem.demand, {}};
    for (const StockType& stock : problem.stock) residual.available.push_back(stock.available);
    PatternPlan plan;
    const bool large = problem.weights.size() > kLargeProblem;
    bool first = true;
    while (!residual.Done()) {
        if (deadline.Passed()) {
            FinishWithFirstFit(problem, residual, plan);
            break;
        }
        std::vector<double> values;
        if (first) {
            values = RoundingStart(lp);
        } else {
            // The rest's LP only guides the next bars: it may stop once its value is proven to the step, and on
            // a large problem after a few rounds of new patterns.
            lp.SetResidual(residual.demand, residual.available);
            lp.Grow(deadline, unit, HUGE_VAL, false, large ? kRestRounds : std::numeric_limits<int>::max());
            if (lp.Solved()) values = lp.Values();
        }
        first = false;
        if (values.empty()) {  // no LP solution to round
            FinishWithFirstFit(problem, residual, plan);
            break;
        }
        const std::vector<Pattern>& patterns = lp.Patterns();
        if (rule == RoundingRule::OneAtATime) {
            const auto largest = std::max_element(values.begin(), values.end());
            const double x = largest == values.end() ? 0.0 : *largest;
            // At least one bar, so that each round makes progress: 2.6 gives 3 and 0.3 gives 1.
            // Rounding up cannot overproduce, because Cut trims each bar to the demand left.
            const auto bars = std::max<std::int64_t>(1, std::int64_t(std::floor(x + 0.5)));
            if (x <= kWhole ||
                residual.Cut(problem, patterns[std::size_t(largest - values.begin())], bars, plan) == 0) {
                FinishWithFirstFit(problem, residual, plan);
                break;
            }
            continue;
        }
        bool fixed = false;
        for (std::size_t p = 0; p < patterns.size(); ++p) {
            const auto whole = std::int64_t(std::floor(values[p] + kWhole));
            if (whole <= 0) continue;
            // An earlier pattern may have used up these pieces through its spare places, so a
            // whole value alone does not prove that a bar was cut.
            if (residual.Cut(problem, patterns[p], whole, plan) > 0) fixed = true;
        }
        if (fixed) continue;
        if (!large) {
            const auto largest = std::max_element(values.begin(), values.end());
            if (largest == values.end() || *largest <= kWhole ||
                residual.Cut(problem, patterns[std::size_t(largest - values.begin())], 1, plan) == 0) {
                FinishWithFirstFit(problem, residual, plan);
                break;
            }
            continue;
        }
        // Values still belong to this round's solve, because no Cut has succeeded since. SolveRest
        // covers everything left, hence the break.
        if (LpCost(problem, lp) <= kSmallRest) {
            SolveRest(problem, residual, lp, unit, deadline, plan);
            break;
        }
        // No whole bar: one bar of each pattern the LP mostly wants, most wanted first, before solving again.
        std::vector<std::size_t> wanted;
        for (std::size_t p = 0; p < patterns.size(); ++p)
            if (values[p] >= kMostlyWanted) wanted.push_back(p);
        std::stable_sort(wanted.begin(), wanted.end(),
                         [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
        // Order matters: each bar cut lowers the demand the next ones are trimmed to. Ties keep
        // pattern order, which makes the plan repeatable.
        for (const std::size_t p : wanted)
            if (residual.Cut(problem, patterns[p], 1, plan) > 0) fixed = true;
        if (fixed) continue;
        // Reached when no pattern has a value of 0.5 or more, or none of those could be cut.
        const auto largest = std::max_element(values.begin(), values.end());
        if (largest == values.end() || *largest <= kWhole ||
            residual.Cut(problem, patterns[std::size_t(largest - values.begin())], 1, plan) == 0) {
            FinishWithFirstFit(problem, residual, plan);
            break;
        }
    }
    // Later users of the LP would otherwise see only the last rest. This also clears the solved
    // state, so RoundingStart solves again.
    lp.SetResidual(problem.demand, AllAvailable(problem));
    return ShortenAndMerge(problem, plan);
}

PatternPlan RoundAndSolveRest(const CutProblem& problem, PatternLp& lp, double unit, const Deadline& deadline) {
    Residual residual{problem.demand, AllAvailable(problem)};
    PatternPlan plan;
    lp.SetResidual(residual.demand, residual.available);
    // An infinite incumbent means no known plan can end the growth early; only the proven bound,
    // optimality or the deadline does.
    lp.Grow(deadline, unit, HUGE_VAL, false);
    if (!lp.Solved()) {
        FinishWithFirstFit(problem, residual, plan);
        lp.SetResidual(problem.demand, AllAvailable(problem));
        return ShortenAndMerge(problem, plan);
    }
    const std::vector<double> values = lp.Values();
    for (std::size_t p = 0; p < values.size(); ++p)
        residual.Cut(problem, lp.Patterns()[p], std::int64_t(std::floor(values[p] + kWhole)), plan);
    if (!residual.Done()) {
        lp.SetResidual(residual.demand, residual.available);
        // Up to 150 lengths the rest's LP is grown to its optimum, giving branch and bound more
        // patterns to choose from. SolveRest reads only the patterns, so this solve need not
        // succeed.
        lp.Grow(deadline, unit, HUGE_VAL, problem.weights.size() <= kLargeProblem);
        SolveRest(problem, residual, lp, unit, deadline, plan);
    }
    lp.SetResidual(problem.demand, AllAvailable(problem));
    return ShortenAndMerge(problem, plan);
}
