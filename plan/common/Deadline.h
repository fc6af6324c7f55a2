/*
 * Turns a time budget into a fixed end on the steady clock, which changes of the system time do
 * not move.
 */
#pragma once

#include <chrono>

// The moment the optimiser must hand back the best plan it has.
class Deadline {
public:
    explicit Deadline(double seconds)
        : end_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(seconds))) {}

    static Deadline Never() { return Deadline(std::chrono::steady_clock::time_point::max()); }

    bool Passed() const { return std::chrono::steady_clock::now() >= end_; }
    // Negative once the end has passed, so a caller that needs a positive limit must clamp it.
    double SecondsLeft() const {
        return std::chrono::duration<double>(end_ - std::chrono::steady_clock::now()).count();
    }

private:
    explicit Deadline(std::chrono::steady_clock::time_point end) : end_(end) {}

    std::chrono::steady_clock::time_point end_;
};
