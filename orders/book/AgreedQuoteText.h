#pragma once
// An accepted order's quote as the book stores it: one JSON text with the lines, the sums, the
// settings it was made with and when it was agreed.

#include "orders/book/BookOrder.h"

#include <QString>

#include <optional>

QString AgreedQuoteText(const AgreedQuote& agreed);

// nullopt for a text that is not one AgreedQuoteText writes (a code no longer known, a damaged
// value): the order then shows no agreed quote rather than a wrong one.
std::optional<AgreedQuote> AgreedQuoteFromText(const QString& text);
