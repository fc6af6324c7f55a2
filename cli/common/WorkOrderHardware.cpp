/*
 * Reads the price list for work orders and appends its hardware lines to one of them. A list that
 * cannot be read gives nullopt, and a null pointer in its place makes AddPriceListHardware add a
 * line saying so.
 */
#include "cli/common/WorkOrderHardware.h"

#include "calc/DesignError.h"
#include "cli/common/Program.h"
#include "quote/HardwareLines.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"

std::optional<WorkshopPrices> WorkOrderPrices(const std::string& chosenPath, const std::filesystem::path& programDir,
                                              const MaterialCatalogue& catalogue) {
    try {
        return ReadChosenWorkshopPrices(chosenPath, programDir, catalogue);
    } catch (const QuoteError& error) {
        Complain(std::string(error.what()) + "; the work orders list no hardware of the price list");
    } catch (const DesignError& error) {
        Complain(std::string(error.what()) + "; the work orders list no hardware of the price list");
    }
    return std::nullopt;
}

// Lines are appended, so hardware already in the work order stays ahead of them, and a second call
// for the same order would list them twice.
void AddPriceListHardware(WorkOrder& work, const WorkshopPrices* prices, const CalculatedOrder& order) {
    if (!prices) {
        work.hardware.push_back({"Фурнитура по прайс-листу не указана: прайс-лист не прочитан", ""});
        return;
    }
    // Hardware is counted in pieces, whatever rule counts it.
    for (const PricedHardware& line : HardwareLines(*prices, order))
        work.hardware.push_back({line.name, std::to_string(line.quantity) + " шт."});
}
