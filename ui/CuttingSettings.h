#pragma once
// The stock length, kerf and trim the cutting tab plans with, remembered between runs.

#include <cstdint>

struct CuttingSettings {
    std::int64_t stockLength = 0;  // one length for every kind; 0 for the usual lengths of each kind
    std::int64_t kerf = 4;
    std::int64_t trim = 10;
};

// The user's last settings; the defaults above before any were stored.
CuttingSettings LoadCuttingSettings();
void StoreCuttingSettings(const CuttingSettings& settings);
