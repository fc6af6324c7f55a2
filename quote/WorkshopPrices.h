#pragma once
// A workshop's price list as read from its file: a name and a price for each code it gives, for
// every order or for the orders of one profile colour, its hardware rows, and the settings of its quotes.

#include "calc/MaterialCatalogue.h"
#include "quote/HardwareRule.h"
#include "quote/Money.h"
#include "quote/PriceCodes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PriceItem {
    std::string name;  // UTF-8, as the quote shows it; the code when the file leaves it empty
    Kopecks price = 0;
};

// A row the items cannot hold: a code priced for one colour, or a material of the catalogue.
struct PriceRow {
    std::string code;
    std::string colour;     // ColourKey of the file's colour; empty: for every colour without a row of its own
    std::int64_t line = 0;  // in the file, for messages
    PriceItem item;
};

// A row of hardware: its code is its own, and an order takes `quantity` of it per what its rule counts.
struct HardwareRow {
    std::string code;
    std::string colour;     // as PriceRow's
    std::int64_t line = 0;  // in the file, for messages
    PriceItem item;         // its price is per piece
    HardwareRule rule = HardwareRule::Set;
    std::int64_t quantity = 1;
};

struct WorkshopPrices {
    std::string fileName;  // as the messages name it
    bool example = false;  // the example installed with the program, whose prices are no one's
    std::array<std::optional<PriceItem>, kPriceCodeCount> items;  // the rows without a colour
    std::vector<PriceRow> rows;                                   // in the order of the file
    std::vector<HardwareRow> hardware;                            // in the order of the file
    // The settings, percentages in hundredths; 0 when the file does not give them.
    std::int64_t wastePercent = 0;
    std::int64_t markupPercent = 0;
    std::int64_t discountPercent = 0;
    Kopecks minimumSet = 0;
    // The materials its codes were read for, which the orders it prices name.
    MaterialCatalogue catalogue;

    // The item of a code an order needs; throws QuoteError, naming the file, when it is missing.
    const PriceItem& item(PriceCode code) const;

    // The item of `code`, an item's or a material's, for an order of `colour` (UTF-8, empty for
    // none): the row of its colour, else the row without one. Throws QuoteError as item() does.
    const PriceItem& item(std::string_view code, std::string_view colour) const;
};
