#pragma once
// What a quote is made with besides the order, remembered between runs as the window's settings:
// the price list chosen and the workshop's heading of the customer's page. The window edits them;
// korvena-report --quote-pdf prints the same heading.

#include <QString>

struct QuoteSettings {
    QString pricesPath;  // empty: the user's own price list, else the example installed
    QString workshop;
    QString contacts;
    int validDays = 14;  // how long the quote holds
};

QuoteSettings LoadQuoteSettings();
void StoreQuoteSettings(const QuoteSettings& settings);
