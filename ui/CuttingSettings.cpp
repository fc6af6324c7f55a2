#include "ui/CuttingSettings.h"

#include <QSettings>

CuttingSettings LoadCuttingSettings() {
    const CuttingSettings defaults;
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    CuttingSettings settings{store.value("cutting/stockLength", qint64(defaults.stockLength)).toLongLong(),
                             store.value("cutting/kerf", qint64(defaults.kerf)).toLongLong(),
                             store.value("cutting/trim", qint64(defaults.trim)).toLongLong()};
    // Earlier versions let the stock field step down to lengths no workshop cuts from.
    if (settings.stockLength < kLeastStockLength || settings.stockLength > kGreatestStockLength)
        settings.stockLength = defaults.stockLength;
    return settings;
}

void StoreCuttingSettings(const CuttingSettings& settings) {
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    store.setValue("cutting/stockLength", qint64(settings.stockLength));
    store.setValue("cutting/kerf", qint64(settings.kerf));
    store.setValue("cutting/trim", qint64(settings.trim));
}
