#pragma once
// What a cutting plan is made of: the pieces, the stock and remnants to cut them from, and the saw.

#include "plan/model/BarPlan.h"
#include "plan/model/Pieces.h"

#include <cstdint>
#include <string>
#include <vector>

// Remnants already in the workshop.
struct BarRemnant {
    std::string kind;
    std::int64_t length = 0;
    std::int64_t count = 0;
    std::string colour = {};  // it cuts pieces of this colour only; empty: of no colour
};

struct BarInput {
    PlanSettings settings;                  // stock holds the lengths given for single kinds
    std::vector<std::int64_t> stockForAll;  // lengths for every other kind; empty for the defaults
    std::vector<PlanPiece> pieces;          // every length positive
    std::vector<BarRemnant> remnants;
    double timeLimitSeconds = 10.0;
    std::int64_t schlegelLength = 0;
    std::int64_t sealLength = 0;
};
