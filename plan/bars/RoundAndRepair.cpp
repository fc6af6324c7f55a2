#include "plan/bars/RoundAndRepair.h"

#include "plan/bars/ExactPlan.h"
#include "plan/bars/FirstFitDecreasing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An LP value this close below a whole number of bars counts as that number.
constexpr double kWhole = kLpTolerance;
// On a large problem, a pattern the LP wants at least this much of gets a bar when no pattern has a whole one.
constexpr double kMostlyWanted = 0.5;
// Rounds of column generation a large problem's residual LP gets before its next bars are fixed.
constexpr int kResidualRounds = 10;
// Bars: a large problem's residual this small is cut by branch and bound.
constexpr double kSmallRest = 10.0;

struct Residual {
    std::vector<std::int64_t> demand;
    std::vector<std::int64_t> available;

    bool Done() const {
        return std::all_of(demand.begin(), demand.end(), [](std::int64_t count) { return count == 0; });
    }

    // Cuts up to `bars` bars of the pattern, each only with the pieces still needed; returns how many it cut.
    std::int64_t Cut(const BarProblem& problem, const BarPattern& pattern, std::int64_t bars, BarSolution& plan) {
        std::int64_t cut = 0;
        for (; cut < bars && !Done(); ++cut) {
            if (problem.stock[pattern.stock].available >= 0 && available[pattern.stock] <= 0) break;
            BarPattern trimmed{pattern.stock, {}};
            std::int64_t spare = 0;  // places for longer pieces no longer needed: each holds a shorter one
            auto next = pattern.pieces.begin();
            for (std::size_t i = next == pattern.pieces.end() ? demand.size() : next->length;
                 i < demand.size() && (next != pattern.pieces.end() || spare > 0); ++i) {
                std::int64_t places = spare;
                if (next != pattern.pieces.end() && next->length == i) places += (next++)->count;
                const std::int64_t take = std::min(places, demand[i]);
                spare = places - take;
                demand[i] -= take;
                if (take > 0) trimmed.pieces.push_back({i, take});
            }
            if (trimmed.pieces.empty()) break;
            if (problem.stock[pattern.stock].available >= 0) --available[pattern.stock];
            plan.push_back({trimmed, 1});
        }
        return cut;
    }
};

BarProblem RestOf(const BarProblem& problem, const Residual& residual) {
    BarProblem rest = problem;
    rest.demand = residual.demand;
    for (std::size_t t = 0; t < rest.stock.size(); ++t)
        if (rest.stock[t].available >= 0) rest.stock[t].available = residual.available[t];
    return rest;
}

void FinishWithFirstFit(const BarProblem& problem, const Residual& residual, BarSolution& plan) {
    for (const BarPatternUse& use : FirstFitDecreasing(RestOf(problem, residual))) plan.push_back(use);
}

std::vector<std::int64_t> AllAvailable(const BarProblem& problem) {
    std::vector<std::int64_t> all;
    for (const BarStock& stock : problem.stock) all.push_back(stock.available);
    return all;
}

bool FitsRest(const BarProblem& rest, const BarPattern& pattern) {
    if (rest.stock[pattern.stock].available == 0) return false;
    return std::all_of(pattern.pieces.begin(), pattern.pieces.end(),
                       [&](const PieceCount& piece) { return piece.count <= rest.demand[piece.length]; });
}

// The rest by branch and bound over the LP's patterns that fit it, starting from its first-fit plan.
void SolveRest(const BarProblem& problem, const Residual& residual, const BarLp& lp, double unit,
               const Deadline& deadline, BarSolution& plan) {
    const BarProblem rest = RestOf(problem, residual);
    std::vector<BarPattern> patterns;
    for (const BarPattern& pattern : lp.Patterns())
        if (FitsRest(rest, pattern)) patterns.push_back(pattern);
    const BarSolution start = FirstFitDecreasing(rest);
    const auto exact =
        deadline.Passed() ? std::nullopt : SolveOverPatterns(rest, patterns, start, unit, deadline.SecondsLeft());
    for (const BarPatternUse& use : exact ? *exact : start) plan.push_back(use);
}

double LpCost(const BarProblem& problem, const BarLp& lp) {
    const std::vector<double> values = lp.Values();
    double cost = 0.0;
    for (std::size_t p = 0; p < values.size(); ++p) cost += values[p] * problem.stock[lp.Patterns()[p].stock].cost;
    return cost;
}

// Cuts bars of the pattern the LP wants most: one, or with OneAtATime its value rounded. When there is none to
// cut, first-fit decreasing finishes the plan instead; false then.
bool CutLargestOrFinish(const BarProblem& problem, const BarLp& lp, const std::vector<double>& values,
                        RoundingRule rule, Residual& residual, BarSolution& plan) {
    const auto largest = std::max_element(values.begin(), values.end());
    const double x = largest == values.end() ? 0.0 : *largest;
    const std::int64_t bars =
        rule == RoundingRule::OneAtATime ? std::max<std::int64_t>(1, std::int64_t(std::floor(x + 0.5))) : 1;
    if (x <= kWhole || residual.Cut(problem, lp.Patterns()[std::size_t(largest - values.begin())], bars, plan) == 0) {
        FinishWithFirstFit(problem, residual, plan);
        return false;
    }
    return true;
}

// Fixes the whole part of every pattern's value; false when none had a whole bar to cut.
bool FixWholeBars(const BarProblem& problem, const BarLp& lp, const std::vector<double>& values, Residual& residual,
                  BarSolution& plan) {
    bool fixed = false;
    for (std::size_t p = 0; p < values.size(); ++p) {
        const auto whole = std::int64_t(std::floor(values[p] + kWhole));
        if (whole > 0 && residual.Cut(problem, lp.Patterns()[p], whole, plan) > 0) fixed = true;
    }
    return fixed;
}

// One bar of each pattern the LP mostly wants, most wanted first; false when none was cut.
bool FixMostlyWanted(const BarProblem& problem, const BarLp& lp, const std::vector<double>& values, Residual& residual,
                     BarSolution& plan) {
    std::vector<std::size_t> wanted;
    for (std::size_t p = 0; p < values.size(); ++p)
        if (values[p] >= kMostlyWanted) wanted.push_back(p);
    std::stable_sort(wanted.begin(), wanted.end(), [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
    bool fixed = false;
    for (const std::size_t p : wanted)
        if (residual.Cut(problem, lp.Patterns()[p], 1, plan) > 0) fixed = true;
    return fixed;
}

// The residual LP's solution: it only guides the next bars, so its column generation may stop once its value is
// proven to the step, and on a large problem after a few rounds. Empty when it is not solved.
std::vector<double> ResidualLpValues(const BarProblem& problem, BarLp& lp, const Residual& residual, double unit,
                                     const Deadline& deadline) {
    lp.SetResidual(residual.demand, residual.available);
    lp.GenerateColumns(deadline, unit, HUGE_VAL, false,
                       IsLargeProblem(problem) ? kResidualRounds : std::numeric_limits<int>::max());
    return lp.Solved() ? lp.Values() : std::vector<double>{};
}

// One step of residual rounding over the LP's values; false when it finished the plan instead of fixing bars.
bool RoundingStep(const BarProblem& problem, const BarLp& lp, const std::vector<double>& values, RoundingRule rule,
                  double unit, const Deadline& deadline, Residual& residual, BarSolution& plan) {
    if (rule == RoundingRule::OneAtATime) return CutLargestOrFinish(problem, lp, values, rule, residual, plan);
    if (FixWholeBars(problem, lp, values, residual, plan)) return true;
    if (!IsLargeProblem(problem)) return CutLargestOrFinish(problem, lp, values, rule, residual, plan);
    if (LpCost(problem, lp) <= kSmallRest) {
        SolveRest(problem, residual, lp, unit, deadline, plan);
        return false;
    }
    if (FixMostlyWanted(problem, lp, values, residual, plan)) return true;
    return CutLargestOrFinish(problem, lp, values, rule, residual, plan);
}

}  // namespace

std::vector<double> RoundingStart(BarLp& lp) {
    if (!lp.Solved() && !lp.Solve()) return {};
    return lp.Values();
}

BarSolution RoundAndRepair(const BarProblem& problem, BarLp& lp, double unit, RoundingRule rule,
                           const Deadline& deadline) {
    Residual residual{problem.demand, AllAvailable(problem)};
    BarSolution plan;
    for (bool first = true; !residual.Done(); first = false) {
        const std::vector<double> values = deadline.Passed() ? std::vector<double>{}
                                           : first           ? RoundingStart(lp)
                                                             : ResidualLpValues(problem, lp, residual, unit, deadline);
        if (values.empty()) {  // no LP solution to round, or no time left
            FinishWithFirstFit(problem, residual, plan);
            break;
        }
        if (!RoundingStep(problem, lp, values, rule, unit, deadline, residual, plan)) break;
    }
    lp.SetResidual(problem.demand, AllAvailable(problem));
    return ShortenAndMerge(problem, plan);
}

BarSolution RoundAndSolveRest(const BarProblem& problem, BarLp& lp, double unit, const Deadline& deadline) {
    Residual residual{problem.demand, AllAvailable(problem)};
    BarSolution plan;
    lp.SetResidual(residual.demand, residual.available);
    lp.GenerateColumns(deadline, unit, HUGE_VAL, false);
    if (!lp.Solved()) {
        FinishWithFirstFit(problem, residual, plan);
    } else {
        FixWholeBars(problem, lp, lp.Values(), residual, plan);
        if (!residual.Done()) {
            lp.SetResidual(residual.demand, residual.available);
            lp.GenerateColumns(deadline, unit, HUGE_VAL, !IsLargeProblem(problem));
            // A large problem's rest after its whole bars is often a hundred bars and more, far past what branch
            // and bound over its patterns can search in its nodes: it would spend the time left and find nothing.
            if (IsLargeProblem(problem) && (!lp.Solved() || LpCost(problem, lp) > kSmallRest))
                FinishWithFirstFit(problem, residual, plan);
            else SolveRest(problem, residual, lp, unit, deadline, plan);
        }
    }
    lp.SetResidual(problem.demand, AllAvailable(problem));
    return ShortenAndMerge(problem, plan);
}
