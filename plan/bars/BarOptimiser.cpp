#include "plan/bars/BarOptimiser.h"

#include "plan/bars/BarLp.h"
#include "plan/bars/ExactPlan.h"
#include "plan/bars/FirstFitDecreasing.h"
#include "plan/bars/RoundAndRepair.h"

#include <algorithm>

namespace {

// Branch and bound over the generated patterns stays quick up to this many patterns (and on problems that are not
// large, kLargeProblemLengths).
constexpr std::size_t kExactMaxPatterns = 3000;

// Beyond this many distinct lengths one LP solve alone could outlast any time limit: first-fit decreasing it is.
constexpr std::size_t kMostLengthsForLp = 2000;

// The part of the time column generation may take before the rounding starts.
constexpr double kColumnGenerationShare = 0.7;

// How many of a plan's worst-filled bars are cut again together.
constexpr std::size_t kRepackBars = 60;

// Patterns to start the LP with: those of the first plan, and for each length a bar of that length only and a
// bar of one piece, so the LP of whatever is left to cut always has a solution.
std::vector<BarPattern> StartingPatterns(const BarProblem& problem, const BarSolution& first) {
    std::vector<BarPattern> patterns;
    for (const BarPatternUse& use : first) patterns.push_back(use.pattern);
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
    BarPattern pattern;
    std::int64_t room = 0;
};

// The worst-filled bars of a plan cut again as a problem of their own: where the rounding wasted a bar, it is
// mostly in these.
BarSolution RepackWorstBars(const BarProblem& problem, const BarSolution& plan, double unit, const Deadline& deadline) {
    const bool remnants = std::any_of(problem.stock.begin(), problem.stock.end(),
                                      [](const BarStock& stock) { return stock.available >= 0; });
    if (remnants) return plan;  // the worst bars alone could not tell which remnants the others took
    std::vector<PlannedBar> bars;
    for (const BarPatternUse& use : plan) {
        std::int64_t room = problem.stock[use.pattern.stock].capacity;
        for (const PieceCount& piece : use.pattern.pieces) room -= piece.count * problem.weights[piece.length];
        for (std::int64_t n = 0; n < use.bars; ++n) bars.push_back({use.pattern, room});
    }
    if (bars.size() < 2 * kRepackBars) return plan;
    std::stable_sort(bars.begin(), bars.end(),
                     [](const PlannedBar& a, const PlannedBar& b) { return a.room > b.room; });
    BarProblem worst{{}, {}, problem.stock};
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
    BarSolution before;
    for (std::size_t b = 0; b < kRepackBars; ++b) before.push_back({bars[b].pattern, 1});
    const BarSolution repacked = OptimiseBars(worst, unit, deadline).plan;
    if (PlanCost(worst, repacked) >= PlanCost(problem, before) - unit / 2) return plan;
    BarSolution better;
    for (std::size_t b = kRepackBars; b < bars.size(); ++b) better.push_back({bars[b].pattern, 1});
    for (const BarPatternUse& use : repacked) {
        BarPattern pattern{use.pattern.stock, use.pattern.pieces};
        for (PieceCount& piece : pattern.pieces) piece.length = lengthOf[piece.length];  // in the same order
        better.push_back({pattern, use.bars});
    }
    return ShortenAndMerge(problem, better);
}

// The steps of one kind's search. Each step that yields a plan is kept only when it is cheaper; every step after
// the first bound runs only while the best plan is not proven best and there is time left.
class KindSearch {
public:
    KindSearch(const BarProblem& problem, double unit, const Deadline& deadline)
        : problem_(problem), unit_(unit), deadline_(deadline) {
        solution_.plan = FirstFitDecreasing(problem);
        best_ = PlanCost(problem, solution_.plan);
    }

    BarOptimum Run() {
        if (problem_.weights.size() > kMostLengthsForLp) {
            solution_.tooManyLengths = true;
            return solution_;
        }
        // Even building the LP takes time in the number of lengths: with none left, first fit's plan it is.
        if (deadline_.Passed()) {
            solution_.timeLimitReached = true;
            return solution_;
        }
        BarLp lp(problem_, StartingPatterns(problem_, solution_.plan));
        BoundByColumnGeneration(lp);
        if (!Proven() && !IsLargeProblem(problem_)) SolveMasterLp(lp);
        if (GoesOn()) Keep(RoundAndRepair(problem_, lp, unit_, RoundingRule::WholeBarsFirst, deadline_));
        if (GoesOn()) Keep(RepackWorstBars(problem_, solution_.plan, unit_, deadline_));
        if (GoesOn()) Keep(RoundAndSolveRest(problem_, lp, unit_, deadline_));
        if (GoesOn()) Keep(RoundAndRepair(problem_, lp, unit_, RoundingRule::OneAtATime, deadline_));
        if (GoesOn() && !IsLargeProblem(problem_) && lp.Patterns().size() <= kExactMaxPatterns) BranchAndBound(lp);
        solution_.timeLimitReached = deadline_.Passed() && !Proven();
        return solution_;
    }

private:
    bool Proven() const { return best_ <= solution_.lowerBound + kLpTolerance; }
    bool GoesOn() const { return !Proven() && !deadline_.Passed(); }

    void RaiseBound(const BarLpBound& bound) {
        solution_.lowerBound = std::max(solution_.lowerBound, RoundUpTo(bound.lower, unit_));
    }

    // Column generation may not finish in time on a large problem: it leaves some time to round what it has.
    void BoundByColumnGeneration(BarLp& lp) {
        const Deadline share(deadline_.SecondsLeft() * kColumnGenerationShare);
        RaiseBound(lp.GenerateColumns(share, unit_, best_, false));
    }

    // A small problem's master LP is solved to the end: the rounding and the branch and bound work best from there.
    void SolveMasterLp(BarLp& lp) { RaiseBound(lp.GenerateColumns(deadline_, unit_, best_, true)); }

    void Keep(BarSolution candidate) {
        if (PlanCost(problem_, candidate) >= best_ - kLpTolerance) return;
        solution_.plan = std::move(candidate);
        best_ = PlanCost(problem_, solution_.plan);
    }

    // It starts from the best plan and gives nothing when it finds nothing better.
    void BranchAndBound(const BarLp& lp) {
        if (auto exact = SolveOverPatterns(problem_, lp.Patterns(), solution_.plan, unit_, deadline_.SecondsLeft())) {
            solution_.plan = ShortenAndMerge(problem_, *exact);
            best_ = PlanCost(problem_, solution_.plan);
        }
    }

    const BarProblem& problem_;
    const double unit_;
    const Deadline& deadline_;
    BarOptimum solution_;
    double best_ = 0.0;
};

}  // namespace

BarOptimum OptimiseBars(const BarProblem& problem, double unit, const Deadline& deadline) {
    return KindSearch(problem, unit, deadline).Run();
}
