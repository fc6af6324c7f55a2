#pragma once

#include "calc/CalcResults.h"
#include "calc/CutList.h"

#include <string>
#include <string_view>
#include <vector>

// Something about an order a workshop would want to look at twice. It never changes the report.
struct OrderWarning {
    std::string_view code;  // "door-width" or "non-positive"
    std::string message;    // UTF-8, in English as the JSON and CSV answers carry it
    std::string russian;    // the same for the Russian text answers
};

std::vector<OrderWarning> WarningsFor(const TCalcResults& results, const CutListFigures& figures);
