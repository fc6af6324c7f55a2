#pragma once
// The stock length, kerf and trim the cutting tab plans the bars with, and the sheet size, kerf and trim it plans
// the fill panels with, remembered between runs.

#include <cstdint>

// The bar lengths a workshop buys or keeps, for one length given for every kind.
inline constexpr std::int64_t kLeastStockLength = 3000;
inline constexpr std::int64_t kGreatestStockLength = 12000;

struct CuttingSettings {
    std::int64_t stockLength = 0;  // one length for every kind; 0 for the usual lengths of each kind
    std::int64_t kerf = 4;
    std::int64_t trim = 10;
    // The fill's sheets: 0 for the usual size of the order's fill, -1 for its usual kerf and trim.
    std::int64_t sheetLength = 0;
    std::int64_t sheetWidth = 0;
    std::int64_t sheetKerf = -1;
    std::int64_t sheetTrim = -1;
};

// The sheet sizes a workshop cuts; a stored value outside them stands for the usual size.
inline constexpr std::int64_t kLeastSheetSide = 1000;
inline constexpr std::int64_t kGreatestSheetSide = 6000;

// The user's last settings; the defaults above before any were stored, and for a stock length
// outside the range a workshop uses.
CuttingSettings LoadCuttingSettings();
void StoreCuttingSettings(const CuttingSettings& settings);
