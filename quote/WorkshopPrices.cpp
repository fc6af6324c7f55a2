/*
 * Finds the price of a code for an order's colour: the colour's own row first, then the price
 * without a colour, else a QuoteError. The returned references point into the WorkshopPrices
 * itself.
 */
#include "quote/WorkshopPrices.h"

#include "calc/ProfileColour.h"
#include "quote/QuoteError.h"

namespace {

// Expects a key already made by ColourKey; an empty one finds only the row without a colour.
const PriceRow* RowOf(const std::vector<PriceRow>& rows, std::string_view code, const std::string& colourKey) {
    for (const PriceRow& row : rows)
        if (row.code == code && row.colour == colourKey) return &row;
    return nullptr;
}

}  // namespace

const PriceItem& WorkshopPrices::item(PriceCode code) const {
    return item(InfoOf(code).code, {});
}

const PriceItem& WorkshopPrices::item(std::string_view code, std::string_view colour) const {
    const std::string colourKey = ColourKey(colour);
    if (!colourKey.empty())
        if (const PriceRow* row = RowOf(rows, code, colourKey)) return row->item;
    // Uncoloured prices lie in two places: an item's in its slot, a material's among the rows. An
    // item with an empty slot goes straight to the error.
    if (const std::optional<PriceCode> known = PriceCodeNamed(code)) {
        if (const std::optional<PriceItem>& found = items[std::size_t(*known)]) return *found;
    } else if (const PriceRow* row = RowOf(rows, code, {})) {
        return row->item;
    }
    const std::string name(code);
    if (colourKey.empty())
        throw QuoteError(fileName + ": no price for '" + name + "', which the order needs",
                         fileName + ": нет цены для «" + name + "», а она нужна заказу");
    const std::string inColour(colour);
    throw QuoteError(
        fileName + ": no price for '" + name + "' in the colour '" + inColour +
            "' or without a colour, which the order needs",
        fileName + ": нет цены для «" + name + "» ни для цвета «" + inColour + "», ни без цвета, а она нужна заказу");
}
