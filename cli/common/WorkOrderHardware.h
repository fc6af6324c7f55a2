#pragma once
// A work order's hardware from the price list: each line the list's hardware rows give the order, as its quote
// prices it, after the wheels, schlegel and seal of the cut list.

#include "plan/model/WorkOrder.h"
#include "quote/WorkshopPrices.h"

#include <filesystem>
#include <optional>
#include <string>

// The price list at `chosenPath`, else the user's, else the example in `programDir`, its codes read for the materials
// of `catalogue`; nullopt, with the reason on standard error, when it cannot be read: the work orders are written
// all the same, saying so.
std::optional<WorkshopPrices> WorkOrderPrices(const std::string& chosenPath, const std::filesystem::path& programDir,
                                              const MaterialCatalogue& catalogue);

// Adds the order's lines to the work order's hardware; without a price list (it could not be read), a line saying so,
// so that the list does not pass for whole. Throws QuoteError for sums past what kopecks can count.
void AddPriceListHardware(WorkOrder& work, const WorkshopPrices* prices, const CalculatedOrder& order);
