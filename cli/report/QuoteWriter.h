#pragma once
// The quotes korvena-report --quote prints: one answer per order, for one order or an order file.

#include "cli/report/OrderWriter.h"
#include "quote/Quote.h"

#include <memory>
#include <string>

// Why an order has no quote: in English for files and standard error, in Russian for people.
struct QuoteFailure {
    std::string english;
    std::string russian;
};

// Appends the answers to `out`, which the caller writes out as it fills. An answer names its order
// by the record's line and id in its file; the one order of the command line has line 0 and no id.
class QuoteWriter {
public:
    virtual ~QuoteWriter() = default;
    virtual void WriteStart(std::string& /*out*/) {}
    virtual void WriteQuote(std::string& out, const OrderRecord& order, const Quote& quote) = 0;
    virtual void WriteFailure(std::string& out, const OrderRecord& order, const QuoteFailure& failure) = 0;
};

std::unique_ptr<QuoteWriter> MakeTextQuoteWriter();
std::unique_ptr<QuoteWriter> MakeJsonQuoteWriter();
// `spreadsheet`: a UTF-8 byte-order mark, ';' between fields and decimal commas.
std::unique_ptr<QuoteWriter> MakeCsvQuoteWriter(bool spreadsheet);
