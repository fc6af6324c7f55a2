#pragma once

#include "calc/OrderParams.h"

#include <string>

// Appends an order's parameters as the JSON object the answers and the book's list give it:
// {"profile":"С","schlegel":true,"width":2000,"height":2400,"doors":2,"middle_frames":0,"fill":10}.
void AppendOrderObject(std::string& out, const TOrderParams& order);
