#pragma once
// What the optimiser accepts. Within these limits its memory stays bounded and its time limit holds; beyond them
// MakeBarPlan refuses the input with PlanLimitError rather than run out of memory or time.

#include <cstdint>
#include <stdexcept>

// mm; no bar, piece, remnant or saw setting comes near it.
inline constexpr std::int64_t kLongestLength = 1'000'000;

// Pieces in all: beyond it a plan would take too long to make and to read.
inline constexpr std::int64_t kMostPlanPieces = 50'000;

// An input beyond the limits; the message says which limit, in English, for the log or a program's caller to
// put into its own words.
class PlanLimitError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
