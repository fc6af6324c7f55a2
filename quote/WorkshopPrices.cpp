/*
 * Finds a price by using the code's enum value as an index, and throws in both languages when that
 * slot is empty.
 */
#include "quote/WorkshopPrices.h"

#include "quote/QuoteError.h"

const PriceItem& WorkshopPrices::item(PriceCode code) const {
    if (const std::optional<PriceItem>& found = items[std::size_t(code)]) return *found;
    const std::string name(InfoOf(code).code);
    throw QuoteError(fileName + ": no price for '" + name + "', which the order needs",
                     fileName + ": нет цены для «" + name + "», а она нужна заказу");
}
