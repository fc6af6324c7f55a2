#include "plan/bars/BarPlanner.h"

#include "plan/bars/BarFeasibility.h"
#include "plan/bars/BarOptimiser.h"
#include "plan/bars/BarOrders.h"
#include "plan/bars/FirstFitDecreasing.h"
#include "plan/model/DoorKinds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

namespace {

// Only guide rails may be joined from two pieces; any other piece needs a longer bar.
std::string LongerBarAdvice(std::string_view kind) {
    if (kind == "upper_guide" || kind == "lower_guide") return "нужна составная направляющая или более длинный хлыст";
    return "нужен хлыст длиннее";
}

// Why a piece fits no bar of its kind: it is longer than the longest bar, or the trim cut off the bar's start
// leaves too little of it. A piece alone on a bar takes no kerf, as it runs to the bar's end.
NotPlacedPiece NotPlaced(const std::string& kind, const PlanPiece& piece, const std::vector<std::int64_t>& stock,
                         const SawSettings& saw) {
    NotPlacedPiece notPlaced{kind, piece.length, piece.order, "", "", piece.colour};
    const std::string of = kind + (piece.colour.empty() ? "" : " in " + piece.colour) + " " +
                           std::to_string(piece.length) + " mm" + (piece.order.empty() ? "" : " of " + piece.order);
    if (stock.empty()) {
        notPlaced.reason = "для этого вида нет хлыстов";
        notPlaced.message = of + " has no bars of its kind and is not placed";
    } else if (piece.length > stock.back()) {
        notPlaced.reason = "длиннее самого длинного хлыста: " + LongerBarAdvice(kind);
        notPlaced.message = of + " is longer than any bar and is not placed";
    } else {
        const std::string trim = std::to_string(saw.trim), longest = std::to_string(stock.back());
        const std::string most = std::to_string(std::max<std::int64_t>(stock.back() - saw.trim, 0));
        notPlaced.reason = "с торцом " + trim + " мм не помещается на самый длинный хлыст " + longest +
                           " мм (на нём деталь не длиннее " + most + " мм): " + LongerBarAdvice(kind);
        notPlaced.message = of + " does not fit the longest bar of " + longest + " mm after its trim of " + trim +
                            " mm (" + most + " mm at most) and is not placed";
    }
    return notPlaced;
}

bool WithinLongest(std::int64_t length) {
    return length > 0 && length <= kLongestLength;
}

void RefuseBeyondLimits(const BarInput& input) {
    if (std::int64_t(input.pieces.size()) > kMostPlanPieces)
        throw PlanLimitError("more than " + std::to_string(kMostPlanPieces) + " pieces in all");
    const std::string longest = std::to_string(kLongestLength) + " mm";
    for (const PlanPiece& piece : input.pieces)
        if (!WithinLongest(piece.length))
            throw PlanLimitError("a piece of " + std::to_string(piece.length) + " mm: lengths are above 0, at most " +
                                 longest);
    std::vector<std::int64_t> stock = input.stockForAll;
    for (const auto& [kind, lengths] : input.settings.stock) stock.insert(stock.end(), lengths.begin(), lengths.end());
    for (const BarRemnant& remnant : input.remnants) stock.push_back(remnant.length);
    for (const std::int64_t length : stock)
        if (!WithinLongest(length))
            throw PlanLimitError("a bar of " + std::to_string(length) + " mm: lengths are above 0, at most " + longest);
    for (const std::int64_t setting : {input.settings.kerf, input.settings.trim, input.settings.minRemnant})
        if (setting < 0 || setting > kLongestLength)
            throw PlanLimitError("kerf, trim and least remnant are 0 or more, at most " + longest);
}

// A kind in one colour: bars are bought and cut per colour, so each is a problem of its own.
struct KindInput {
    std::string kind;
    std::string colour;               // as its first piece spells it
    std::vector<PlanPiece> pieces;    // in the order given
    std::vector<std::int64_t> stock;  // new lengths, ascending
    std::map<std::int64_t, std::int64_t> remnants;
};

std::vector<std::int64_t> StockOf(const BarInput& input, const std::string& kind) {
    std::vector<std::int64_t> stock;
    if (const auto given = input.settings.stock.find(kind); given != input.settings.stock.end()) stock = given->second;
    else if (!input.stockForAll.empty()) stock = input.stockForAll;
    else stock = DefaultStock(kind);
    std::sort(stock.begin(), stock.end());
    stock.erase(std::unique(stock.begin(), stock.end()), stock.end());
    return stock;
}

std::vector<KindInput> KindsOf(const BarInput& input) {
    std::map<std::pair<std::string, std::string>, KindInput> byKind;
    for (const PlanPiece& piece : input.pieces) {
        KindInput& kind = byKind[{piece.kind, BarColourKey(piece.colour)}];
        if (kind.pieces.empty()) {
            kind.kind = piece.kind;
            kind.colour = piece.colour;
        }
        kind.pieces.push_back(piece);
    }
    for (const BarRemnant& remnant : input.remnants)
        if (const auto kind = byKind.find({remnant.kind, BarColourKey(remnant.colour)});
            kind != byKind.end() && remnant.count > 0)
            kind->second.remnants[remnant.length] += remnant.count;
    std::vector<KindInput> kinds;
    for (auto& [name, kind] : byKind) {
        kind.stock = StockOf(input, name.first);
        kinds.push_back(std::move(kind));
    }
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const KindInput& a, const KindInput& b) { return KindRank(a.kind) < KindRank(b.kind); });
    return kinds;
}

// A piece is placed when it fits alone on the longest new bar, so there is always a plan however few remnants
// there are.
bool Placeable(const KindInput& kind, std::int64_t length, const SawSettings& saw) {
    return !kind.stock.empty() && FitsOnBar({length}, kind.stock.back(), saw);
}

BarProblem ProblemOf(const KindInput& kind, const std::map<std::int64_t, std::int64_t, std::greater<>>& demand,
                     const SawSettings& saw) {
    BarProblem problem;
    for (const auto& [length, count] : demand) {
        problem.weights.push_back(PieceWeight(length, saw));
        problem.demand.push_back(count);
    }
    const double longest = kind.stock.empty() ? 1.0 : double(kind.stock.back());
    for (const std::int64_t length : kind.stock)
        problem.stock.push_back({length, BarCapacity(length, saw), double(length) / longest, -1});
    for (const auto& [length, count] : kind.remnants)
        problem.stock.push_back({length, BarCapacity(length, saw), 0.0, count});
    return problem;
}

// One bar per entry, each with no more pieces than are still needed, bought as short as it can be.
BarSolution TrimToDemand(const BarProblem& problem, const BarSolution& plan) {
    std::vector<std::int64_t> left = problem.demand;
    BarSolution bars;
    for (const BarPatternUse& use : plan)
        for (std::int64_t bar = 0; bar < use.bars; ++bar) {
            BarPattern trimmed{use.pattern.stock, {}};
            for (const PieceCount& piece : use.pattern.pieces) {
                const std::int64_t count = std::min(piece.count, left[piece.length]);
                left[piece.length] -= count;
                if (count > 0) trimmed.pieces.push_back({piece.length, count});
            }
            bars.push_back({trimmed, 1});
        }
    if (std::any_of(left.begin(), left.end(), [](std::int64_t count) { return count > 0; }))
        throw std::logic_error("cutting plan leaves pieces out");
    BarSolution merged = ShortenAndMerge(problem, bars);
    // Remnants first, then longer bars, then patterns with longer pieces.
    std::sort(merged.begin(), merged.end(), [&](const BarPatternUse& a, const BarPatternUse& b) {
        const BarStock& sa = problem.stock[a.pattern.stock];
        const BarStock& sb = problem.stock[b.pattern.stock];
        const bool ra = sa.available >= 0, rb = sb.available >= 0;
        if (ra != rb) return ra;
        if (sa.length != sb.length) return sa.length > sb.length;
        return std::is_gt(a.pattern <=> b.pattern);
    });
    return merged;
}

void LayOutBars(KindPlan& kindPlan, const KindInput& kind, const BarProblem& problem, const BarSolution& plan,
                const std::vector<std::int64_t>& lengths, const PlanSettings& settings) {
    const std::vector<std::vector<BarOrders>> orders = AssignOrders(plan, lengths, kind.pieces);
    const SawSettings saw{settings.kerf, settings.trim};
    int group = 0;
    for (std::size_t p = 0; p < plan.size(); ++p) {
        const BarPatternUse& use = plan[p];
        const BarStock& stock = problem.stock[use.pattern.stock];
        std::vector<std::int64_t> cutLengths;
        for (const PieceCount& piece : use.pattern.pieces)
            cutLengths.insert(cutLengths.end(), std::size_t(piece.count), lengths[piece.length]);
        for (std::size_t n = 0; n < orders[p].size(); ++n) {
            if (n == 0 || orders[p][n] != orders[p][n - 1]) ++group;
            PlanBar bar;
            bar.stockLength = stock.length;
            bar.fromRemnant = stock.available >= 0;
            bar.pattern = int(p) + 1;
            bar.group = group;
            for (std::size_t c = 0; c < cutLengths.size(); ++c) bar.cuts.push_back({cutLengths[c], orders[p][n][c]});
            bar.leftover = BarLeftover(cutLengths, stock.length, saw);
            bar.usable = bar.leftover > 0 && bar.leftover >= settings.minRemnant;
            const std::int64_t pieces = std::accumulate(cutLengths.begin(), cutLengths.end(), std::int64_t(0));
            kindPlan.wasteLength += stock.length - pieces - (bar.usable ? bar.leftover : 0);
            kindPlan.usableLength += bar.usable ? bar.leftover : 0;
            kindPlan.cutStockLength += stock.length;
            if (bar.fromRemnant) ++kindPlan.remnantsUsed[stock.length];
            else {
                ++kindPlan.barsUsed[stock.length];
                kindPlan.newStockLength += stock.length;
            }
            kindPlan.bars.push_back(std::move(bar));
        }
    }
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return a <= 0 ? 0 : (a + b - 1) / b;
}

// Two bounds, each proven on its own: no plan buys fewer than lowerBound new bars, and none buys less than
// lowerBoundLength mm of them. Every bar is at least the shortest stock length, so the bound in bars also bounds
// the length; a plan of that many bars, all of the shortest length, is therefore the best in both.
void SetBounds(KindPlan& kindPlan, const KindInput& kind, const BarProblem& problem, double lpBound) {
    const std::int64_t longest = kind.stock.back();
    const std::int64_t capacity = problem.stock[kind.stock.size() - 1].capacity;
    std::int64_t needed = 0;
    for (std::size_t i = 0; i < problem.weights.size(); ++i) needed += problem.weights[i] * problem.demand[i];
    for (const BarStock& stock : problem.stock)
        if (stock.available > 0) needed -= std::max<std::int64_t>(stock.capacity, 0) * stock.available;
    kindPlan.lengthBound = CeilDiv(needed, capacity);
    kindPlan.lowerBoundLength = std::max<std::int64_t>(std::llround(lpBound * double(longest)), 0);
    if (kind.stock.size() == 1) {
        kindPlan.lowerBoundLength = std::max(kindPlan.lowerBoundLength, kindPlan.lengthBound * longest);
        kindPlan.lowerBound = kindPlan.lowerBoundLength / longest;
    } else {
        kindPlan.lowerBound = std::max(CeilDiv(kindPlan.lowerBoundLength, longest), kindPlan.lengthBound);
        kindPlan.lowerBoundLength = std::max(kindPlan.lowerBoundLength, kindPlan.lowerBound * kind.stock.front());
    }
    std::int64_t newBars = 0;
    for (const auto& [length, count] : kindPlan.barsUsed) newBars += count;
    // The bounds are the placed pieces' own: a plan that leaves pieces out is no best plan of them all.
    const bool whole = kindPlan.notPlaced == 0;
    kindPlan.optimal = whole && kindPlan.newStockLength <= kindPlan.lowerBoundLength;
    kindPlan.optimalInBars = whole && newBars <= kindPlan.lowerBound;
    kindPlan.gapBars = kindPlan.optimal ? 0 : std::max<std::int64_t>(newBars - kindPlan.lowerBound, 0);
}

// What makes two kinds the same cutting problem: their piece lengths, stock and remnants. A door set's upper and
// lower guide rails are, and so are its upper and lower frames; each such problem is solved once.
using KindSignature = std::vector<std::int64_t>;

KindSignature SignatureOf(const KindInput& kind) {
    KindSignature signature;
    for (const PlanPiece& piece : kind.pieces) signature.push_back(piece.length);
    std::sort(signature.begin(), signature.end());
    signature.push_back(-1);
    signature.insert(signature.end(), kind.stock.begin(), kind.stock.end());
    signature.push_back(-1);
    for (const auto& [length, count] : kind.remnants) signature.insert(signature.end(), {length, count});
    return signature;
}

KindPlan PlanKind(KindInput kind, const PlanSettings& settings, double seconds, std::vector<NotPlacedPiece>& notPlaced,
                  std::map<KindSignature, BarOptimum>& solved) {
    const KindSignature signature = SignatureOf(kind);
    const SawSettings saw{settings.kerf, settings.trim};
    KindPlan kindPlan;
    kindPlan.kind = kind.kind;
    kindPlan.colour = kind.colour;
    std::vector<PlanPiece> placed;
    for (PlanPiece& piece : kind.pieces) {
        if (Placeable(kind, piece.length, saw)) placed.push_back(std::move(piece));
        else notPlaced.push_back(NotPlaced(kind.kind, piece, kind.stock, saw));
    }
    kindPlan.notPlaced = std::int64_t(notPlaced.size());
    kind.pieces = std::move(placed);
    if (kind.pieces.empty()) return kindPlan;

    std::map<std::int64_t, std::int64_t, std::greater<>> demand;
    for (const PlanPiece& piece : kind.pieces) ++demand[piece.length];
    std::vector<std::int64_t> lengths;
    for (const auto& [length, count] : demand) {
        lengths.push_back(length);
        kindPlan.pieces.push_back({length, count});
    }
    const BarProblem problem = ProblemOf(kind, demand, saw);
    const std::int64_t step = std::reduce(kind.stock.begin(), kind.stock.end(), std::int64_t(0),
                                          [](std::int64_t a, std::int64_t b) { return std::gcd(a, b); });
    auto known = solved.find(signature);
    if (known == solved.end())
        known =
            solved
                .emplace(signature, OptimiseBars(problem, double(step) / double(kind.stock.back()), Deadline(seconds)))
                .first;
    const BarOptimum& solution = known->second;
    LayOutBars(kindPlan, kind, problem, TrimToDemand(problem, solution.plan), lengths, settings);
    SetBounds(kindPlan, kind, problem, solution.lowerBound);
    kindPlan.timeLimitReached = solution.timeLimitReached;
    kindPlan.tooManyLengths = solution.tooManyLengths;
    return kindPlan;
}

// Kinds with fewer distinct lengths are planned first: they finish quickly and leave their share of the time
// to the harder ones.
std::vector<std::size_t> PlanningOrder(const std::vector<KindInput>& kinds) {
    std::vector<std::size_t> order(kinds.size());
    std::vector<std::size_t> lengths;
    for (const KindInput& kind : kinds) {
        std::set<std::int64_t> distinct;
        for (const PlanPiece& piece : kind.pieces) distinct.insert(piece.length);
        lengths.push_back(distinct.size());
    }
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lengths[a] < lengths[b]; });
    return order;
}

// How many distinct problems the kinds still to plan have that are not solved yet: they share the time left. Kept
// up to date kind by kind, as counting them afresh for every kind would take time in the square of the kinds.
class UnsolvedProblems {
public:
    UnsolvedProblems(const std::vector<KindInput>& kinds, const std::vector<std::size_t>& order)
        : problemOf_(kinds.size()) {
        std::map<KindSignature, std::size_t> idOf;
        for (const std::size_t k : order) {
            const auto [at, added] = idOf.try_emplace(SignatureOf(kinds[k]), signatures_.size());
            if (added) {
                signatures_.push_back(at->first);
                kindsLeft_.push_back(0);
            }
            problemOf_[k] = at->second;
            ++kindsLeft_[at->second];
        }
        done_.assign(signatures_.size(), false);
        count_ = signatures_.size();
    }

    std::size_t Count() const { return count_; }

    // Kind k is planned: its problem no longer waits when it is solved now or no other kind has it.
    void Planned(std::size_t k, const std::map<KindSignature, BarOptimum>& solved) {
        const std::size_t problem = problemOf_[k];
        --kindsLeft_[problem];
        if (!done_[problem] && (kindsLeft_[problem] == 0 || solved.contains(signatures_[problem]))) {
            done_[problem] = true;
            --count_;
        }
    }

private:
    std::vector<KindSignature> signatures_;  // by problem
    std::vector<std::size_t> kindsLeft_;     // by problem: its kinds not planned yet
    std::vector<std::size_t> problemOf_;     // by kind
    std::vector<bool> done_;                 // by problem: solved, or no kind left to plan has it
    std::size_t count_ = 0;
};

}  // namespace

BarPlan MakeBarPlan(const BarInput& input) {
    RefuseBeyondLimits(input);
    BarPlan plan;
    plan.settings.kerf = input.settings.kerf;
    plan.settings.trim = input.settings.trim;
    plan.settings.minRemnant = input.settings.minRemnant;
    plan.schlegelLength = input.schlegelLength;
    plan.sealLength = input.sealLength;
    std::vector<KindInput> kinds = KindsOf(input);
    std::vector<KindPlan> kindPlans(kinds.size());
    std::vector<std::vector<NotPlacedPiece>> notPlaced(kinds.size());
    const std::vector<std::size_t> order = PlanningOrder(kinds);
    UnsolvedProblems unsolved(kinds, order);
    std::map<KindSignature, BarOptimum> solved;
    const Deadline deadline(input.timeLimitSeconds);
    for (const std::size_t k : order) {
        plan.settings.stock[kinds[k].kind] = kinds[k].stock;
        const double share = std::max(deadline.SecondsLeft(), 0.0) / double(std::max<std::size_t>(unsolved.Count(), 1));
        kindPlans[k] = PlanKind(std::move(kinds[k]), plan.settings, share, notPlaced[k], solved);
        unsolved.Planned(k, solved);
    }
    for (std::size_t k = 0; k < kindPlans.size(); ++k) {
        if (!kindPlans[k].pieces.empty()) plan.kinds.push_back(std::move(kindPlans[k]));
        plan.notPlaced.insert(plan.notPlaced.end(), notPlaced[k].begin(), notPlaced[k].end());
    }
    return plan;
}
