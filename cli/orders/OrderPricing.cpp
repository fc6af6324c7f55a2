/*
 * Sets quote and total together, so an order that gets no quote loses any earlier total too.
 */
#include "cli/orders/OrderPricing.h"

#include "quote/OrderTotal.h"

void PriceOrder(BookOrder& order, const WorkshopPrices* prices) {
    order.quote = OrderQuote(order.inputs, prices);
    order.total = order.quote ? std::optional<qint64>(order.quote->total) : std::nullopt;
}
