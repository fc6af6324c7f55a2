#pragma once
// The pieces a cutting plan places: from an order's cut list, or from any list a workshop gives.

#include <cstdint>
#include <string>

struct PlanPiece {
    std::string kind;
    std::int64_t length = 0;
    std::string order;        // order id or label, UTF-8; may be empty
    std::string colour = {};  // the profile's colour, UTF-8; pieces of different colours never share a bar
};
