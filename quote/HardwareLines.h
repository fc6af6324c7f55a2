#pragma once
// The hardware an order takes by the hardware rows of its price list: the lines its quote adds,
// and the list of what the fitter takes from the shelf.

#include "calc/CutList.h"
#include "calc/DesignCalculation.h"
#include "calc/Order.h"
#include "calc/OrderParams.h"
#include "quote/Money.h"
#include "quote/PriceCodes.h"
#include "quote/WorkshopPrices.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A line of hardware as the quote prices it and the work order lists it.
struct PricedHardware {
    std::string code;
    std::string name;  // the workshop's, UTF-8
    std::int64_t quantity = 0;
    PriceUnit unit = PriceUnit::Piece;
    Kopecks price = 0;  // per unit
    Kopecks sum = 0;
};

// What the rules count in an order, as its quote counts it.
struct HardwareCounts {
    std::int64_t doors = 0;
    std::int64_t panels = 0;
    std::int64_t middleFrames = 0;
    std::int64_t guideLength = 0;  // mm, the upper and the lower guide together
};

// The counts of an order of fields alone, and of a design's doors.
HardwareCounts HardwareCountsOf(const TOrderParams& order, const CutListFigures& figures);
HardwareCounts HardwareCountsOf(const TOrderParams& order, const CutListFigures& figures,
                                const DesignFigures& designFigures);

// A line for each code of the hardware rows, in the order the file first gives them: by the row
// of `colour` (UTF-8, empty for none), else by the row without a colour, else none. A code whose
// rule counts nothing in the order (no middle frames) has no line. Per metre of guide the pieces
// are rounded up in all. Throws QuoteError for sums past what kopecks can count.
std::vector<PricedHardware> HardwareLines(const WorkshopPrices& prices, const HardwareCounts& counts,
                                          std::string_view colour);

// The lines of `order` as its quote (MakeQuote) has them.
std::vector<PricedHardware> HardwareLines(const WorkshopPrices& prices, const CalculatedOrder& order);
