#include "ui/CuttingSettings.h"

#include <QSettings>

namespace {

QString SheetKey(std::size_t fill, const char* name) {
    return QStringLiteral("cutting/sheets/%1/%2").arg(kFillChoices[fill]).arg(QLatin1String(name));
}

std::int64_t Stored(const QSettings& store, const QString& key, std::int64_t otherwise) {
    return store.value(key, qint64(otherwise)).toLongLong();
}

// Earlier versions kept one set of sheets, which planned whichever fill the main window's order had; each fill
// starts from it, so that no fill plans differently from what the user last saw for it.
SheetSettings EarlierSheets(const QSettings& store) {
    const SheetSettings usual;
    return {Stored(store, "cutting/sheetLength", usual.length), Stored(store, "cutting/sheetWidth", usual.width),
            Stored(store, "cutting/sheetKerf", usual.kerf), Stored(store, "cutting/sheetTrim", usual.trim)};
}

SheetSettings LoadSheets(const QSettings& store, std::size_t fill, const SheetSettings& earlier) {
    SheetSettings sheets{
        Stored(store, SheetKey(fill, "length"), earlier.length), Stored(store, SheetKey(fill, "width"), earlier.width),
        Stored(store, SheetKey(fill, "kerf"), earlier.kerf), Stored(store, SheetKey(fill, "trim"), earlier.trim)};
    for (std::int64_t* side : {&sheets.length, &sheets.width})
        if (*side < kLeastSheetSide || *side > kGreatestSheetSide) *side = 0;
    return sheets;
}

}  // namespace

CuttingSettings LoadCuttingSettings() {
    const CuttingSettings defaults;
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    CuttingSettings settings{Stored(store, "cutting/stockLength", defaults.stockLength),
                             Stored(store, "cutting/kerf", defaults.kerf),
                             Stored(store, "cutting/trim", defaults.trim)};
    // Earlier versions let the stock field step down to lengths no workshop cuts from.
    if (settings.stockLength < kLeastStockLength || settings.stockLength > kGreatestStockLength)
        settings.stockLength = defaults.stockLength;
    const SheetSettings earlier = EarlierSheets(store);
    for (std::size_t fill = 0; fill < kFillCount; ++fill) settings.sheets[fill] = LoadSheets(store, fill, earlier);
    return settings;
}

void SaveCuttingSettings(const CuttingSettings& settings) {
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    store.setValue("cutting/stockLength", qint64(settings.stockLength));
    store.setValue("cutting/kerf", qint64(settings.kerf));
    store.setValue("cutting/trim", qint64(settings.trim));
    for (std::size_t fill = 0; fill < kFillCount; ++fill) {
        const SheetSettings& sheets = settings.sheets[fill];
        store.setValue(SheetKey(fill, "length"), qint64(sheets.length));
        store.setValue(SheetKey(fill, "width"), qint64(sheets.width));
        store.setValue(SheetKey(fill, "kerf"), qint64(sheets.kerf));
        store.setValue(SheetKey(fill, "trim"), qint64(sheets.trim));
    }
}
