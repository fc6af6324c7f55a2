#pragma once
// The stock length, kerf and trim the cutting tab plans the bars with, and for each fill the sheet size, kerf and
// trim it plans that fill's panels with, remembered between runs.

#include "calc/OrderChoices.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

// The bar lengths a workshop buys or keeps, for one length given for every kind.
inline constexpr std::int64_t kLeastStockLength = 3000;
inline constexpr std::int64_t kGreatestStockLength = 12000;

// One fill's sheets; nullopt for the fill's usual size, kerf or trim.
struct SheetSettings {
    std::optional<std::int64_t> length;
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> kerf;
    std::optional<std::int64_t> trim;

    bool operator==(const SheetSettings&) const = default;
};

inline constexpr std::size_t kFillCount = std::size(kFillChoices);

struct CuttingSettings {
    std::optional<std::int64_t> stockLength;  // one length for every kind; nullopt for the usual lengths of each
    std::int64_t kerf = 4;
    std::int64_t trim = 10;
    std::array<SheetSettings, kFillCount> sheets;  // by fill, in the order of kFillChoices
};

// The sheet sizes a workshop cuts; a stored value outside them stands for the usual size.
inline constexpr std::int64_t kLeastSheetSide = 1000;
inline constexpr std::int64_t kGreatestSheetSide = 6000;

// The user's last settings; the defaults above before any were stored, and for a stock length
// outside the range a workshop uses. They are stored as earlier versions stored them: 0 for the
// usual lengths and sizes, -1 for the usual kerf and trim.
CuttingSettings LoadCuttingSettings();
void SaveCuttingSettings(const CuttingSettings& settings);
