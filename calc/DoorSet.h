#pragma once

#include "calc/CalcResults.h"
#include "calc/OrderParams.h"

#include <cstdint>

// The cut list of one order. Pure and total: every combination of field values gives a defined
// result. 32-bit sums and products wrap as two's complement, as do 64-bit ones past 2^63.
TCalcResults CalculateDoorSet(const TOrderParams& order);

// A schlegel or seal total with 10 % added, rounded half-even.
std::int64_t AddTenPercent(std::int64_t length);
