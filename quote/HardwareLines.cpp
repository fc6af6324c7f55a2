/*
 * Turns the hardware rows of a price list into priced lines for one order. The overload for a
 * calculated order chooses how its panels and middle frames are counted and passes the counts to
 * the other, which takes each code once, picks its row with RowFor, gets the quantity from Pieces
 * and multiplies by the price. Products stay in WideAmount until a check shows that they fit 64
 * bits.
 */
#include "quote/HardwareLines.h"

#include "calc/ProfileColour.h"
#include "quote/QuoteError.h"

#include <algorithm>
#include <limits>

namespace {

constexpr WideAmount kMillimetresPerMetre = 1000;

WideAmount Pieces(const HardwareRow& row, const HardwareCounts& counts) {
    const WideAmount quantity = row.quantity;
    switch (row.rule) {
    case HardwareRule::Door: return quantity * counts.doors;
    case HardwareRule::Set: return quantity;
    case HardwareRule::Panel: return quantity * counts.panels;
    case HardwareRule::MiddleFrame: return quantity * counts.middleFrames;
    case HardwareRule::MetreGuide:
        if (counts.guideLength <= 0) return 0;
        // Adding 999 before dividing rounds a part metre up. The count is multiplied in first, so
        // the whole order is rounded once: two per metre over 4200 mm give 9399 / 1000 = 9 pieces,
        // not 10.
        return (quantity * counts.guideLength + kMillimetresPerMetre - 1) / kMillimetresPerMetre;
    }
    return 0;
}

// The row of `code` an order of the colour takes: its colour's, else the one without a colour.
const HardwareRow* RowFor(const std::vector<HardwareRow>& rows, const std::string& code, const std::string& colourKey) {
    const HardwareRow* plain = nullptr;
    for (const HardwareRow& row : rows) {
        if (row.code != code) continue;
        if (!colourKey.empty() && row.colour == colourKey) return &row;
        // The search goes on, since a row of the colour may still follow. Of several plain rows
        // the last is kept, of several coloured ones the first.
        if (row.colour.empty()) plain = &row;
    }
    return plain;
}

}  // namespace

HardwareCounts HardwareCountsOf(const TOrderParams& order, const CutListFigures& figures) {
    return {order.DoorsAmount, figures.fills.count, figures.middleFrames ? figures.middleFrames->count : 0,
            figures.upperGuide + figures.lowerGuide};
}

HardwareCounts HardwareCountsOf(const TOrderParams& order, const CutListFigures& figures,
                                const DesignFigures& designFigures) {
    return {order.DoorsAmount, designFigures.panelCount, designFigures.middleFrames,
            figures.upperGuide + figures.lowerGuide};
}

std::vector<PricedHardware> HardwareLines(const WorkshopPrices& prices, const HardwareCounts& counts,
                                          std::string_view colour) {
    const std::string colourKey = ColourKey(colour);
    std::vector<PricedHardware> lines;
    std::vector<std::string> done;
    for (const HardwareRow& first : prices.hardware) {
        if (std::find(done.begin(), done.end(), first.code) != done.end()) continue;
        // Recorded before the row is chosen, so a code with rows for several colours gives at most
        // one line, at the place of its first row.
        done.push_back(first.code);
        const HardwareRow* row = RowFor(prices.hardware, first.code, colourKey);
        if (!row) continue;
        const WideAmount pieces = Pieces(*row, counts);
        if (pieces <= 0) continue;
        // Must come before the narrowing below. The sum has its own check, as a quantity that fits
        // can still overflow once multiplied by the price.
        if (pieces > std::numeric_limits<std::int64_t>::max())
            throw QuoteError("the order's sizes are too large to be priced", "размеры заказа слишком велики для сметы");
        lines.push_back({row->code, row->item.name, std::int64_t(pieces), PriceUnit::Piece, row->item.price,
                         CheckedKopecks(pieces * row->item.price)});
    }
    return lines;
}

std::vector<PricedHardware> HardwareLines(const WorkshopPrices& prices, const CalculatedOrder& order) {
    // As MakeQuote: doors no design can have are counted by their fields alone.
    if (order.design.doors.empty()) return HardwareLines(prices, HardwareCountsOf(order.params, order.figures), {});
    return HardwareLines(prices, HardwareCountsOf(order.params, order.figures, order.designFigures),
                         order.design.colour);
}
