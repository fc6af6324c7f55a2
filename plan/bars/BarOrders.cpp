#include "plan/bars/BarOrders.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace {

// A pattern's pieces: the index of each length it cuts, with how many of it.
using PatternPieces = std::vector<std::pair<std::size_t, std::int64_t>>;

PatternPieces PiecesOf(const BarPattern& pattern) {
    PatternPieces pieces;
    for (const PieceCount& piece : pattern.pieces)
        if (piece.count > 0) pieces.emplace_back(piece.length, piece.count);
    return pieces;
}

// The pieces still to hand out. Orders are ranked by where they first appear among the pieces, so the
// earlier orders are served first and an order's bars come out one after another. A file of pieces may give
// every piece an order of its own, so what is left is kept only for the lengths an order has.
class PiecesLeft {
public:
    PiecesLeft(const std::vector<std::int64_t>& lengths, const std::vector<PlanPiece>& pieces)
        : holders_(lengths.size()) {
        std::map<std::int64_t, std::size_t> lengthIndex;
        for (std::size_t i = 0; i < lengths.size(); ++i) lengthIndex.emplace(lengths[i], i);
        std::map<std::string, int> rankOf;
        for (const PlanPiece& piece : pieces) {
            const auto [known, added] = rankOf.try_emplace(piece.order, int(names_.size()));
            if (added) {
                names_.push_back(piece.order);
                left_.emplace_back();
            }
            const std::size_t i = lengthIndex.at(piece.length);
            ++left_[known->second][i];
            holders_[i].insert(known->second);
        }
    }

    const std::string& Name(int rank) const { return names_[rank]; }

    // The first order from `from` on that has every piece of the pattern, or -1. Only the orders holding the
    // pattern's rarest length are looked at.
    int WholeBarOrder(const PatternPieces& pattern, int from) const {
        if (pattern.empty()) return -1;
        const auto rarest = std::min_element(pattern.begin(), pattern.end(), [&](const auto& a, const auto& b) {
            return holders_[a.first].size() < holders_[b.first].size();
        });
        const std::set<int>& holders = holders_[rarest->first];
        for (auto rank = holders.lower_bound(from); rank != holders.end(); ++rank)
            if (Holds(*rank, pattern)) return *rank;
        return -1;
    }

    // One piece of length i, from the given order, or from the first order that has one when rank is -1.
    int Take(std::size_t i, int rank) {
        std::set<int>& holders = holders_[i];
        if (holders.empty()) throw std::logic_error("more pieces cut than asked for");
        if (rank < 0) rank = *holders.begin();
        if (--left_[rank].at(i) == 0) {
            left_[rank].erase(i);
            holders.erase(rank);
        }
        return rank;
    }

private:
    bool Holds(int rank, const PatternPieces& pattern) const {
        const std::map<std::size_t, std::int64_t>& left = left_[rank];
        return std::all_of(pattern.begin(), pattern.end(), [&](const auto& piece) {
            const auto held = left.find(piece.first);
            return held != left.end() && held->second >= piece.second;
        });
    }

    std::vector<std::string> names_;                         // by rank
    std::vector<std::map<std::size_t, std::int64_t>> left_;  // by rank: length index -> pieces left
    std::vector<std::set<int>> holders_;                     // by length index: the ranks with pieces of it
};

using RankedBar = std::vector<int>;

// One bar for a single order when one has all its pieces, else each piece from the first order that has one.
// An order that cannot fill this pattern's bar cannot fill a later one either, so the search goes on from it.
RankedBar NextBar(const PatternPieces& pattern, PiecesLeft& left, int& searchFrom) {
    const int whole = left.WholeBarOrder(pattern, searchFrom);
    searchFrom = whole < 0 ? std::numeric_limits<int>::max() : whole;
    RankedBar bar;
    for (const auto& [i, count] : pattern) {
        const std::size_t first = bar.size();
        for (std::int64_t c = 0; c < count; ++c) bar.push_back(left.Take(i, whole));
        std::sort(bar.begin() + std::ptrdiff_t(first), bar.end());
    }
    return bar;
}

// The bars of one pattern with those for the same orders together, in the order each first appeared.
std::vector<RankedBar> Grouped(const std::vector<RankedBar>& bars) {
    std::map<RankedBar, std::size_t> groupOf;
    std::vector<std::vector<RankedBar>> groups;
    for (const RankedBar& bar : bars) {
        const auto [group, added] = groupOf.try_emplace(bar, groups.size());
        if (added) groups.emplace_back();
        groups[group->second].push_back(bar);
    }
    std::vector<RankedBar> grouped;
    for (const std::vector<RankedBar>& group : groups) grouped.insert(grouped.end(), group.begin(), group.end());
    return grouped;
}

}  // namespace

std::vector<std::vector<BarOrders>> AssignOrders(const BarSolution& plan, const std::vector<std::int64_t>& lengths,
                                                 const std::vector<PlanPiece>& pieces) {
    PiecesLeft left(lengths, pieces);
    std::vector<std::vector<BarOrders>> orders;
    for (const BarPatternUse& use : plan) {
        std::vector<RankedBar> bars;
        const PatternPieces pattern = PiecesOf(use.pattern);
        int searchFrom = 0;
        for (std::int64_t n = 0; n < use.bars; ++n) bars.push_back(NextBar(pattern, left, searchFrom));
        std::vector<BarOrders>& named = orders.emplace_back();
        for (const RankedBar& bar : Grouped(bars)) {
            BarOrders& names = named.emplace_back();
            for (const int rank : bar) names.push_back(left.Name(rank));
        }
    }
    return orders;
}
