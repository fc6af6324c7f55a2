#pragma once
// What a workshop would want to look at twice in an order: doors narrower or wider than the profiles
// are made for, and lengths of the cut list that are no length. Every output warns alike from here.

#include "calc/CalcResults.h"
#include "calc/CutList.h"
#include "calc/DesignCalculation.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kDoorWidthWarning = "door-width";

// Something about an order a workshop would want to look at twice. It never changes the report.
struct OrderWarning {
    std::string_view code;  // "door-width" or "non-positive"
    std::string message;    // UTF-8, in English as the JSON and CSV answers carry it
    std::string russian;    // the same for the Russian text answers
};

// Every warning of the order, the door width's first. The fill's length and height are the cut
// list's, or, for a design whose panels share no one size, the smallest of `panels`.
std::vector<OrderWarning> WarningsFor(const TCalcResults& results, const CutListFigures& figures,
                                      std::span<const DesignPanels> panels = {});
