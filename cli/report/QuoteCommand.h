#pragma once
// korvena-report --quote and --quote-pdf: what orders cost by the workshop's price list.

#include "calc/Order.h"
#include "cli/report/QuoteWriter.h"
#include "cli/report/ReportCommand.h"
#include "quote/Quote.h"
#include "quote/WorkshopPrices.h"

#include <filesystem>
#include <variant>

// The quote of one order, or why it has none.
std::variant<Quote, QuoteFailure> QuoteOrder(const WorkshopPrices& prices, const CalculatedOrder& order);

// Prints the quote of `order`, or with --orders of every order of the file, on standard output;
// a failure also on standard error. Returns the exit status: 0 every order quoted, 1 some order
// has no quote (or the answers could not be written), 2 the price list or the order file cannot
// be used (nothing is written then).
int RunQuote(const ReportRequest& request, const std::filesystem::path& programDir, const CalculatedOrder& order);
