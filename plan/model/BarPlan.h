#pragma once
// A finished cutting plan: which bars to take, how to cut each one, what is left over, and how far the
// plan can be from the best possible one. Lengths are whole millimetres; texts are UTF-8.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The saw and stock settings the plan was made with.
struct PlanSettings {
    std::int64_t kerf = 4;          // width of one saw cut
    std::int64_t trim = 10;         // cut off the start of every bar before its first piece
    std::int64_t minRemnant = 500;  // a leftover at least this long is a usable remnant, not waste
    std::map<std::string, std::vector<std::int64_t>> stock;  // new stock bar lengths by kind, ascending
};

// One piece cut from a bar.
struct PlanCut {
    std::int64_t length = 0;
    std::string order;  // the order id, or the label of a --pieces line; may be empty
};

// One physical bar and its cuts, in the order they are made from the trimmed end.
struct PlanBar {
    std::int64_t stockLength = 0;
    bool fromRemnant = false;  // a remnant already in the workshop, not a new bar
    std::vector<PlanCut> cuts;
    std::int64_t leftover = 0;  // stock − trim − pieces − one kerf per piece, 0 when that is not positive
    bool usable = false;        // leftover ≥ minRemnant: kept as a remnant; otherwise it is waste
    int pattern = 0;            // bars with the same number have the same stock and the same cut lengths
    int group = 0;              // bars with the same number are cut alike for the same orders, and stand together
};

// A run of bars cut alike for the same orders, as a plan is read and drawn: "5 × 5400: [...]".
struct BarGroup {
    const PlanBar* bar = nullptr;  // the first of them
    std::int64_t count = 0;
};

// The groups of `bars`, in their order; the bars of one group stand together.
inline std::vector<BarGroup> BarGroups(const std::vector<PlanBar>& bars) {
    std::vector<BarGroup> groups;
    for (const PlanBar& bar : bars) {
        if (!groups.empty() && groups.back().bar->group == bar.group) ++groups.back().count;
        else groups.push_back({&bar, 1});
    }
    return groups;
}

// How many pieces of one length a kind needs.
struct PlanPieces {
    std::int64_t length = 0;
    std::int64_t count = 0;
};

// The plan for one kind of piece, cut from its own stock.
struct KindPlan {
    std::string kind;                // "upper_guide", "vertical_h", … or a kind name from a pieces file
    std::string colour;              // of its pieces and bars, UTF-8; empty: of no colour
    std::vector<PlanPieces> pieces;  // what was placed, longest first
    std::vector<PlanBar> bars;       // every bar, remnants first, bars of one pattern together
    std::map<std::int64_t, std::int64_t> barsUsed;      // new bars to buy: stock length -> count
    std::map<std::int64_t, std::int64_t> remnantsUsed;  // remnants taken: length -> count
    std::int64_t newStockLength = 0;                    // total length of new bars, the quantity the plan keeps least
    std::int64_t lowerBoundLength = 0;  // no plan needs less new stock (LP bound, or lowerBound shortest bars)
    std::int64_t lowerBound = 0;        // no plan needs fewer new bars
    std::int64_t lengthBound = 0;       // the simple bound: total piece length over bar length, rounded up
    std::int64_t notPlaced = 0;         // pieces of the kind no bar holds (in BarPlan::notPlaced)
    bool optimal = false;               // newStockLength meets lowerBoundLength, and every piece is placed
    bool optimalInBars = false;     // the plan buys lowerBound new bars, none can buy fewer, and every piece is placed
    std::int64_t gapBars = 0;       // new bars above lowerBound (0 when optimal)
    bool timeLimitReached = false;  // the search stopped at --time-limit; the plan is the best found
    bool tooManyLengths = false;    // too many distinct lengths to search: cut by first-fit decreasing alone
    std::int64_t wasteLength = 0;   // trims, kerfs and leftovers shorter than minRemnant
    std::int64_t usableLength = 0;  // leftovers kept as remnants
    std::int64_t cutStockLength = 0;  // total length of all bars cut, new and remnants: the base of percents
};

// A piece no stock bar of its kind can hold.
struct NotPlacedPiece {
    std::string kind;
    std::int64_t length = 0;
    std::string order;
    std::string reason;     // Russian, for the user
    std::string message{};  // the same in English, for standard error: "... and is not placed"
    std::string colour{};
};

// An order, or a line of a pieces file, that gave no pieces to plan, and why: in English as standard error and
// JSON have it, in Russian for the text plan and the diagram.
struct FailedOrder {
    std::string order;  // empty for a pieces-file line
    std::string message;
    std::string russianMessage;
};

struct BarPlan {
    PlanSettings settings;
    std::vector<KindPlan> kinds;      // in a fixed order: the door kinds first, then others by name; each by colour
    std::int64_t schlegelLength = 0;  // total over all orders; not cut from bars
    std::int64_t sealLength = 0;
    std::vector<NotPlacedPiece> notPlaced;
};
