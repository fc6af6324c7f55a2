#pragma once
// A quote as a person reads it in plain text: «СМЕТА», a line per part, then the totals in roubles.

#include "quote/Quote.h"

#include <string>
#include <string_view>

// Every line ends with `lineEnd`. Names keep to their lines whatever they hold.
std::string QuoteText(const Quote& quote, std::string_view lineEnd);
