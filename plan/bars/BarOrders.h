#pragma once
// Which order each piece of a plan goes to. Pieces of one length are alike to the saw, so any order may take
// any of them; the orders are handed out so that a bar is cut for one order where the orders allow it and
// bars cut alike for the same orders stand together, which is how the text plan and the diagram list them.

#include "plan/bars/BarProblem.h"
#include "plan/model/Pieces.h"

#include <cstdint>
#include <string>
#include <vector>

// The orders of one bar's cuts: for each length, longest first, as many as the pattern cuts of it.
using BarOrders = std::vector<std::string>;

// For each pattern of the plan, the orders of each of its bars. lengths: the problem's lengths, longest first;
// pieces: every piece the plan places, of these lengths only.
std::vector<std::vector<BarOrders>> AssignOrders(const BarSolution& plan, const std::vector<std::int64_t>& lengths,
                                                 const std::vector<PlanPiece>& pieces);
