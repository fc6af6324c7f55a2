/*
 * Keeps each bar's room in a leaf and the larger of two children in each node above, so a search
 * walks down from the root and a change walks back up.
 */
#include "plan/bars/OpenBarRooms.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A leaf with no bar behind it: no piece fits it.
constexpr std::int64_t kNoBar = std::numeric_limits<std::int64_t>::min();

}  // namespace

int OpenBarRooms::FirstWithRoom(std::int64_t room) const {
    // Before the first Grow there is no root to read. Once the root has enough room, some child
    // always does, and trying the left one first finds the earliest bar.
    if (open_ == 0 || most_[1] < room) return -1;
    std::size_t node = 1;
    while (node < leaves_) node = most_[2 * node] >= room ? 2 * node : 2 * node + 1;
    return int(node - leaves_);
}

void OpenBarRooms::Open(std::int64_t room) {
    if (open_ == leaves_) Grow();
    most_[leaves_ + open_] = room;
    Raise(leaves_ + open_);
    ++open_;
}

void OpenBarRooms::Take(int bar, std::int64_t length) {
    const std::size_t leaf = leaves_ + std::size_t(bar);
    most_[leaf] -= length;
    Raise(leaf);
}

void OpenBarRooms::Grow() {
    const std::size_t leaves = leaves_ == 0 ? 64 : 2 * leaves_;
    std::vector<std::int64_t> most(2 * leaves, kNoBar);
    for (std::size_t bar = 0; bar < open_; ++bar) most[leaves + bar] = most_[leaves_ + bar];
    // Runs from the last inner node down to the root, so children are ready before their parent.
    for (std::size_t node = leaves; node-- > 1;) most[node] = std::max(most[2 * node], most[2 * node + 1]);
    leaves_ = leaves;
    most_ = std::move(most);
}

void OpenBarRooms::Raise(std::size_t leaf) {
    for (std::size_t node = leaf / 2; node >= 1; node /= 2)
        most_[node] = std::max(most_[2 * node], most_[2 * node + 1]);
}
