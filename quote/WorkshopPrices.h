#pragma once
// A workshop's price list as read from its file: a name and a price for each code it gives, and
// the settings of its quotes.

#include "quote/Money.h"
#include "quote/PriceCodes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct PriceItem {
    std::string name;  // UTF-8, as the quote shows it; the code when the file leaves it empty
    Kopecks price = 0;
};

struct WorkshopPrices {
    std::string fileName;  // as the messages name it
    bool example = false;  // the example installed with the program, whose prices are no one's
    std::array<std::optional<PriceItem>, kPriceCodeCount> items;
    // The settings, percentages in hundredths; 0 when the file does not give them.
    std::int64_t wastePercent = 0;
    std::int64_t markupPercent = 0;
    std::int64_t discountPercent = 0;
    Kopecks minimumSet = 0;

    // The item of a code an order needs; throws QuoteError, naming the file, when it is missing.
    const PriceItem& item(PriceCode code) const;
};
