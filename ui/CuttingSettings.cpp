/*
 * Keeps the cutting tab's settings in QSettings under "cutting/" keys. Loading falls back to the
 * struct's defaults for missing keys and for lengths out of range, so the two functions must agree
 * on the key names.
 */
#include "ui/CuttingSettings.h"

#include <QSettings>

CuttingSettings LoadCuttingSettings() {
    const CuttingSettings defaults;
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    // The braces fill the struct's first three fields in their declared order. A stored 0 also
    // fails the range check below and comes back as the default, which is 0 too.
    CuttingSettings settings{store.value("cutting/stockLength", qint64(defaults.stockLength)).toLongLong(),
                             store.value("cutting/kerf", qint64(defaults.kerf)).toLongLong(),
                             store.value("cutting/trim", qint64(defaults.trim)).toLongLong()};
    // Earlier versions let the stock field step down to lengths no workshop cuts from.
    if (settings.stockLength < kLeastStockLength || settings.stockLength > kGreatestStockLength)
        settings.stockLength = defaults.stockLength;
    settings.sheetLength = store.value("cutting/sheetLength", qint64(defaults.sheetLength)).toLongLong();
    settings.sheetWidth = store.value("cutting/sheetWidth", qint64(defaults.sheetWidth)).toLongLong();
    settings.sheetKerf = store.value("cutting/sheetKerf", qint64(defaults.sheetKerf)).toLongLong();
    settings.sheetTrim = store.value("cutting/sheetTrim", qint64(defaults.sheetTrim)).toLongLong();
    // Each side is checked by itself: a stored 500 × 2000 loads as 0 × 2000.
    for (std::int64_t* side : {&settings.sheetLength, &settings.sheetWidth})
        if (*side < kLeastSheetSide || *side > kGreatestSheetSide) *side = 0;
    return settings;
}

void StoreCuttingSettings(const CuttingSettings& settings) {
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    // QVariant has no constructor for long, which std::int64_t is on some platforms; the cast to
    // qint64 picks one plainly.
    store.setValue("cutting/stockLength", qint64(settings.stockLength));
    store.setValue("cutting/kerf", qint64(settings.kerf));
    store.setValue("cutting/trim", qint64(settings.trim));
    store.setValue("cutting/sheetLength", qint64(settings.sheetLength));
    store.setValue("cutting/sheetWidth", qint64(settings.sheetWidth));
    store.setValue("cutting/sheetKerf", qint64(settings.sheetKerf));
    store.setValue("cutting/sheetTrim", qint64(settings.sheetTrim));
}
