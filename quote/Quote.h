#pragma once
// The quote of one order: each part of its cut list at the workshop's price, then the subtotal,
// markup, discount and total, all in whole kopecks.

#include "calc/CutList.h"
#include "calc/Order.h"
#include "calc/OrderParams.h"
#include "quote/Money.h"
#include "quote/PriceCodes.h"
#include "quote/WorkshopPrices.h"

#include <cstdint>
#include <string>
#include <vector>

struct DoorDesign;
struct DesignFigures;

struct QuoteLine {
    PriceCode code;         // a material's fill: the fill of its thickness, whose unit it is priced per
    std::string name;       // the workshop's, UTF-8: a material's from its catalogue
    std::int64_t quantity;  // in thousandths of a metre, millionths of a square metre, or pieces
    Kopecks price;          // per metre, square metre or piece
    Kopecks sum;
    std::string material = {};  // the code of a fill's material other than the default of its thickness
    std::string hardware = {};  // the code of a hardware row (code Hardware)
};

// The code the line is priced by in the price list: its item's, its material's, or its hardware's.
std::string_view PricedCode(const QuoteLine& line);

// The quantity's decimals in its unit: millimetres are thousandths of a metre, and so on.
int QuantityDecimals(PriceUnit unit);

// The quantity the line's sum is priced by, exactly, in its unit: a profile's length with the
// waste added (1840 mm and 5 % is "1,932"), any other line's quantity as it is. Times the price,
// rounded half up, it gives the line's sum to the kopeck.
std::string PricedQuantityText(const QuoteLine& line, std::int64_t wastePercent, char point = ',');

struct Quote {
    std::vector<QuoteLine> lines;
    Kopecks subtotal = 0;
    Kopecks markup = 0;
    Kopecks discount = 0;
    Kopecks total = 0;
    // The settings it was made with, for the reader of the quote.
    std::int64_t wastePercent = 0;
    std::int64_t markupPercent = 0;
    std::int64_t discountPercent = 0;
    Kopecks minimumSet = 0;
};

// Whether the set's minimum price, not its lines, made the total. Read from the sums alone, so
// that it holds as well for a quote kept in the order book as for one just made.
bool MinimumApplied(const Quote& quote);

// A line is priced as the workshop counts it, rounded to the kopeck, halves up: a profile piece
// by the metre with the waste added, a fill by the square metre, schlegel and seal by the metre,
// the rest by the piece; the hardware of the list's hardware rows (HardwareLines) before the work.
// Throws QuoteError for a code the order needs that the list lacks, an
// order that makes no real door, or sums past what kopecks can count.
Quote MakeQuote(const WorkshopPrices& prices, const TOrderParams& order, const CutListFigures& figures);

// The same for the doors of `design`, whose figures `designFigures` are: the middle frames, panels
// and seal its own, a line for each material of its panels, priced by the material's code with the
// sum of their areas (fill_4, fill_8 and fill_10 for the default materials), every code priced for
// the design's colour. A uniform design of a default material without a colour is quoted as above.
// Throws QuoteError too for a material of an item's or a setting's code.
Quote MakeQuote(const WorkshopPrices& prices, const TOrderParams& order, const CutListFigures& figures,
                const DoorDesign& design, const DesignFigures& designFigures);
Quote MakeQuote(const WorkshopPrices& prices, const CalculatedOrder& order);
