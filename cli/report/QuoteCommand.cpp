/*
 * Prices orders by the workshop's price list and prints each quote, or the reason there is none,
 * through a QuoteWriter for the chosen format. Prices are read first, so an unusable list ends the
 * run before any output. After that a single order and a file take separate paths that meet in
 * QuoteOrder and Answer. Failures travel as values in a variant, so one order without a quote
 * doesn't stop the rest.
 */
#include "cli/report/QuoteCommand.h"

#include "calc/DesignError.h"
#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/Program.h"
#include "cli/report/BlockOutput.h"
#include "orders/MaterialsCatalogue.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"

namespace {

int Refuse(const std::string& message) {
    return Fail(message, kExitUnusable);
}

std::unique_ptr<QuoteWriter> WriterFor(const ReportRequest& request) {
    switch (request.format) {
    case OutputFormat::Json: return MakeJsonQuoteWriter();
    case OutputFormat::Csv: return MakeCsvQuoteWriter(request.spreadsheet);
    case OutputFormat::Text: break;
    }
    return MakeTextQuoteWriter();
}

// Answers one order; false when it has no quote.
bool Answer(QuoteWriter& writer, std::string& out, const OrderRecord& quoted,
            const std::variant<Quote, QuoteFailure>& quote) {
    if (const Quote* made = std::get_if<Quote>(&quote)) {
        writer.WriteQuote(out, quoted, *made);
        return true;
    }
    writer.WriteFailure(out, quoted, std::get<QuoteFailure>(quote));
    return false;
}

// Every order of the file, until the answers cannot be written; false when some order has no quote.
bool QuoteOrders(GivenOrderFile& orders, const WorkshopPrices& prices, QuoteWriter& writer, BlockOutput& output) {
    const auto answer = [&](const OrderRecord& record) -> std::optional<std::string> {
        // A record that couldn't be read becomes a QuoteFailure too, so unreadable and unpriceable
        // orders are answered in the same way. Its error is the English text and its message the
        // Russian one.
        const std::variant<Quote, QuoteFailure> quote =
            record.order ? QuoteOrder(prices, *record.order) : QuoteFailure{record.error, record.message};
        if (Answer(writer, output.Buffer(), record, quote)) return std::nullopt;
        // Answer returned false, so the variant surely holds a failure and get can't throw.
        return std::get<QuoteFailure>(quote).english;
    };
    // The last callback writes out a full buffer and tells whether output still works, so that a
    // long file isn't priced for a closed pipe.
    return ForEachOrder(orders, answer, [&] {
        output.WriteIfFull();
        return !output.Failed();
    });
}

int QuoteFile(const ReportRequest& request, const WorkshopPrices& prices, QuoteWriter& writer) {
    try {
        GivenOrderFile orders(request.orderFile);
        BlockOutput output;
        writer.WriteStart(output.Buffer());
        const bool allQuoted = QuoteOrders(orders, prices, writer, output);
        // Refuse is called for its message alone: the comma operator drops its kExitUnusable, and
        // the status becomes kExitSomeFailed.
        if (!output.Finish()) return Refuse("cannot write the quotes to standard output"), kExitSomeFailed;
        return allQuoted ? kExitSuccess : kExitSomeFailed;
    } catch (const OrderFileError& error) {
        return Refuse(error.what());
    }
}

}  // namespace

// Turns a QuoteError into a value carrying both languages. Other exceptions pass through to the
// caller.
std::variant<Quote, QuoteFailure> QuoteOrder(const WorkshopPrices& prices, const CalculatedOrder& order) {
    try {
        return MakeQuote(prices, order);
    } catch (const QuoteError& error) {
        return QuoteFailure{error.what(), error.russian()};
    }
}

int RunQuote(const ReportRequest& request, const std::filesystem::path& programDir, const CalculatedOrder& order) {
    WorkshopPrices prices;
    try {
        // The list's codes are checked against the materials the orders may name.
        prices = ReadChosenWorkshopPrices(request.pricesFile, programDir, request.orderFile.catalogue);
    } catch (const QuoteError& error) {
        return Refuse(error.what());
    } catch (const DesignError& error) {
        return Refuse(error.what());
    }
    const std::unique_ptr<QuoteWriter> writer = WriterFor(request);
    // The writer is owned here and lent by reference, so it outlives all the answers of the file.
    if (request.orderFile.Given()) return QuoteFile(request, prices, *writer);

    BlockOutput output;
    writer->WriteStart(output.Buffer());
    const std::variant<Quote, QuoteFailure> quote = QuoteOrder(prices, order);
    // A single order comes from no file, so a default record stands in where the writers expect a
    // line and an id.
    const bool quoted = Answer(*writer, output.Buffer(), OrderRecord{}, quote);
    // On the single-order path there is no ForEachOrder to hand the error to, so it is reported
    // here, besides the answer on standard output.
    if (!quoted) Complain(std::get<QuoteFailure>(quote).english);
    if (!output.Finish()) return Refuse("cannot write the quote to standard output"), kExitSomeFailed;
    return quoted ? kExitSuccess : kExitSomeFailed;
}
