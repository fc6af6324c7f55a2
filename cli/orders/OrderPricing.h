#pragma once
// How korvena-orders prices an order it enters.

#include "orders/book/BookOrder.h"
#include "quote/WorkshopPrices.h"

// The total and quote of an order as it is entered: the quote is agreed when it is entered accepted.
void PriceOrder(BookOrder& order, const WorkshopPrices* prices);
