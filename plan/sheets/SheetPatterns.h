#pragma once
// The staged patterns of Gilmore and Gomory (1965) for one material, and the pricing that finds the most valuable
// one. A sheet is ripped into strips across its whole length (or, turned, its whole width) in the first stage; each
// strip is cross-cut into pieces side by side in the second. With two stages each piece is one panel as high as its
// strip. With three, a piece is a stack of panels all as long as the piece, parted by cuts of the third stage, the
// last of which trims off what is left above the stack (the exact three-stage patterns of Vanderbeck 2001). More
// stages than three are planned in the same three-stage model. Pricing is a knapsack per piece length over the
// panels of the stack, a knapsack per strip height over the pieces, and a knapsack over the strips.

#include "plan/common/Deadline.h"
#include "plan/model/SheetPlan.h"

#include <cstdint>
#include <vector>

// A panel size of the material and how many panels of it are needed. dx lies along L unturned.
struct PanelType {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    bool mayRotate = false;
    std::int64_t demand = 0;
};

struct SheetStock {
    SheetSize size;
    std::int64_t available = -1;  // remnants in the workshop, or -1 for new sheets to buy
    double cost = 1.0;            // new sheets count one each; remnants nothing, so they are used first
};

struct SheetProblem {
    std::vector<PanelType> panels;
    std::vector<SheetStock> sheets;  // remnants first
    std::int64_t trim = 0;
    std::int64_t kerf = 0;
    int stages = 3;
    bool searchToTheTimeLimit = true;
};

struct StripPanel {
    int type = 0;
    bool rotated = false;
    bool stacked = false;  // lies on the panel before it, in the same piece, as long along the strip as that one
    friend auto operator<=>(const StripPanel&, const StripPanel&) = default;
};

struct Strip {
    std::int64_t height = 0;         // across the strip
    std::vector<StripPanel> panels;  // piece by piece along the strip, each piece's stack from the strip's edge up
    friend auto operator<=>(const Strip&, const Strip&) = default;
};

struct SheetPattern {
    int sheet = 0;
    bool turned = false;  // strips run along W instead of along L
    std::vector<Strip> strips;
    friend auto operator<=>(const SheetPattern&, const SheetPattern&) = default;
};

struct SheetPatternUse {
    SheetPattern pattern;
    std::int64_t count = 0;
};
using SheetSolution = std::vector<SheetPatternUse>;

// A panel's extent along a strip and across it.
struct StripExtent {
    std::int64_t along = 0;
    std::int64_t across = 0;
};

// Where a panel of a type lies when turned or not, in a pattern's own frame.
StripExtent ExtentOf(const PanelType& type, bool rotated, bool turned);

// How high across the strip its highest stack of these panels is, kerfs between them included.
std::int64_t StackedHeight(const SheetProblem& problem, const std::vector<StripPanel>& panels, bool turned);

// The strip with only the panels still needed, each taken off `left`, and as high as those panels need.
Strip KeepNeeded(const SheetProblem& problem, const Strip& strip, bool turned, std::vector<std::int64_t>& left);

// The usable room of a sheet type in a pattern's frame: along the strips and across them.
StripExtent RoomOf(const SheetProblem& problem, int sheet, bool turned);

// Whether a panel type fits a sheet type in some orientation it may take.
bool FitsSheet(const SheetProblem& problem, const PanelType& type, int sheet);

struct PricedPattern {
    SheetPattern pattern;
    double value = 0.0;       // of the pattern, at most `most` of each type
    double upperBound = 0.0;  // no pattern of this sheet type is worth more
};

// The most valuable pattern of a sheet type with at most most[i] panels of type i, both ways round; values[i] is
// what one panel of type i is worth.
PricedPattern PriceSheet(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                         const std::vector<std::int64_t>& most, const Deadline& deadline);

// PriceSheet's answer made closer: a bound that keeps to `most` over all the strips together (see
// LagrangianOneWay), and a better pattern when one turns up on the way. It stops once the bound is at most `enough`.
PricedPattern PriceSheetClosely(const SheetProblem& problem, int sheet, const std::vector<double>& values,
                                const std::vector<std::int64_t>& most, const PricedPattern& priced, double enough,
                                const Deadline& deadline);

// How many panels of each type a pattern holds.
std::vector<std::int64_t> CountsOf(const SheetProblem& problem, const SheetPattern& pattern);

// The new sheets a solution buys.
std::int64_t NewSheets(const SheetProblem& problem, const SheetSolution& solution);
