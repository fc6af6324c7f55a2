#pragma once
// What an order costs, as the order book keeps it beside the order: the total of its quote.

#include "calc/OrderInputs.h"
#include "quote/Money.h"
#include "quote/Quote.h"
#include "quote/WorkshopPrices.h"

#include <optional>

// The total of the quote of the order these inputs hold, its materials those of the catalogue the
// prices were read for, priced by `prices`. nullopt when there is no price list (null), the inputs
// are no order (a design that cannot be read or does not fit included), or the order has no quote
// (a price the list lacks, figures that make no real door).
std::optional<Kopecks> OrderTotal(const TOrderInputs& inputs, const WorkshopPrices* prices);

// The whole quote of which OrderTotal is the total, for an order that is accepted at it.
std::optional<Quote> OrderQuote(const TOrderInputs& inputs, const WorkshopPrices* prices);
