/*
 * Builds a cutting plan greedily, then tidies it. FirstFitDecreasing fills a list of open bars
 * piece by piece and hands each on as a pattern used once; ShortenAndMerge picks the final new
 * lengths and adds up equal patterns. A negative available marks new stock without a count, zero
 * or more the number of a remnant.
 */
#include "plan/FirstFitDecreasing.h"

#include <algorithm>
#include <map>

namespace {

// room is the capacity still free; counts has one entry for each length of the problem, in the
// order of its weights.
struct OpenBar {
    int stock;
    std::int64_t room;
    std::vector<std::int64_t> counts;
};

// Gives -1 when the problem has remnants only; of equal capacities the first wins.
int LongestNewStock(const CutProblem& problem) {
    int longest = -1;
    for (std::size_t t = 0; t < problem.stock.size(); ++t)
        if (problem.stock[t].available < 0 &&
            (longest < 0 || problem.stock[t].capacity > problem.stock[longest].capacity))
            longest = int(t);
    return longest;
}

}  // namespace

PatternPlan FirstFitDecreasing(const CutProblem& problem) {
    std::vector<std::int64_t> remnantsLeft;
    // New stock's negative count becomes 0, so the remnant search below passes over it: {-1, 2}
    // gives {0, 2}.
    for (const StockType& stock : problem.stock) remnantsLeft.push_back(std::max<std::int64_t>(stock.available, 0));
    const int longestNew = LongestNewStock(problem);

    std::vector<OpenBar> bars;
    for (std::size_t i = 0; i < problem.weights.size(); ++i) {  // weights come longest first
        const std::int64_t weight = problem.weights[i];
        for (std::int64_t piece = 0; piece < problem.demand[i]; ++piece) {
            OpenBar* bar = nullptr;
            // With a capacity of 6000, weights 3000 and 2500 share the first bar and leave 500, so
            // a weight of 2000 opens a second.
            for (OpenBar& open : bars)
                if (open.room >= weight) {
                    bar = &open;
                    break;
                }
            if (!bar) {
                int stock = longestNew;
                for (std::size_t t = 0; t < problem.stock.size(); ++t)
                    if (remnantsLeft[t] > 0 && problem.stock[t].capacity >= weight) {
                        stock = int(t);
                        break;
                    }
                if (stock < 0) continue;  // the caller leaves out pieces no bar holds
                if (problem.stock[stock].available >= 0) --remnantsLeft[stock];
                bars.push_back(
                    {stock, problem.stock[stock].capacity, std::vector<std::int64_t>(problem.weights.size(), 0)});
                // Taken only after push_back, which may move the bars in memory.
                bar = &bars.back();
            }
            bar->room -= weight;
            ++bar->counts[i];
        }
    }
    PatternPlan plan;
    for (const OpenBar& bar : bars) plan.push_back({Pattern::FromCounts(bar.stock, bar.counts), 1});
    return ShortenAndMerge(problem, plan);
}

PatternPlan ShortenAndMerge(const CutProblem& problem, const PatternPlan& plan) {
    std::map<Pattern, std::int64_t> merged;
    for (const PatternUse& use : plan) {
        Pattern pattern = use.pattern;
        if (pattern.pieces.empty()) continue;
        // Remnants keep their stock type, since moving one would upset the count of those used.
        if (problem.stock[pattern.stock].available < 0) {
            // The first fit is therefore the shortest: pieces weighing 5300 move from a capacity
            // of 6000 to one of 5400. If none fits, the pattern stays as it is.
            for (std::size_t t = 0; t < problem.stock.size(); ++t) {  // new lengths come shortest first
                Pattern shorter{int(t), pattern.pieces};
                if (problem.stock[t].available < 0 && PatternFits(problem, shorter)) {
                    pattern = shorter;
                    break;
                }
            }
        }
        // The map's ordering also makes the result independent of the order in which the bars were
        // filled.
        merged[pattern] += use.bars;
    }
    PatternPlan result;
    for (const auto& [pattern, bars] : merged)
        if (bars > 0) result.push_back({pattern, bars});
    return result;
}
