#pragma once

#include "calc/Order.h"
#include "calc/OrderParams.h"

#include <string>

// Appends an order's parameters as the JSON object the answers and the book's list give it:
// {"profile":"С","schlegel":true,"width":2000,"height":2400,"doors":2,"middle_frames":0,"fill":10}.
void AppendOrderObject(std::string& out, const TOrderParams& order);

// The same, with the order's "colour" where it has one, and its "design" as an array of doors (see
// DesignJson) where the order has its own (HasOwnDesign); an order of the fields alone is written as above.
void AppendOrderObject(std::string& out, const CalculatedOrder& order);
