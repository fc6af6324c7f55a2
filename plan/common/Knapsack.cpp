#include "plan/common/Knapsack.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr double kBetter = 1e-12;
constexpr std::int64_t kSearchNodeLimit = 10'000;

// The table keeps one bit per copy and millimetre of capacity; beyond this many words (32 MiB) it is not built,
// whatever the bar length and the number of pieces.
constexpr std::size_t kMostTableWords = std::size_t(1) << 22;

// Depth-first search over the items in falling value per millimetre, cut off where even the bound with pieces
// cut in part cannot beat the best set found.
class KnapsackSearch {
public:
    KnapsackSearch(const std::vector<KnapsackItem>& items, std::int64_t capacity)
        : items_(items), counts_(items.size(), 0) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].value > 0.0 && items[i].weight > 0 && items[i].weight <= capacity && items[i].bound > 0)
                order_.push_back(i);
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return items[a].value * double(items[b].weight) > items[b].value * double(items[a].weight);
        });
        best_.counts.assign(items.size(), 0);
        capacity_ = capacity;
    }

    // The optimum, or nothing when the search grew too long.
    std::optional<KnapsackBest> Run() {
        Visit(0, capacity_, 0.0);
        if (nodes_ > kSearchNodeLimit) return std::nullopt;
        best_.bound = best_.value;
        best_.exact = true;
        return best_;
    }

    // After a search that grew too long: the best set found, bounded by the items cut in part.
    KnapsackBest BestFound() const {
        KnapsackBest found = best_;
        found.bound = std::max(found.value, Dantzig(0, capacity_));
        found.exact = false;
        return found;
    }

private:
    void Visit(std::size_t at, std::int64_t room, double value) {
        if (++nodes_ > kSearchNodeLimit) return;
        if (value > best_.value + kBetter) {
            best_.value = value;
            best_.counts = counts_;
        }
        if (at == order_.size()) return;
        if (value + Dantzig(at, room) <= best_.value + kBetter) return;
        const KnapsackItem& item = items_[order_[at]];
        const std::int64_t most = std::min(item.bound, room / item.weight);
        for (std::int64_t take = most; take >= 0 && nodes_ <= kSearchNodeLimit; --take) {
            counts_[order_[at]] = take;
            Visit(at + 1, room - take * item.weight, value + double(take) * item.value);
        }
        counts_[order_[at]] = 0;
    }

    // The most the items from `at` on could add with pieces allowed to be cut in part (Dantzig's bound).
    double Dantzig(std::size_t at, std::int64_t room) const {
        double bound = 0.0;
        for (; at < order_.size() && room > 0; ++at) {
            const KnapsackItem& item = items_[order_[at]];
            const std::int64_t whole = std::min(item.bound, room / item.weight);
            bound += double(whole) * item.value;
            room -= whole * item.weight;
            if (whole < item.bound) return bound + double(room) * item.value / double(item.weight);
        }
        return bound;
    }

    const std::vector<KnapsackItem>& items_;
    std::vector<std::size_t> order_;
    std::vector<std::int64_t> counts_;
    std::int64_t capacity_ = 0;
    std::int64_t nodes_ = 0;
    KnapsackBest best_;
};

// Each item is split into copies of 1, 2, 4, … pieces, so a 0/1 knapsack over the copies is exact.
struct Copy {
    std::size_t item;
    std::int64_t pieces;
    std::int64_t weight;
    double value;
};

std::vector<Copy> CopiesOf(const std::vector<KnapsackItem>& items, std::int64_t capacity) {
    std::vector<Copy> copies;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const KnapsackItem& item = items[i];
        if (item.value <= 0.0 || item.weight <= 0 || item.weight > capacity) continue;
        std::int64_t left = std::min(item.bound, capacity / item.weight);
        for (std::int64_t pieces = 1; left > 0; pieces *= 2) {
            const std::int64_t take = std::min(pieces, left);
            copies.push_back({i, take, take * item.weight, double(take) * item.value});
            left -= take;
        }
    }
    return copies;
}

std::size_t WordsPerCopy(std::int64_t capacity) {
    return std::size_t(capacity) / 64 + 1;
}

// One bit per copy and capacity records whether the copy was taken. Gives up, with nothing, when the deadline
// passes.
std::optional<KnapsackBest> RunTable(const std::vector<KnapsackItem>& items, const std::vector<Copy>& copies,
                                     std::int64_t capacity, const Deadline& deadline) {
    const std::size_t words = WordsPerCopy(capacity);
    std::vector<double> best(std::size_t(capacity) + 1, 0.0);
    std::vector<std::uint64_t> taken(copies.size() * words, 0);
    for (std::size_t j = 0; j < copies.size(); ++j) {
        if (deadline.Passed()) return std::nullopt;
        std::uint64_t* row = &taken[j * words];
        for (std::int64_t c = capacity; c >= copies[j].weight; --c) {
            const double with = best[c - copies[j].weight] + copies[j].value;
            if (with > best[c] + kBetter) {
                best[c] = with;
                row[c / 64] |= std::uint64_t(1) << (c % 64);
            }
        }
    }
    KnapsackBest result{best[std::size_t(capacity)], std::vector<std::int64_t>(items.size(), 0),
                        best[std::size_t(capacity)], true};
    std::int64_t c = capacity;
    for (std::size_t j = copies.size(); j-- > 0;) {
        if (!(taken[j * words + std::size_t(c) / 64] >> (c % 64) & 1)) continue;
        result.counts[copies[j].item] += copies[j].pieces;
        c -= copies[j].weight;
    }
    return result;
}

}  // namespace

KnapsackBest SolveKnapsack(const std::vector<KnapsackItem>& items, std::int64_t capacity, const Deadline& deadline) {
    KnapsackSearch search(items, capacity);
    if (auto found = search.Run()) return *found;
    const std::vector<Copy> copies = CopiesOf(items, capacity);
    if (copies.size() <= kMostTableWords / WordsPerCopy(capacity))
        if (auto table = RunTable(items, copies, capacity, deadline)) return *table;
    return search.BestFound();
}

std::optional<KnapsackBest> SearchKnapsack(const std::vector<KnapsackItem>& items, std::int64_t capacity) {
    return KnapsackSearch(items, capacity).Run();
}

KnapsackBest SolveKnapsackByTable(const std::vector<KnapsackItem>& items, std::int64_t capacity) {
    return *RunTable(items, CopiesOf(items, capacity), capacity, Deadline::Never());
}
