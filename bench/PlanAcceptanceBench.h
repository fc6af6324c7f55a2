#pragma once
// bench_order_book's figure of the store of remnants: accepting a cutting plan of 50 orders of the book, which
// takes the remnants it cuts off the store, puts the usable ones it leaves on it and moves the orders to
// «В работе» in one transaction.

class OrderBook;

// Prints the median of several acceptances, each of 50 new orders of the book, the plan made once beforehand.
void MeasurePlanAcceptance(OrderBook& book);
