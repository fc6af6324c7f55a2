#pragma once
// A work order's heading from the book's fields of an order, as its export would give them to korvena-report.

#include "orders/book/BookOrder.h"
#include "plan/model/WorkOrder.h"

WorkOrderHeading WorkOrderHeadingOf(const BookOrder& order);
