#pragma once

#include "calc/CalcResults.h"
#include "calc/Order.h"
#include "calc/OrderParams.h"

#include <string>
#include <string_view>

// One report line: label, a space, dots, a space, value, CR LF. The dots (37 less the label's
// and the value's length, none when that is not positive) make every value end in column 39.
std::string FormatLine(std::string_view label, std::string_view value);

// The whole report, Windows-1251, every line ending in CR LF.
std::string BuildReport(const TOrderParams& order, const TCalcResults& results);
std::string BuildReport(const CalculatedOrder& order);
