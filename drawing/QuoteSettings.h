#pragma once
// What a quote is made with besides the order, remembered between runs as the window's settings:
// the price list and materials file chosen and the workshop's heading of the customer's page. The window edits them;
// they are the workshop's settings for the commands too: korvena-report --quote and --quote-pdf and
// korvena-orders add and import price with the list chosen here unless --prices names another, and
// the customer's pages carry the same heading. Qt Core only, so that korvena-orders can read them.

#include <QString>

#include <string>

struct QuoteSettings {
    QString pricesPath;  // empty: the user's own price list, else the example installed
    QString workshop;
    QString contacts;
    int validDays = 14;     // how long the quote holds
    QString materialsPath;  // empty: the user's own materials file, else the example installed
};

QuoteSettings LoadQuoteSettings();
void SaveQuoteSettings(const QuoteSettings& settings);

// The price list chosen in the settings as a path for the standard library's files; empty when none
// is chosen (then the user's own list is used, else the example installed).
std::string SettingsPriceListPath();
// The materials file chosen in the window's settings, as a file name; empty when none is chosen.
std::string SettingsMaterialsPath();
