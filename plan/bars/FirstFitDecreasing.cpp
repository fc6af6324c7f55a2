#include "plan/bars/FirstFitDecreasing.h"

#include "plan/bars/OpenBarRooms.h"

#include <algorithm>
#include <map>

namespace {

// Only the lengths a bar cuts are kept: a bar of a problem with many lengths holds few of them.
struct OpenBar {
    int stock = 0;
    std::vector<PieceCount> pieces;

    void Cut(std::size_t length) {
        if (pieces.empty() || pieces.back().length != length) pieces.push_back({length, 0});
        ++pieces.back().count;
    }
};

// A new bar for a piece no open bar holds: a remnant that holds it while there are some, else the longest new
// length; -1 when there is neither.
int NewBarFor(const BarProblem& problem, std::int64_t weight, int longestNew,
              const std::vector<std::int64_t>& remnantsLeft) {
    for (std::size_t t = 0; t < problem.stock.size(); ++t)
        if (remnantsLeft[t] > 0 && problem.stock[t].capacity >= weight) return int(t);
    return longestNew;
}

int LongestNewStock(const BarProblem& problem) {
    int longest = -1;
    for (std::size_t t = 0; t < problem.stock.size(); ++t)
        if (problem.stock[t].available < 0 &&
            (longest < 0 || problem.stock[t].capacity > problem.stock[longest].capacity))
            longest = int(t);
    return longest;
}

}  // namespace

BarSolution FirstFitDecreasing(const BarProblem& problem) {
    std::vector<std::int64_t> remnantsLeft;
    for (const BarStock& stock : problem.stock) remnantsLeft.push_back(std::max<std::int64_t>(stock.available, 0));
    const int longestNew = LongestNewStock(problem);

    std::vector<OpenBar> bars;
    OpenBarRooms rooms;
    for (std::size_t i = 0; i < problem.weights.size(); ++i) {  // weights come longest first
        const std::int64_t weight = problem.weights[i];
        for (std::int64_t piece = 0; piece < problem.demand[i]; ++piece) {
            int bar = rooms.FirstWithRoom(weight);
            if (bar < 0) {
                const int stock = NewBarFor(problem, weight, longestNew, remnantsLeft);
                if (stock < 0) continue;  // the caller leaves out pieces no bar holds
                if (problem.stock[stock].available >= 0) --remnantsLeft[stock];
                bar = int(bars.size());
                bars.push_back({stock, {}});
                rooms.Open(problem.stock[stock].capacity);
            }
            rooms.Take(bar, weight);
            bars[std::size_t(bar)].Cut(i);
        }
    }
    BarSolution plan;
    for (OpenBar& bar : bars) plan.push_back({BarPattern{bar.stock, std::move(bar.pieces)}, 1});
    return ShortenAndMerge(problem, plan);
}

BarSolution ShortenAndMerge(const BarProblem& problem, const BarSolution& plan) {
    std::map<BarPattern, std::int64_t> merged;
    for (const BarPatternUse& use : plan) {
        BarPattern pattern = use.pattern;
        if (pattern.pieces.empty()) continue;
        if (problem.stock[pattern.stock].available < 0) {
            for (std::size_t t = 0; t < problem.stock.size(); ++t) {  // new lengths come shortest first
                BarPattern shorter{int(t), pattern.pieces};
                if (problem.stock[t].available < 0 && PatternFits(problem, shorter)) {
                    pattern = shorter;
                    break;
                }
            }
        }
        merged[pattern] += use.bars;
    }
    BarSolution result;
    for (const auto& [pattern, bars] : merged)
        if (bars > 0) result.push_back({pattern, bars});
    return result;
}
