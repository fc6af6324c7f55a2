#pragma once
// The stock length, kerf and trim the cutting tab plans with, remembered between runs.

#include <cstdint>

// The bar lengths a workshop buys or keeps, for one length given for every kind.
inline constexpr std::int64_t kLeastStockLength = 3000;
inline constexpr std::int64_t kGreatestStockLength = 12000;

struct CuttingSettings {
    std::int64_t stockLength = 0;  // one length for every kind; 0 for the usual lengths of each kind
    std::int64_t kerf = 4;
    std::int64_t trim = 10;
};

// The user's last settings; the defaults above before any were stored, and for a stock length
// outside the range a workshop uses.
CuttingSettings LoadCuttingSettings();
void StoreCuttingSettings(const CuttingSettings& settings);
