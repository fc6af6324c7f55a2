/*
 * Calculates and prices an order, turning the expected failures into an empty result. OrderTotal
 * goes through OrderQuote, so both agree on which orders have a price.
 */
#include "quote/OrderTotal.h"

#include "calc/DesignError.h"
#include "calc/Order.h"
#include "platform/ConvertError.h"
#include "quote/Quote.h"
#include "quote/QuoteError.h"

std::optional<Kopecks> OrderTotal(const TOrderInputs& inputs, const WorkshopPrices* prices) {
    const std::optional<Quote> quote = OrderQuote(inputs, prices);
    return quote ? std::optional(quote->total) : std::nullopt;
}

std::optional<Quote> OrderQuote(const TOrderInputs& inputs, const WorkshopPrices* prices) {
    if (!prices) return std::nullopt;
    try {
        // Only the three error types caught below mean "no quote"; other exceptions reach the
        // caller.
        return MakeQuote(*prices, CalculateOrder(inputs, prices->catalogue));
    } catch (const EConvertError&) {
        return std::nullopt;
    } catch (const DesignError&) {
        return std::nullopt;
    } catch (const QuoteError&) {
        return std::nullopt;
    }
}
