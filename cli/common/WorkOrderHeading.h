#pragma once
// A work order's heading from what an order file gives beside the order: the book's number, customer, phone,
// status, dates and note, as its export writes them, and the due date its list gives.

#include "orders/OrderFile.h"
#include "plan/model/WorkOrder.h"

WorkOrderHeading WorkOrderHeadingOf(const OrderRecord& record);

// «03.12.2026» of "2026-12-03T10:15:00+03:00", or of "2026-12-03"; any other text as it is.
std::string DayOf(const std::string& isoDate);
