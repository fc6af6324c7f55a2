/*
 * Keeps the quote settings in the platform's QSettings store. Loading and saving must open the
 * same store and use the same keys, and the two path helpers read the store afresh on each call.
 */
#include "drawing/QuoteSettings.h"

#include <QFile>
#include <QSettings>

namespace {

constexpr int kLongestValidity = 365;

}  // namespace

QuoteSettings LoadQuoteSettings() {
    const QuoteSettings defaults;
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    QuoteSettings settings{store.value("quote/pricesPath").toString(), store.value("quote/workshop").toString(),
                           store.value("quote/contacts").toString(),
                           store.value("quote/validDays", defaults.validDays).toInt(),
                           store.value("quote/materialsPath").toString()};
    // Text that is no number comes out of toInt as 0, so it falls back to the default of 14 days
    // just as 0 or 400 would.
    if (settings.validDays < 1 || settings.validDays > kLongestValidity) settings.validDays = defaults.validDays;
    return settings;
}

void SaveQuoteSettings(const QuoteSettings& settings) {
    QSettings store(QStringLiteral("Korvena"), QStringLiteral("Korvena"));
    store.setValue("quote/pricesPath", settings.pricesPath);
    store.setValue("quote/workshop", settings.workshop);
    store.setValue("quote/contacts", settings.contacts);
    store.setValue("quote/validDays", settings.validDays);
    store.setValue("quote/materialsPath", settings.materialsPath);
}

std::string SettingsPriceListPath() {
    // encodeName gives the bytes the platform's file functions expect, which need not be UTF-8.
    return QFile::encodeName(LoadQuoteSettings().pricesPath).toStdString();
}

std::string SettingsMaterialsPath() {
    return QFile::encodeName(LoadQuoteSettings().materialsPath).toStdString();
}
