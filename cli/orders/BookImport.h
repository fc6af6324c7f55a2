#pragma once
// korvena-orders import: the orders of a file entered into the book, all of them or none.

#include "cli/orders/BookRequest.h"
#include "orders/book/OrderBook.h"
#include "quote/PriceListReader.h"

// Returns the exit status; messages go to standard error, the numbers entered to standard output.
int ImportOrderFile(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices);
