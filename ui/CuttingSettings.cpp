/*
 * Turns the cutting settings into QSettings entries and back. Loading reads an entry with a
 * fallback, then replaces sheet sizes, sheet cuts and stock lengths that are marks for the usual
 * value or out of range by nullopt. The older shared set of sheets is read first, because it is
 * the fallback for a fill without entries of its own. Saving writes the marks again in place of
 * nullopt.
 */
#include "ui/CuttingSettings.h"

#include <QSettings>

namespace {

// The key holds the fill's value from kFillChoices, not its index, so a reordered list still finds
// what was stored for a fill.
QString SheetKey(std::size_t fill, const char* name) {
    return QStringLiteral("cutting/sheets/%1/%2").arg(kFillChoices[fill]).arg(QLatin1String(name));
}

// A missing key gives `otherwise`; text that is no number gives 0, as toLongLong does when it
// cannot convert.
std::int64_t Stored(const QSettings& store, const QString& key, std::int64_t otherwise) {
    return store.value(key, qint64(otherwise)).toLongLong();
}

// What the stored settings write for a usual value.
constexpr std::int64_t kUsualSide = 0;
// Zero cannot be the mark here, because 0 is a kerf or trim the user can choose.
constexpr std::int64_t kUsualCut = -1;

// `otherwise` counts only for a missing key. With 2000 in the earlier set and 0 stored for the
// fill, the result is nullopt and not 2000, so a return to the usual size survives a restart.
std::optional<std::int64_t> StoredSide(const QSettings& store, const QString& key,
                                       const std::optional<std::int64_t>& otherwise) {
    const std::int64_t side = Stored(store, key, otherwise.value_or(kUsualSide));
    if (side < kLeastSheetSide || side > kGreatestSheetSide) return std::nullopt;
    return side;
}

std::optional<std::int64_t> StoredCut(const QSettings& store, const QString& key,
                                      const std::optional<std::int64_t>& otherwise) {
    const std::int64_t cut = Stored(store, key, otherwise.value_or(kUsualCut));
    if (cut < 0) return std::nullopt;
    return cut;
}

// Earlier versions kept one set of sheets, which planned whichever fill the main window's order had; each fill
// starts from it, so that no fill plans differently from what the user last saw for it.
SheetSettings EarlierSheets(const QSettings& store) {
    return {StoredSide(store, "cutting/sheetLength", std::nullopt),
            StoredSide(store, "cutting/sheetWidth", std::nullopt), StoredCut(store, "cutting/sheetKerf", std::nullopt),
            StoredCut(store, "cutting/sheetTrim", std::nullopt)};
}

SheetSettings LoadSheets(const QSettings& store, std::size_t fill, const SheetSettings& earlier) {
    return {StoredSide(store, SheetKey(fill, "length"), earlier.length),
            StoredSide(store, SheetKey(fill, "width"), earlier.width),
            StoredCut(store, SheetKey(fill, "kerf"), earlier.kerf),
            StoredCut(store, SheetKey(fill, "trim"), earlier.trim)};
}

}  // namespace

CuttingSettings LoadCuttingSettings() {
    const CuttingSettings defaults;
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    CuttingSettings settings{std::nullopt, Stored(store, "cutting/kerf", defaults.kerf),
                             Stored(store, "cutting/trim", defaults.trim)};
    // Earlier versions let the stock field step down to lengths no workshop cuts from.
    const std::int64_t stockLength = Stored(store, "cutting/stockLength", kUsualSide);
    // The mark 0 fails this test too and leaves nullopt; 2900 is dropped the same way, 3000 is
    // kept.
    if (stockLength >= kLeastStockLength && stockLength <= kGreatestStockLength) settings.stockLength = stockLength;
    const SheetSettings earlier = EarlierSheets(store);
    for (std::size_t fill = 0; fill < kFillCount; ++fill) settings.sheets[fill] = LoadSheets(store, fill, earlier);
    return settings;
}

// Writes the usual values too, as marks: once a fill's keys exist, the earlier shared set no
// longer reaches it.
void SaveCuttingSettings(const CuttingSettings& settings) {
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    store.setValue("cutting/stockLength", qint64(settings.stockLength.value_or(kUsualSide)));
    store.setValue("cutting/kerf", qint64(settings.kerf));
    store.setValue("cutting/trim", qint64(settings.trim));
    for (std::size_t fill = 0; fill < kFillCount; ++fill) {
        const SheetSettings& sheets = settings.sheets[fill];
        store.setValue(SheetKey(fill, "length"), qint64(sheets.length.value_or(kUsualSide)));
        store.setValue(SheetKey(fill, "width"), qint64(sheets.width.value_or(kUsualSide)));
        store.setValue(SheetKey(fill, "kerf"), qint64(sheets.kerf.value_or(kUsualCut)));
        store.setValue(SheetKey(fill, "trim"), qint64(sheets.trim.value_or(kUsualCut)));
    }
}
