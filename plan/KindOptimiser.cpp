#include "plan/KindOptimiser.h"

#include "plan/ExactPlan.h"
#include "plan/FirstFitDecreasing.h"
#include "plan/PatternLp.h"
#include "plan/RoundAndRepair.h"

#include <algorithm>

namespace {

// Branch and bound over the generated patterns stays quick below these sizes.
constexpr std::size_t kExactMaxPatterns = 3000;
constexpr std::size_t kExactMaxLengths = 150;

// Beyond this many distinct lengths one LP solve alone could outlast any time limit: first-fit decreasing it is.
constexpr std::size_t kMostLengthsForLp = 2000;

constexpr double kTolerance = 1e-6;

// The part of the time column generation may take before the rounding starts.
constexpr double kGrowingShare = 0.7;

// How many of a plan's worst-filled bars are cut again together.
constexpr std::size_t kRepackBars = 60;

// Patterns to start the LP with: those of the first plan, and for each length a bar of that length only and a
// bar of one piece, so the LP of whatever is left to cut always has a solution.
std::vector<Pattern> StartingPatterns(const CutProblem& problem, const PatternPlan& first) {
    std::vector<Pattern> patterns;
    for (const PatternUse& use : first) patterns.push_back(use.pattern);
    int longest = 0;
    for (std::size_t t = 0; t < problem.stock.size(); ++t)
        if (problem.stock[t].available < 0 && problem.stock[t].capacity > problem.stock[longest].capacity)
            longest = int(t);
    for (std::size_t i = 0; i < problem.weights.size(); ++i) {
        const std::int64_t most = std::min(problem.demand[i], problem.stock[longest].capacity / problem.weights[i]);
        if (most == 0) continue;
        patterns.push_back({longest, {{i, most}}});
        patterns.push_back({longest, {{i, 1}}});
    }
    return patterns;
}

struct PlannedBar {
    Pattern pattern;
    std::int64_t room = 0;
};

// The worst-filled bars of a plan cut again as a problem of their own: where the rounding wasted a bar, it is
// mostly in these.
PatternPlan RepackWorstBars(const CutProblem& problem, const PatternPlan& plan, double unit, const Deadline& deadline) {
    const bool remnants = std::any_of(problem.stock.begin(), problem.stock.end(),
                                      [](const StockType& stock) { return stock.available >= 0; });
    if (remnants) return plan;  // the worst bars alone could not tell which remnants the others took
    std::vector<PlannedBar> bars;
    for (const PatternUse& use : plan) {
        std::int64_t room = problem.stock[use.pattern.stock].capacity;
        for (const PieceCount& piece : use.pattern.pieces) room -= piece.count * problem.weights[piece.length];
        for (std::int64_t n = 0; n < use.bars; ++n) bars.push_back({use.pattern, room});
    }
    if (bars.size() < 2 * kRepackBars) return plan;
    std::stable_sort(bars.begin(), bars.end(),
                     [](const PlannedBar& a, const PlannedBar& b) { return a.room > b.room; });
    CutProblem worst{{}, {}, problem.stock};
    std::vector<std::size_t> lengthOf;  // the worst bars' lengths among all of the problem's
    std::vector<std::int64_t> pieces(problem.weights.size(), 0);
    for (std::size_t b = 0; b < kRepackBars; ++b)
        for (const PieceCount& piece : bars[b].pattern.pieces) pieces[piece.length] += piece.count;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] > 0) {
            worst.weights.push_back(problem.weights[i]);
            worst.demand.push_back(pieces[i]);
            lengthOf.push_back(i);
        }
    PatternPlan before;
    for (std::size_t b = 0; b < kRepackBars; ++b) before.push_back({bars[b].pattern, 1});
    const PatternPlan repacked = OptimiseKind(worst, unit, deadline).plan;
    if (PlanCost(worst, repacked) >= PlanCost(problem, before) - unit / 2) return plan;
    PatternPlan better;
    for (std::size_t b = kRepackBars; b < bars.size(); ++b) better.push_back({bars[b].pattern, 1});
    for (const PatternUse& use : repacked) {
        Pattern pattern{use.pattern.stock, use.pattern.pieces};
        for (PieceCount& piece : pattern.pieces) piece.length = lengthOf[piece.length];  // in the same order
        better.push_back({pattern, use.bars});
    }
    return ShortenAndMerge(problem, better);
}

}  // namespace

KindSolution OptimiseKind(const CutProblem& problem, double unit, const Deadline& deadline) {
    KindSolution solution;
    solution.plan = FirstFitDecreasing(problem);
    double best = PlanCost(problem, solution.plan);
    const auto proven = [&] { return best <= solution.lowerBound + kTolerance; };
    if (problem.weights.size() > kMostLengthsForLp) {
        solution.tooManyLengths = true;
        return solution;
    }

    PatternLp lp(problem, StartingPatterns(problem, solution.plan));
    // Column generation may not finish in time on a large problem: it leaves some time to round what it has.
    const Deadline growing(deadline.SecondsLeft() * kGrowingShare);
    solution.lowerBound = RoundUpTo(lp.Grow(growing, unit, best, false).lower, unit);
    if (!proven()) {
        // A small problem's LP is solved to the end: the rounding and the branch and bound work best from there.
        if (problem.weights.size() <= kExactMaxLengths)
            solution.lowerBound =
                std::max(solution.lowerBound, RoundUpTo(lp.Grow(deadline, unit, best, true).lower, unit));
        const auto keepIfBetter = [&](PatternPlan candidate) {
            if (PlanCost(problem, candidate) >= best - kTolerance) return;
            solution.plan = std::move(candidate);
            best = PlanCost(problem, solution.plan);
        };
        if (!deadline.Passed()) keepIfBetter(RoundAndRepair(problem, lp, unit, RoundingRule::WholeBarsFirst, deadline));
        if (!proven() && !deadline.Passed()) keepIfBetter(RepackWorstBars(problem, solution.plan, unit, deadline));
        if (!proven() && !deadline.Passed()) keepIfBetter(RoundAndSolveRest(problem, lp, unit, deadline));
        if (!proven() && !deadline.Passed())
            keepIfBetter(RoundAndRepair(problem, lp, unit, RoundingRule::OneAtATime, deadline));
    }
    if (!proven() && !deadline.Passed() && lp.Patterns().size() <= kExactMaxPatterns &&
        problem.weights.size() <= kExactMaxLengths) {
        if (auto exact = SolveOverPatterns(problem, lp.Patterns(), solution.plan, unit, deadline.SecondsLeft())) {
            solution.plan = ShortenAndMerge(problem, *exact);
            best = PlanCost(problem, solution.plan);
        }
    }
    solution.timeLimitReached = deadline.Passed() && !proven();
    return solution;
}
