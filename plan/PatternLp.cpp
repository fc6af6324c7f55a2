/*
 * Solves the LP relaxation of the cutting problem by column generation. Grow solves the LP over
 * the known patterns, hands the row duals to the knapsack as piece values, and adds the patterns
 * that would lower the cost, until none is left or the bound suffices. SetResidual puts new demand
 * and stock limits on the same LP, so patterns found earlier serve again for what is left to cut.
 * Columns of lp_ and entries of patterns_ share one index and must stay in step.
 */
#include "plan/PatternLp.h"

#include "plan/Knapsack.h"

#include <ClpSimplex.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A reduced cost must lie below minus this to count, or noise in the duals could keep generation
// going.
constexpr double kPricesOut = 1e-7;
constexpr double kTolerance = 1e-6;
constexpr std::size_t kManyLengths = 40;
constexpr int kExtraRounds = 6;

}  // namespace

// The tolerance keeps noise from adding a step: with unit 0.5, 3.0000001 gives 3.0 while 3.1 gives
// 3.5.
double RoundUpTo(double x, double unit) { return std::ceil(x / unit - kTolerance) * unit; }

PatternLp::PatternLp(const CutProblem& problem, const std::vector<Pattern>& initial)
    : problem_(problem), lp_(std::make_unique<ClpSimplex>()), demand_(problem.demand) {
    lp_->setLogLevel(0);
    int rows = int(problem.weights.size());
    for (const StockType& stock : problem.stock) {
        remnantRow_.push_back(stock.available >= 0 ? rows++ : -1);
        available_.push_back(stock.available);
    }
    // The rows must exist before SetResidual sets their bounds and AddPattern refers to them.
    lp_->resize(rows, 0);
    SetResidual(problem.demand, available_);
    for (const Pattern& pattern : initial) AddPattern(pattern);
}

PatternLp::~PatternLp() = default;

void PatternLp::SetResidual(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available) {
    demand_ = demand;
    available_ = available;
    for (std::size_t i = 0; i < demand.size(); ++i) lp_->setRowBounds(int(i), double(demand[i]), COIN_DBL_MAX);
    for (std::size_t t = 0; t < available.size(); ++t)
        if (remnantRow_[t] >= 0) lp_->setRowBounds(remnantRow_[t], -COIN_DBL_MAX, double(std::max<std::int64_t>(available[t], 0)));
    // A pattern that no longer fits is closed by an upper bound of 0, not removed: the indices
    // stay valid and a later call can open it again.
    for (std::size_t j = 0; j < patterns_.size(); ++j) lp_->setColumnUpper(int(j), Fits(patterns_[j]) ? COIN_DBL_MAX : 0.0);
}

// A pattern that would cut more of some length than is still needed is left out: the surplus would be waste.
bool PatternLp::Fits(const Pattern& pattern) const {
    for (std::size_t i = 0; i < pattern.counts.size(); ++i)
        if (pattern.counts[i] > demand_[i]) return false;
    return true;
}

void PatternLp::AddPattern(const Pattern& pattern) {
    // A known pattern leaves the LP untouched, so no column appears twice.
    if (!known_.insert(pattern).second) return;
    std::vector<int> rows;
    std::vector<double> elements;
    for (std::size_t i = 0; i < pattern.counts.size(); ++i) {
        if (pattern.counts[i] == 0) continue;
        rows.push_back(int(i));
        elements.push_back(double(pattern.counts[i]));
    }
    if (remnantRow_[pattern.stock] >= 0) {
        rows.push_back(remnantRow_[pattern.stock]);
        elements.push_back(1.0);
    }
    lp_->addColumn(int(rows.size()), rows.data(), elements.data(), 0.0, Fits(pattern) ? COIN_DBL_MAX : 0.0,
                   problem_.stock[pattern.stock].cost);
    patterns_.push_back(pattern);
}

bool PatternLp::HasRemnants() const {
    return std::any_of(available_.begin(), available_.end(), [](std::int64_t count) { return count > 0; });
}

// incumbent is the cost of the best plan so far. bound.lower only rises from round to round, so an
// early return still gives the best bound proven.
LpBound PatternLp::Grow(const Deadline& deadline, double unit, double incumbent, bool untilOptimal) {
    LpBound bound;
    for (;;) {
        lp_->primal();
        // The dual simplex is a second try when the primal one ends without a proven optimum.
        if (!lp_->isProvenOptimal()) lp_->dual();
        bound.value = lp_->objectiveValue();
        const double* duals = lp_->getRowPrice();

        std::vector<KnapsackItem> items;
        // Demand as the bound keeps priced patterns within what Fits accepts, so their columns
        // start open.
        for (std::size_t i = 0; i < problem_.weights.size(); ++i)
            items.push_back({problem_.weights[i], duals[i], demand_[i]});
        std::vector<Pattern> priced;

        // A lower bound from these duals: Farley's ratio without remnants, the Lagrangian one with them.
        double worstRatio = 1.0;
        double lagrangian = bound.value;
        for (std::size_t t = 0; t < problem_.stock.size(); ++t) {
            const StockType& stock = problem_.stock[t];
            // Limited stock that is used up can supply no bar and is not priced.
            if (stock.available == 0 || (stock.available > 0 && available_[t] <= 0)) continue;
            const KnapsackBest fill = SolveKnapsack(items, stock.capacity);
            const double gain = fill.value;
            const double remnantDual = remnantRow_[t] >= 0 ? duals[remnantRow_[t]] : 0.0;
            const double reducedCost = stock.cost - gain - remnantDual;
            if (stock.available < 0) {
                // If a bar of cost 1 could hold pieces worth 1.25, an LP value of 10 proves a
                // lower bound of 8.
                worstRatio = std::max(worstRatio, gain / stock.cost);
                // A plan no dearer than the incumbent uses at most this many bars of the stock,
                // which limits how far its negative reduced cost can pull the bound down. Without
                // a finite incumbent there is no such limit.
                const double bars = std::floor(incumbent / stock.cost + kTolerance);
                lagrangian += std::isfinite(bars) ? bars * std::min(0.0, reducedCost)
                                                  : (reducedCost < -kPricesOut ? -COIN_DBL_MAX : 0.0);
            } else {
                lagrangian += double(available_[t]) * std::min(0.0, reducedCost);
            }
            if (reducedCost < -kPricesOut) {
                Pattern pattern{int(t), fill.counts};
                // Noise can make a known pattern price out again; counting it would keep the loop
                // running without a new column.
                if (!known_.contains(pattern)) priced.push_back(std::move(pattern));
            }
        }
        bound.lower = std::max(bound.lower, lagrangian);
        if (!HasRemnants()) bound.lower = std::max(bound.lower, bound.value / worstRatio);

        if (priced.empty()) {
            bound.complete = true;
            // No pattern improves the LP any more, so its value is itself a lower bound.
            bound.lower = std::max(bound.lower, bound.value);
            return bound;
        }
        const double proven = RoundUpTo(bound.lower, unit);
        if (deadline.Passed()) return bound;
        // Stops early once more patterns cannot help: the rounded bound has reached the rounded LP
        // value, or the incumbent is already proven best.
        if (!untilOptimal && (proven >= RoundUpTo(bound.value, unit) - kTolerance || proven >= incumbent - kTolerance))
            return bound;
        AddDisjointPatterns(items, duals, priced);
        for (const Pattern& pattern : priced) AddPattern(pattern);
    }
}

// Large problems need many patterns; one LP solve yields several when the pricing runs again with the pieces of
// the patterns already found made worthless, keeping each new pattern whose reduced cost is still negative.
void PatternLp::AddDisjointPatterns(std::vector<KnapsackItem> items, const double* duals,
                                    std::vector<Pattern>& priced) const {
    if (items.size() < kManyLengths) return;
    for (int round = 0; round < kExtraRounds; ++round) {
        // Only the copied items lose their value; the reduced cost below still uses the true
        // duals, so a pattern is judged by what it brings to the LP.
        for (const Pattern& pattern : priced)
            for (std::size_t i = 0; i < items.size(); ++i)
                if (pattern.counts[i] > 0) items[i].value = 0.0;
        bool found = false;
        for (std::size_t t = 0; t < problem_.stock.size(); ++t) {
            const StockType& stock = problem_.stock[t];
            if (stock.available >= 0) continue;
            Pattern pattern{int(t), SolveKnapsack(items, stock.capacity).counts};
            double reducedCost = stock.cost;
            for (std::size_t i = 0; i < items.size(); ++i) reducedCost -= duals[i] * double(pattern.counts[i]);
            // Patterns already in the LP or found in this pricing are passed over; a round that
            // finds nothing new ends the search.
            if (reducedCost >= -kPricesOut || known_.contains(pattern) ||
                std::find(priced.begin(), priced.end(), pattern) != priced.end())
                continue;
            priced.push_back(std::move(pattern));
            found = true;
        }
        if (!found) return;
    }
}

std::vector<double> PatternLp::Values() const {
    // The array belongs to the LP and changes with its next solve, so the values are copied, in
    // the order of patterns_.
    const double* solution = lp_->getColSolution();
    return std::vector<double>(solution, solution + patterns_.size());
}
