/*
 * Undo and redo move a change between two stacks, done_ and undone_: each takes the top of one and
 * files the caller's current state on the other under the same name, so a change can go back and
 * forth repeatedly.
 */
#include "ui/designer/DesignHistory.h"

namespace {

std::optional<DesignStep> Step(std::vector<DesignStep>& from, std::vector<DesignStep>& to, DesignState current) {
    if (from.empty()) return std::nullopt;
    DesignStep step = std::move(from.back());
    from.pop_back();
    // The name is copied here, not moved, because the returned step still carries it.
    to.push_back({std::move(current), step.change});
    return step;
}

}  // namespace

void DesignHistory::record(DesignState before, std::string change) {
    done_.push_back({std::move(before), std::move(change)});
    undone_.clear();
}

void DesignHistory::rename(std::string change) {
    if (!done_.empty()) done_.back().change = std::move(change);
}

void DesignHistory::forgetLast() {
    if (!done_.empty()) done_.pop_back();
}

void DesignHistory::clear() {
    done_.clear();
    undone_.clear();
}

std::optional<DesignStep> DesignHistory::undo(DesignState current) {
    return Step(done_, undone_, std::move(current));
}

std::optional<DesignStep> DesignHistory::redo(DesignState current) {
    return Step(undone_, done_, std::move(current));
}
