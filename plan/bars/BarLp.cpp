#include "plan/bars/BarLp.h"

#include "plan/common/FarleyBound.h"
#include "plan/common/Knapsack.h"

#include <ClpSimplex.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A pattern joins the LP only when its reduced cost is below minus this: closer to zero it is the LP's rounding
// noise, and adding it would loop without lowering the LP.
constexpr double kReducedCostTolerance = 1e-7;

// From this many distinct lengths on, each LP solve also yields greedy patterns (AddGreedyPatterns).
constexpr std::size_t kManyLengths = 40;
constexpr std::size_t kGreedyPerRound = 10;

}  // namespace

BarLp::BarLp(const BarProblem& problem, const std::vector<BarPattern>& initial)
    : problem_(problem), lp_(std::make_unique<ClpSimplex>()), rows_(RowsOf(problem)), demand_(problem.demand) {
    lp_->setLogLevel(0);
    for (const BarStock& stock : problem.stock) available_.push_back(stock.available);
    lp_->resize(rows_.count, 0);
    AddDualOptimalInequalities();
    SetResidual(problem.demand, available_);
    AddPatterns(initial);
}

BarLp::~BarLp() = default;

void BarLp::SetResidual(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available) {
    solved_ = false;
    demand_ = demand;
    available_ = available;
    rows_.SetBounds(demand, available);
    for (int r = 0; r < rows_.count; ++r)
        lp_->setRowBounds(r, rows_.lower[std::size_t(r)], rows_.upper[std::size_t(r)]);
    for (std::size_t j = 0; j < patterns_.size(); ++j)
        lp_->setColumnUpper(inequalityColumns_ + int(j), Fits(patterns_[j]) ? COIN_DBL_MAX : 0.0);
}

// A pattern that would cut more of some length than is still needed is left out: the surplus would be waste.
bool BarLp::Fits(const BarPattern& pattern) const {
    return std::all_of(pattern.pieces.begin(), pattern.pieces.end(),
                       [&](const PieceCount& piece) { return piece.count <= demand_[piece.length]; });
}

// The columns z_i of y_i >= y_i+1 (see the header).
void BarLp::AddDualOptimalInequalities() {
    const int lengths = int(problem_.weights.size());
    for (int i = 0; i + 1 < lengths; ++i) {
        const int rows[] = {i, i + 1};
        const double elements[] = {-1.0, 1.0};
        lp_->addColumn(2, rows, elements, 0.0, COIN_DBL_MAX, 0.0);
    }
    inequalityColumns_ = std::max(lengths - 1, 0);
}

// All at once: the LP copies its matrix on every addition.
void BarLp::AddPatterns(const std::vector<BarPattern>& patterns) {
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> rows;
    std::vector<double> elements, lower, upper, cost;
    for (const BarPattern& pattern : patterns) {
        if (!known_.insert(pattern).second) continue;
        const CoverColumn column = ColumnOf(pattern, rows_);
        rows.insert(rows.end(), column.rows.begin(), column.rows.end());
        elements.insert(elements.end(), column.elements.begin(), column.elements.end());
        starts.push_back(CoinBigIndex(rows.size()));
        lower.push_back(0.0);
        upper.push_back(Fits(pattern) ? COIN_DBL_MAX : 0.0);
        cost.push_back(problem_.stock[pattern.stock].cost);
        patterns_.push_back(pattern);
    }
    if (cost.empty()) return;
    solved_ = false;
    lp_->addColumns(int(cost.size()), lower.data(), upper.data(), cost.data(), starts.data(), rows.data(),
                    elements.data());
}

bool BarLp::HasRemnants() const {
    return std::any_of(available_.begin(), available_.end(), [](std::int64_t count) { return count > 0; });
}

bool BarLp::Solve() {
    lp_->primal();
    if (!lp_->isProvenOptimal()) lp_->dual();
    solved_ = lp_->isProvenOptimal();
    return solved_;
}

struct BarLp::Pricing {
    std::vector<BarPattern> priced;  // the new patterns whose reduced cost is negative
    double lagrangian = 0.0;         // the Lagrangian lower bound from these duals
    FarleyBound farley;              // Farley's, which holds only when every bar is new stock
    bool exact = true;               // every knapsack was solved to the end
};

// One knapsack per stock type that can still be cut. The bounds take the most a bar could be worth, which is more
// than the best fill found when the knapsack was not solved to the end.
BarLp::Pricing BarLp::Price(const std::vector<KnapsackItem>& items, const Deadline& deadline, double lpValue,
                            double incumbent) const {
    const double* duals = lp_->getRowPrice();
    Pricing pricing{{}, lpValue, FarleyBound(lpValue)};
    for (std::size_t t = 0; t < problem_.stock.size(); ++t) {
        const BarStock& stock = problem_.stock[t];
        if (stock.available == 0 || (stock.available > 0 && available_[t] <= 0)) continue;
        const KnapsackBest fill = SolveKnapsack(items, stock.capacity, deadline);
        pricing.exact = pricing.exact && fill.exact;
        const double remnantDual = rows_.remnantRow[t] >= 0 ? duals[rows_.remnantRow[t]] : 0.0;
        const double reducedCost = stock.cost - fill.value - remnantDual;
        const double leastReducedCost = stock.cost - fill.bound - remnantDual;
        if (stock.available < 0) {
            // New stock has no count: the incumbent limits how many bars a better plan could cut.
            pricing.farley.AddNewStock(fill.bound, stock.cost);
            const double bars = std::floor(incumbent / stock.cost + kLpTolerance);
            pricing.lagrangian += std::isfinite(bars)
                                      ? bars * std::min(0.0, leastReducedCost)
                                      : (leastReducedCost < -kReducedCostTolerance ? -COIN_DBL_MAX : 0.0);
        } else {
            pricing.lagrangian += double(available_[t]) * std::min(0.0, leastReducedCost);
        }
        if (reducedCost < -kReducedCostTolerance) {
            BarPattern pattern = BarPattern::FromCounts(int(t), fill.counts);
            if (!known_.contains(pattern)) pricing.priced.push_back(std::move(pattern));
        }
    }
    return pricing;
}

BarLpBound BarLp::GenerateColumns(const Deadline& deadline, double unit, double incumbent, bool untilOptimal,
                                  int maxRounds) {
    BarLpBound bound;
    for (int round = 1;; ++round) {
        // Values and duals of a solve that is not proven optimal bound nothing; the bound so far stands.
        if (!Solve()) return bound;
        bound.value = lp_->objectiveValue();
        const double* duals = lp_->getRowPrice();
        std::vector<KnapsackItem> items;
        for (std::size_t i = 0; i < problem_.weights.size(); ++i)
            items.push_back({problem_.weights[i], duals[i], demand_[i]});

        Pricing pricing = Price(items, deadline, bound.value, incumbent);
        bound.lower = std::max(bound.lower, pricing.lagrangian);
        // Farley's bound holds only when every bar is new stock; the LP's value is then what its duals make of the
        // demand.
        if (!HasRemnants()) bound.lower = std::max(bound.lower, pricing.farley.Value());

        if (pricing.priced.empty()) {
            // Only a pricing solved to the end proves that no pattern would lower the LP.
            bound.complete = pricing.exact;
            if (pricing.exact) bound.lower = std::max(bound.lower, bound.value);
            if (pricing.exact || deadline.Passed() || round >= maxRounds) return bound;
        }
        const double proven = RoundUpTo(bound.lower, unit);
        if (deadline.Passed() || round >= maxRounds) return bound;
        if (!untilOptimal &&
            (proven >= RoundUpTo(bound.value, unit) - kLpTolerance || proven >= incumbent - kLpTolerance))
            return bound;
        AddGreedyPatterns(items, pricing.priced);
        if (pricing.priced.empty()) return bound;
        AddPatterns(pricing.priced);
    }
}

// Large problems need many patterns, and one exact pricing per LP solve adds them too slowly. Each solve also
// yields greedy patterns: every piece in turn starts a bar, which is then filled with the pieces of most value
// per millimetre that still fit; each such bar whose reduced cost is negative joins the LP.
void BarLp::AddGreedyPatterns(const std::vector<KnapsackItem>& items, std::vector<BarPattern>& priced) const {
    if (items.size() < kManyLengths) return;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].value > 0.0 && items[i].bound > 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return items[a].value * double(items[b].weight) > items[b].value * double(items[a].weight);
    });
    std::set<BarPattern> found(priced.begin(), priced.end());
    std::vector<std::pair<double, BarPattern>> greedy;
    std::vector<std::int64_t> counts(items.size(), 0);
    for (std::size_t t = 0; t < problem_.stock.size(); ++t) {
        const BarStock& stock = problem_.stock[t];
        if (stock.available >= 0) continue;
        for (const std::size_t seed : order) {
            if (items[seed].weight > stock.capacity) continue;
            std::fill(counts.begin(), counts.end(), 0);
            std::int64_t room = stock.capacity - items[seed].weight;
            double value = items[seed].value;
            counts[seed] = 1;
            for (const std::size_t i : order) {
                const std::int64_t take = std::min(items[i].bound - counts[i], room / items[i].weight);
                if (take <= 0) continue;
                counts[i] += take;
                room -= take * items[i].weight;
                value += double(take) * items[i].value;
            }
            BarPattern pattern = BarPattern::FromCounts(int(t), counts);
            if (stock.cost - value < -kReducedCostTolerance && !known_.contains(pattern) &&
                found.insert(pattern).second)
                greedy.push_back({stock.cost - value, std::move(pattern)});
        }
    }
    // Only the best few: each one more makes every LP solve slower.
    std::stable_sort(greedy.begin(), greedy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t n = 0; n < std::min(greedy.size(), kGreedyPerRound); ++n) priced.push_back(greedy[n].second);
}

std::vector<double> BarLp::Values() const {
    const double* solution = lp_->getColSolution();
    return std::vector<double>(solution + inequalityColumns_, solution + inequalityColumns_ + patterns_.size());
}
